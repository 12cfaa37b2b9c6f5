/*
 * Builds sky materials and reads their named properties, with a fallback for names that were never
 * set. The maps hold values as given; limits are applied only on reading, in blend().
 */
#include "platform/render/SkyMaterial.h"

#include <algorithm>

namespace cardgame {

SkyMaterial SkyMaterial::plain(const Vec4& colour, std::string name) {
    SkyMaterial m;
    m.name = std::move(name);
    m.colour = colour;
    return m;
}

SkyMaterial SkyMaterial::blended(std::string texture1, std::string texture2, float blend, std::string name) {
    SkyMaterial m;
    m.name = std::move(name);
    m.setTexture(kTexture1, std::move(texture1));
    m.setTexture(kTexture2, std::move(texture2));
    m.setFloat(kBlend, blend);
    return m;
}

float SkyMaterial::getFloat(std::string_view property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

const std::string& SkyMaterial::getTexture(std::string_view property) const {
    // Shared by all calls and never destroyed before exit, so the returned reference stays valid
    // for a missing property.
    static const std::string kNone;
    auto it = textures.find(property);
    return it == textures.end() ? kNone : it->second;
}

float SkyMaterial::blend() const {
    // An unset blend reads as 0, and 1.5 becomes 1.
    return std::clamp(getFloat(kBlend), 0.0f, 1.0f);
}

}  // namespace cardgame
