#include "platform/client/TextureCache.h"

namespace cardgame::client {

TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_) glDeleteTextures(1, &entry.id);
}

const TextureCache::Entry& TextureCache::entry(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const Pixels pixels = paintTexture(name, 256);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return textures_.emplace(std::string(name), Entry{id, alphaOf(pixels)}).first->second;
}

}  // namespace cardgame::client
