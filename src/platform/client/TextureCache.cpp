#include "platform/client/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <exception>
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
    if (missing.empty()) return;
    // A few painters take the next name each; the pictures go to the GPU in order as they are done,
    // so only about one a painter waits in memory at a time. Each painter thread keeps some memory
    // of its own (its stack, an allocator arena), so four: most of the speed for little of that.
    std::vector<std::promise<std::vector<Pixels>>> painted(missing.size());
    std::vector<std::future<std::vector<Pixels>>> results;
    for (auto& p : painted) results.push_back(p.get_future());
    std::atomic<size_t> next = 0;
    auto painter = [&] {
        for (size_t i; (i = next++) < missing.size();) {
            try {
                painted[i].set_value(paint(missing[i]));
            } catch (...) {
                painted[i].set_exception(std::current_exception());
            }
        }
    };
    const size_t cores = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    const size_t count = std::min(missing.size(), cores);
    std::vector<std::jthread> painters;
    for (size_t k = 0; k < count; ++k) painters.emplace_back(painter);
    for (size_t i = 0; i < missing.size(); ++i) upload(missing[i], results[i].get());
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
