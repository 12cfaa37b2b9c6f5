#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/client/Gl.h"
#include "platform/render/TexturePainter.h"

namespace cardgame::client {

// GL textures painted from their names, made the first time a name is drawn and kept for the session.
class TextureCache {
  public:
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

  private:
    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace cardgame::client
