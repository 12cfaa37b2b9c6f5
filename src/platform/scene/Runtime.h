#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/HandleTable.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/schedule/Scheduler.h"

namespace cardgame {

class Component;
class GameObject;

struct RuntimeOptions {
    // Where saved settings and service databases live; empty means the user's data directory.
    std::filesystem::path dataDir;
    // Headless runs use the virtual clock and record audio, links and vibration instead.
    bool headless = true;
    uint64_t seed = 0x5eedULL;
    bool echoLog = false;
    // Length of one virtual frame in headless runs.
    double frameDelta = 1.0 / 60.0;
    // Forces internet reachability on or off; unset follows the machine's network state.
    std::optional<bool> reachable;
};

// One run of the application. Owns the clocks, the scheduler, the services, the loaded scene and the
// objects that survive scene loads, and every value an engine would keep in a static field.
// A fresh Runtime is a fresh launch; a second one over the same data directory is a relaunch.
class Runtime {
  public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    DebugLog& log() { return log_; }
    Random& random() { return random_; }
    TypeRegistry& types() { return types_; }
    Scheduler& scheduler() { return scheduler_; }
    FrameHooks& hooks() { return hooks_; }
    SceneList& sceneList() { return sceneList_; }
    Resources& resources() { return resources_; }
    const HandleTable& handles() const { return handles_; }

    // A per-run service, made as T(Runtime&) on first use and destroyed with the run, last made first.
    template <class T>
    T& service();
    template <class T>
    T* findService() const;
    // Per-run storage for what a class would keep in static fields (singleton instances, flags).
    template <class T>
    T& statics();

    // Objects. Creation runs the components' creation calls at once unless a batch is open.
    GameObject& createObject(std::string name = "GameObject", GameObject* parent = nullptr);
    GameObject& createObject(std::string name, const Ref<GameObject>& parent);
    // A copy of `original` and its subtree. Every reference the copied components hold into the
    // subtree, registered as a field or not, points into the copy; references outside it stay. Under a
    // parent the copy keeps the original's local placement; without one, its world placement. Throws
    // std::logic_error, before making anything, when a component in the subtree cannot be copied.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    // A template: an object kept out of the scene (never found, never updated) to copy from.
    GameObject& createTemplate(std::string name);

    // Destroys at the end of the frame; `destroyNow` at once.
    void destroy(const Ref<GameObject>& object);
    void destroy(const Ref<Component>& component);
    void destroyNow(const Ref<GameObject>& object);
    void markSurvivesLoads(GameObject& object);

    // Scene order: roots in order, each followed by its subtree. Templates are never listed.
    std::vector<GameObject*> sceneObjects(bool includeInactive = true) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    Ref<GameObject> findByName(std::string_view name) const;  // active objects only
    // findByName for each of several plain names (no paths) in one walk of the scene.
    std::vector<Ref<GameObject>> findByNames(std::initializer_list<std::string_view> names) const;
    Ref<GameObject> findWithTag(std::string_view tag) const;  // active objects only
    std::vector<Ref<GameObject>> findAllWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> findObjectsOfType(bool includeInactive = false) const;

    // Creation batch: components added while one is open get their creation and activation calls
    // when the outermost batch closes, in the order they were added.
    class Batch {
      public:
        explicit Batch(Runtime& runtime) : runtime_(runtime) { ++runtime_.batchDepth_; }
        ~Batch() { runtime_.closeBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Runtime& runtime_;
    };
    // A creation batch is open or its components are getting their creation and activation calls:
    // some components exist that have not been told yet.
    bool creationPending() const { return batchDepth_ > 0 || closingBatch_; }

    // Scenes by build index. `loadScene` replaces the scene at the end of the current frame;
    // `loadSceneNow` at once, and only between frames (inside one it throws std::logic_error).
    void loadScene(int buildIndex);
    void loadSceneNow(int buildIndex);
    void reloadScene() { loadScene(sceneIndex_); }
    int sceneIndex() const { return sceneIndex_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    bool inFrame() const { return inFrame_; }

    // The frame (see Frame.cpp for its order). Throws std::logic_error when called from inside a frame.
    void frame(double realDelta);
    void frame() { frame(options_.frameDelta); }
    // Advances headless time by whole virtual frames.
    void runFrames(int count);
    void runFor(double seconds);

    // The application goes to the background and back, and quits.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void quit();
    bool quitting() const { return quit_; }

    Signal<bool>& pauseSignal() { return pauseSignal_; }
    Signal<>& quitSignal() { return quitSignal_; }
    Signal<>& sceneLoadedSignal() { return sceneLoadedSignal_; }
    // Before a scene load destroys the scene that was loaded, while it still stands whole.
    Signal<>& sceneEndingSignal() { return sceneEndingSignal_; }

    // Hands work from another thread to the frame thread; it runs in the frame's late step.
    void post(std::function<void()> work);

    // ---- used by the scene and the frame; not for game code ----
    void attachComponent(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type);
    void addRoot(GameObject& object, int index = -1);
    void removeRoot(GameObject& object);
    void activeChanged(GameObject& object, bool wasActive);
    void componentEnabledChanged(Component& component);

  private:
    friend class Frame;

    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void awaken(Component& component);
    void enableComponent(Component& component);
    void disableComponent(Component& component, bool objectDeactivated);
    void closeBatch();
    void destroyTree(GameObject& object);
    void releaseObject(GameObject& object);
    void releaseComponent(GameObject& owner, Component& component);
    void attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type,
                Handle handle);
    GameObject& copyObjects(const GameObject& original, GameObject* parent, HandleTable::CopyMap& copies,
                            std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
    void performSceneLoad(int buildIndex);
    void forEachComponent(const std::function<void(Component&)>& fn);

    RuntimeOptions options_;
    Clock clock_;
    DebugLog log_;
    Random random_;
    HandleTable handles_;
    TypeRegistry types_;
    Scheduler scheduler_;
    FrameHooks hooks_;
    SceneList sceneList_;
    Resources resources_;
    std::vector<ServiceSlot> services_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    GameObject* templateRoot_ = nullptr;

    // Every component in creation order; destroyed ones leave a null until the list is compacted.
    std::vector<Component*> updateOrder_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batchPending_;
    bool closingBatch_ = false;
    bool tearingDown_ = false;
    double fixedAccumulator_ = 0;
    size_t updateHoles_ = 0;  // destroyed components still listed in updateOrder_

    int sceneIndex_ = -1;
    std::optional<int> pendingScene_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quit_ = false;
    Signal<bool> pauseSignal_;
    Signal<> quitSignal_;
    Signal<> sceneLoadedSignal_;
    Signal<> sceneEndingSignal_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

template <class T>
T& Runtime::service() {
    if (T* existing = findService<T>()) return *existing;
    auto instance = std::make_shared<T>(*this);
    T& ref = *instance;
    services_.push_back({typeid(T), std::static_pointer_cast<void>(instance)});
    return ref;
}

template <class T>
T* Runtime::findService() const {
    for (const auto& slot : services_)
        if (slot.type == typeid(T)) return static_cast<T*>(slot.instance.get());
    return nullptr;
}

template <class T>
T& Runtime::statics() {
    auto it = statics_.find(typeid(T));
    if (it == statics_.end())
        it = statics_.emplace(typeid(T), std::static_pointer_cast<void>(std::make_shared<T>())).first;
    return *static_cast<T*>(it->second.get());
}

}  // namespace cardgame

// Complete the scene types now that Runtime is declared.
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.inl"
