#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;
class Runtime;

// Templates by resource path ("Levels/Level 12"). A loader registered for a path prefix makes the
// template the first time a path is asked for; it stays for the run.
class Resources {
public:
    // Builds the template for `path`, or returns null when there is none; malformed content throws.
    using Loader = std::function<GameObject*(Runtime&, const std::string& path)>;

    explicit Resources(Runtime& runtime) : runtime_(runtime) {}

    void addLoader(std::string prefix, Loader loader) { loaders_[std::move(prefix)] = std::move(loader); }
    // Null when no loader knows the path.
    Ref<GameObject> load(const std::string& path);
    bool contains(const std::string& path) const { return cache_.contains(path); }

private:
    Runtime& runtime_;
    std::map<std::string, Loader> loaders_;
    std::map<std::string, Ref<GameObject>> cache_;
};

}  // namespace cardgame
