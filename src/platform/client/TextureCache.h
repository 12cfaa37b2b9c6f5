#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/client/Gl.h"
#include "platform/render/TexturePainter.h"

namespace cardgame::client {

// GL textures painted from their names, made the first time a name is drawn and kept for the session.
class TextureCache {
  public:
    // Every texture is painted this many pixels a side.
    static constexpr int kSize = 256;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        GLuint id;
        // How the picture uses its alpha, which decides how a mesh wearing it is drawn.
        TextureAlpha alpha;
    };
    const Entry& entry(std::string_view name);
    GLuint get(std::string_view name) { return entry(name).id; }

    // Makes the textures of these names that are not made yet, painting several at once on worker
    // threads: a new scene's first frame then does not paint its pictures one after the other.
    void paintAhead(const std::vector<std::string>& names);

  private:
    // The picture and its mipmaps, made on the CPU: the driver's own mipmaps would first compile a
    // shader of its own, a good part of a scene's first frame, for the same pixels.
    static std::vector<Pixels> paint(std::string_view name);
    const Entry& upload(std::string_view name, const std::vector<Pixels>& levels);

    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace cardgame::client
