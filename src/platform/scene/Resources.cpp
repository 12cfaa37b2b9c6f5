/*
 * Finds or builds the template for a path, keeping what it builds by weak Ref; a cached template
 * that has since been destroyed is built again.
 */
#include "platform/scene/Resources.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

Ref<GameObject> Resources::load(const std::string& path) {
    if (auto cached = cache_.find(path); cached != cache_.end() && cached->second) return cached->second;
    const Loader* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, loader] : loaders_) {
        // The longest matching prefix wins: for "Levels/Level 12", "Levels/Level " (13) beats
        // "Levels/" (7).
        if (path.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &loader;
            bestLength = prefix.size();
        }
    }
    if (!best) return {};
    GameObject* made = (*best)(runtime_, path);
    if (!made) return {};
    runtime_.markSurvivesLoads(*made);
    cache_[path] = Ref<GameObject>(made);
    return cache_[path];
}

}  // namespace cardgame
