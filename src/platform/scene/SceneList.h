#pragma once

#include <functional>
#include <map>
#include <string>

namespace cardgame {

class Runtime;

// The scenes of the build, by build index. A builder creates a scene's objects and wires them.
class SceneList {
public:
    using Builder = std::function<void(Runtime&)>;

    void add(int buildIndex, std::string name, Builder builder) {
        scenes_[buildIndex] = {std::move(name), std::move(builder)};
    }
    bool has(int buildIndex) const { return scenes_.contains(buildIndex); }
    const std::string& name(int buildIndex) const { return scenes_.at(buildIndex).name; }
    const Builder& builder(int buildIndex) const { return scenes_.at(buildIndex).builder; }
    int count() const { return static_cast<int>(scenes_.size()); }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::map<int, Entry> scenes_;
};

}  // namespace cardgame
