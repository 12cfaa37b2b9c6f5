#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/client/Gl.h"

namespace cardgame::client {

// GL textures painted from their names, made the first time a name is drawn and kept for the session.
class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint get(std::string_view name);

  private:
    std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace cardgame::client
