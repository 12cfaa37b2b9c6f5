#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace cardgame {

// What the sky shows: a plain colour, or two textures blended by "_Blend" (0 shows "_Texture1", 1
// shows "_Texture2"). Properties are named, as the game sets them ("_Blend", "_Texture1", "_Texture2").
struct SkyMaterial {
    static constexpr const char* kTexture1 = "_Texture1";
    static constexpr const char* kTexture2 = "_Texture2";
    static constexpr const char* kBlend = "_Blend";

    std::string name = "Sky";
    Vec4 colour{0.45f, 0.62f, 0.85f, 1};
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> textures;

    static SkyMaterial plain(const Vec4& colour, std::string name = "Sky");
    static SkyMaterial blended(std::string texture1, std::string texture2, float blend,
                               std::string name = "Sky");

    void setFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    float getFloat(std::string_view property, float fallback = 0) const;
    void setTexture(std::string_view property, std::string texture) {
        textures[std::string(property)] = std::move(texture);
    }
    // Empty when the property is unset.
    const std::string& getTexture(std::string_view property) const;

    // Whether the sky is drawn from textures rather than the plain colour.
    bool textured() const { return !getTexture(kTexture1).empty(); }
    // "_Blend" kept within 0..1, as the sky draws it.
    float blend() const;
};

}  // namespace cardgame
