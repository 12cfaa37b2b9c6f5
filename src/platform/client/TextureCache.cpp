#include "platform/client/TextureCache.h"

#include <algorithm>
#include <future>
#include <set>
#include <thread>

#include "platform/render/MipLevels.h"

namespace cardgame::client {

TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_) glDeleteTextures(1, &entry.id);
}

const TextureCache::Entry& TextureCache::entry(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    return upload(name, paint(name));
}

void TextureCache::paintAhead(const std::vector<std::string>& names) {
    std::vector<std::string_view> missing;
    std::set<std::string_view> seen;
    for (const std::string& name : names)
        if (!textures_.contains(name) && seen.insert(name).second) missing.push_back(name);
    // A batch's pictures wait in memory until they are on the GPU: a batch is a picture a core, at most
    // eight.
    const size_t batch = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    for (size_t begin = 0; begin < missing.size(); begin += batch) {
        std::vector<std::future<std::vector<Pixels>>> painted;
        const size_t end = std::min(missing.size(), begin + batch);
        for (size_t i = begin; i < end; ++i)
            painted.push_back(std::async(std::launch::async, [name = missing[i]] { return paint(name); }));
        for (size_t i = begin; i < end; ++i) upload(missing[i], painted[i - begin].get());
    }
}

std::vector<Pixels> TextureCache::paint(std::string_view name) {
    return mipLevels(paintTexture(name, kSize));
}

const TextureCache::Entry& TextureCache::upload(std::string_view name, const std::vector<Pixels>& levels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t level = 0; level < levels.size(); ++level) {
        const Pixels& pixels = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return textures_.emplace(std::string(name), Entry{id, alphaOf(levels.front())}).first->second;
}

}  // namespace cardgame::client
