#include "platform/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/scene/Frame.h"

namespace cardgame {

namespace {
constexpr const char* kTemplateRootName = "(templates)";

// Lists a parent before its children. Callers run component calls while walking the result, so it
// holds Refs that turn null when such a call destroys an entry.
void preOrder(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.push_back(Ref<GameObject>(&object));
    for (GameObject* child : object.transform().children()) preOrder(*child, out);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      log_(options_.echoLog),
      random_(options_.seed),
      scheduler_(clock_),
      resources_(*this) {
    // Built by hand because createObject would list it as a root: addRoot recognises the template
    // root only once templateRoot_ is set.
    auto holder = std::unique_ptr<GameObject>(new GameObject(kTemplateRootName));
    holder->runtime_ = this;
    holder->handle_ = handles_.add(holder.get());
    holder->activeSelf_ = false;  // what lives under it is never awake
    holder->survivesLoads_ = true;
    templateRoot_ = holder.get();
    objects_.push_back(std::move(holder));
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Objects go first, while the services their components let go of still exist.
    for (auto root : std::vector<GameObject*>(roots_))
        if (Ref<GameObject> ref(root); ref) destroyTree(*root);
    // Called directly, since destroy and destroyNow both refuse the template root.
    destroyTree(*templateRoot_);
    while (!services_.empty()) services_.pop_back();
}

// ---- objects ----

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    object->runtime_ = this;
    object->handle_ = handles_.add(object.get());
    object->storageIndex_ = objects_.size();
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent) {
        ref.transform_.parent_ = parent;
        ref.transform_.root_ = false;
        parent->transform_.children_.push_back(&ref);
    } else {
        addRoot(ref);
    }
    ref.notifiedActive_ = ref.activeInHierarchy();
    return ref;
}

GameObject& Runtime::createObject(std::string name, const Ref<GameObject>& parent) {
    return createObject(std::move(name), parent.get());
}

GameObject& Runtime::createTemplate(std::string name) {
    // Hanging under the template root keeps it out of roots_, which is where sceneObjects starts,
    // so searches never reach it.
    GameObject& made = createObject(std::move(name), templateRoot_);
    made.isTemplate_ = true;
    return made;
}

void Runtime::attachComponent(GameObject& object, std::unique_ptr<Component> component,
                              const TypeInfo& type) {
    attach(object, std::move(component), type, handles_.reserve());
}

void Runtime::attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type,
                     Handle handle) {
    Component& c = *component;
    c.runtime_ = this;
    c.handle_ = handle;
    handles_.fill(handle, &c);
    c.owner_ = &object;
    c.type_ = &type;
    c.updateIndex_ = updateOrder_.size();
    updateOrder_.push_back(&c);
    object.components_.push_back(std::move(component));
    if (batchDepth_ > 0) {
        c.pendingCreation_ = true;
        batchPending_.push_back(Ref<Component>(&c));
        return;
    }
    if (object.activeInHierarchy()) {
        object.notifiedActive_ = true;
        awaken(c);
        enableComponent(c);
    }
}

void Runtime::closeBatch() {
    if (--batchDepth_ > 0) return;
    const bool wasClosing = std::exchange(closingBatch_, true);
    // Creation calls may open batches of their own; those run inside this loop.
    ++batchDepth_;
    while (!batchPending_.empty()) {
        auto pending = std::exchange(batchPending_, {});
        for (auto& ref : pending)
            if (Component* c = ref.get()) c->pendingCreation_ = false;
        --batchDepth_;
        for (auto& ref : pending) {
            Component* c = ref.get();
            if (!c || !c->owner_->activeInHierarchy()) continue;
            c->owner_->notifiedActive_ = true;
            awaken(*c);
            enableComponent(*c);
        }
        ++batchDepth_;
    }
    --batchDepth_;
    closingBatch_ = wasClosing;
}

void Runtime::awaken(Component& c) {
    // Several paths can reach the same component, and this flag keeps awake to one call. enabled_
    // is not checked, so a disabled component on an active object is still awoken.
    if (c.awoken_) return;
    c.awoken_ = true;
    c.awake();
}

void Runtime::enableComponent(Component& c) {
    if (c.enabledCalled_ || !c.enabled_ || c.destroyed_) return;
    // Set before the call, so a nested enable does not run onEnable twice. disableComponent uses
    // the same flag to pair each onDisable with an earlier onEnable.
    c.enabledCalled_ = true;
    c.onEnable();
    if (!c.started_) pendingStart_.push_back(Ref<Component>(&c));
}

void Runtime::disableComponent(Component& c, bool objectDeactivated) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    // Switching off just the component leaves the scheduler's work under its handle running;
    // deactivating or destroying the object stops it.
    if (objectDeactivated) scheduler_.stopAll(c.handle_);
}

void Runtime::activeChanged(GameObject& object, bool /*wasActive*/) {
    std::vector<Ref<GameObject>> subtree;
    preOrder(object, subtree);
    for (auto& ref : subtree) {
        GameObject* o = ref.get();
        if (!o || o->destroying_) continue;
        const bool now = o->activeInHierarchy();
        // Compares with the last announced state, not with the caller's flag. A child that is
        // itself switched off stays inactive when its parent is turned on, so it gets no calls.
        if (now == o->notifiedActive_) continue;
        o->notifiedActive_ = now;
        std::vector<Ref<Component>> components;
        for (auto& c : o->components_) components.push_back(Ref<Component>(c.get()));
        for (auto& cref : components) {
            Component* c = cref.get();
            // Components still waiting for their batch are left to closeBatch.
            if (!c || c->pendingCreation_) continue;
            if (now) {
                awaken(*c);
                enableComponent(*c);
            } else {
                disableComponent(*c, true);
            }
        }
    }
}

void Runtime::componentEnabledChanged(Component& c) {
    // On an inactive object the new enabled_ value is merely stored; enableComponent reads it when
    // the object becomes active.
    if (c.pendingCreation_ || !c.owner_->notifiedActive_ || c.destroyed_) return;
    if (c.enabled_) {
        awaken(c);
        enableComponent(c);
    } else {
        disableComponent(c, false);
    }
}

void Runtime::addRoot(GameObject& object, int index) {
    if (&object == templateRoot_) return;
    // With three roots, index 1 inserts before the second, while -1, 3 or more appends.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(&object);
    else
        roots_.insert(roots_.begin() + index, &object);
}

void Runtime::removeRoot(GameObject& object) {
    std::erase(roots_, &object);
}

// ---- copies ----

GameObject& Runtime::copyObjects(const GameObject& original, GameObject* parent, HandleTable::CopyMap& copies,
                                 std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject& copy = createObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.notifiedActive_ = false;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    copy.transform_.changed();
    copies[original.handle_.key()] = copy.handle_;
    pairs.emplace_back(&original, &copy);
    for (const GameObject* child : original.transform_.children_) copyObjects(*child, &copy, copies, pairs);
    return copy;
}

GameObject& Runtime::instantiate(const GameObject& original, GameObject* parent) {
    auto requireCopyable = [](auto& self, const GameObject& object) -> void {
        for (const auto& component : object.components_)
            if (!component->type_->clone)
                throw std::logic_error("component " + component->type_->name + " cannot be copied");
        for (const GameObject* child : object.transform_.children_) self(self, *child);
    };
    requireCopyable(requireCopyable, original);

    Batch batch(*this);
    // Every object of the copy, then a handle for every component, before any component is copied:
    // a reference into the tree then has its copy to follow, whatever it points at.
    HandleTable::CopyMap copies;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject& copy = copyObjects(original, parent, copies, pairs);
    std::vector<Handle> reserved;
    for (const auto& [from, to] : pairs)
        for (const auto& component : from->components_) {
            reserved.push_back(handles_.reserve());
            copies[component->handle_.key()] = reserved.back();
        }
    size_t next = 0;
    for (const auto& [from, to] : pairs)
        for (size_t i = 0; i < from->components_.size(); ++i) {
            const Component& component = *from->components_[i];
            std::unique_ptr<Component> made;
            {
                HandleTable::Redirect redirect(handles_, copies);
                made = component.type_->clone(component);
            }
            attach(*to, std::move(made), *component.type_, reserved[next++]);
        }
    if (!parent) {
        copy.transform_.setPosition(original.transform_.position());
        copy.transform_.setRotation(original.transform_.rotation());
    }
    return copy;
}

GameObject& Runtime::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                 GameObject* parent) {
    // Keeps the inner instantiate's batch from being the outermost, so awake already sees the
    // position and rotation given here.
    Batch batch(*this);
    GameObject& copy = instantiate(original, parent);
    copy.transform_.setPosition(position);
    copy.transform_.setRotation(rotation);
    return copy;
}

// ---- destruction ----

void Runtime::destroy(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    // destroyPending_ keeps an object from being queued twice in one frame.
    if (!o || o->destroyPending_ || o->destroying_ || o == templateRoot_) return;
    o->destroyPending_ = true;
    pendingDestroy_.push_back(object);
}

void Runtime::destroy(const Ref<Component>& component) {
    if (component) pendingComponentDestroy_.push_back(component);
}

void Runtime::destroyNow(const Ref<GameObject>& object) {
    if (GameObject* o = object.get(); o && !o->destroying_ && o != templateRoot_) destroyTree(*o);
}

void Runtime::destroyTree(GameObject& root) {
    std::vector<Ref<GameObject>> subtree;
    preOrder(root, subtree);
    // Marked up front, so that destroy, destroyNow and activeChanged called from the callbacks
    // below leave these objects alone.
    for (auto& ref : subtree) ref->destroying_ = true;
    auto eachComponent = [&](auto&& fn) {
        // Indexing rather than iterators, because a callback may add a component and reallocate
        // the vector.
        for (auto& ref : subtree)
            if (GameObject* o = ref.get())
                for (size_t i = 0; i < o->components_.size(); ++i) fn(*o->components_[i]);
    };
    // Everything in the subtree is disabled before the first onDestroy, and handles are released
    // only after both passes, so callbacks can still reach their neighbours.
    eachComponent([&](Component& c) { disableComponent(c, true); });
    eachComponent([&](Component& c) {
        if (c.destroyed_) return;
        c.destroyed_ = true;
        // A component that was never awoken gets no onDestroy.
        if (c.awoken_) c.onDestroy();
        scheduler_.cancelAll(c.handle_);
        scheduler_.stopAll(c.handle_);
    });
    if (root.transform_.parent_)
        std::erase(root.transform_.parent_->transform_.children_, &root);
    else
        removeRoot(root);
    // Reverse order frees descendants before ancestors: A with children B and C goes as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        if (GameObject* o = it->get()) releaseObject(*o);
}

void Runtime::releaseObject(GameObject& object) {
    for (auto& c : object.components_) {
        handles_.remove(c->handle_);
        // Blanked rather than erased, since erasing would shift the updateIndex_ of later
        // components.
        updateOrder_[c->updateIndex_] = nullptr;
        ++updateHoles_;
    }
    handles_.remove(object.handle_);
    const size_t index = object.storageIndex_;
    // The last object fills the gap, which avoids shifting the rest. Releasing index 1 of 5 moves
    // object 4 to slot 1, and its storageIndex_ must follow.
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->storageIndex_ = index;
    }
    objects_.pop_back();  // frees the object and its components
}

void Runtime::releaseComponent(GameObject& owner, Component& c) {
    disableComponent(c, true);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        if (c.awoken_) c.onDestroy();
    }
    scheduler_.cancelAll(c.handle_);
    scheduler_.stopAll(c.handle_);
    handles_.remove(c.handle_);
    updateOrder_[c.updateIndex_] = nullptr;
    ++updateHoles_;
    // Frees the component, so c must not be used after this.
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Runtime::markSurvivesLoads(GameObject& object) {
    // performSceneLoad checks the flag only on roots and on direct children of the template root;
    // a nested object would be destroyed along with its root.
    if (!object.isTemplate_ && object.transform_.parent_) object.transform_.setParent(nullptr, true);
    object.survivesLoads_ = true;
}

// ---- finding ----

std::vector<GameObject*> Runtime::sceneObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    // Pushed in reverse so the first root is popped first. Roots A and D, with B and C under A,
    // come out as A, B, C, D.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skips the whole branch, as its children are never pushed. That is why testing
        // activeSelf_ alone is enough here.
        if (!includeInactive && !o->activeSelf_) continue;
        out.push_back(o);
        const auto& children = o->transform_.children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

Ref<GameObject> Runtime::findByName(std::string_view name) const {
    const size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (GameObject* o : sceneObjects(false)) {
        if (o->name() != first) continue;
        if (slash == std::string_view::npos) return Ref<GameObject>(o);
        if (auto found = o->transform_.find(name.substr(slash + 1)); found && found->activeInHierarchy())
            return found;
    }
    return {};
}

std::vector<Ref<GameObject>> Runtime::findByNames(std::initializer_list<std::string_view> names) const {
    std::vector<Ref<GameObject>> found(names.size());
    size_t left = names.size();
    for (GameObject* o : sceneObjects(false)) {
        size_t i = 0;
        for (const std::string_view name : names) {
            if (!found[i] && o->name() == name) {
                found[i] = Ref<GameObject>(o);
                --left;
            }
            ++i;
        }
        if (left == 0) break;
    }
    return found;
}

Ref<GameObject> Runtime::findWithTag(std::string_view tag) const {
    for (GameObject* o : sceneObjects(false))
        if (o->tag() == tag) return Ref<GameObject>(o);
    return {};
}

std::vector<Ref<GameObject>> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> out;
    for (GameObject* o : sceneObjects(false))
        if (o->tag() == tag) out.push_back(Ref<GameObject>(o));
    return out;
}

// ---- scenes ----

void Runtime::loadScene(int buildIndex) {
    // Checked now so that a bad index throws at the call, not at the end of the frame. A later
    // call in the same frame replaces the earlier request.
    if (!sceneList_.has(buildIndex))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    pendingScene_ = buildIndex;
}

void Runtime::loadSceneNow(int buildIndex) {
    // Inside a frame the old scene's objects may still be on the stack; loadScene waits for its end.
    if (inFrame_)
        throw std::logic_error("Runtime::loadSceneNow called inside a frame; loadScene loads at its end");
    if (!sceneList_.has(buildIndex))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    pendingScene_.reset();
    performSceneLoad(buildIndex);
}

void Runtime::performSceneLoad(int buildIndex) {
    if (sceneIndex_ >= 0) sceneEndingSignal_.emit();
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (Ref<GameObject> ref(root); ref && !root->survivesLoads_) destroyTree(*root);
    for (GameObject* t : std::vector<GameObject*>(templateRoot_->transform_.children_))
        if (Ref<GameObject> ref(t); ref && !t->survivesLoads_) destroyTree(*t);
    sceneIndex_ = buildIndex;
    {
        Batch batch(*this);
        sceneList_.builder(buildIndex)(*this);
    }
    sceneLoadedSignal_.emit();
}

// ---- application ----

void Runtime::forEachComponent(const std::function<void(Component&)>& fn) {
    // Collected first because fn may create components, which would grow updateOrder_ during the
    // walk.
    std::vector<Ref<Component>> all;
    for (Component* c : updateOrder_)
        if (c && c->awoken_ && c->owner_->activeInHierarchy()) all.push_back(Ref<Component>(c));
    for (auto& ref : all)
        if (Component* c = ref.get()) fn(*c);
}

void Runtime::setPaused(bool paused) {
    if (paused == paused_) return;
    // Set before the calls, so components asking paused() get the new state.
    paused_ = paused;
    forEachComponent([&](Component& c) { c.onApplicationPause(paused); });
    pauseSignal_.emit(paused);
}

void Runtime::quit() {
    if (quit_) return;
    quit_ = true;
    forEachComponent([](Component& c) { c.onApplicationQuit(); });
    quitSignal_.emit();
}

void Runtime::post(std::function<void()> work) {
    // Callers may be on other threads, so the work is only stored here, under the lock.
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Runtime::frame(double realDelta) {
    if (inFrame_) throw std::logic_error("Runtime::frame called inside a frame");
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
    } inFrame(inFrame_);
    Frame::run(*this, realDelta);
}

void Runtime::runFrames(int count) {
    for (int i = 0; i < count; ++i) frame(options_.frameDelta);
}

void Runtime::runFor(double seconds) {
    const double frames = std::round(seconds / options_.frameDelta);
    // A count that does not fit would wrap to none, or to a negative number, and run nothing.
    if (!(frames >= 0 && frames <= std::numeric_limits<int>::max()))
        throw std::invalid_argument("runFor: " + std::to_string(seconds) +
                                    " s is not a number of frames that can be run");
    runFrames(static_cast<int>(frames));
}

}  // namespace cardgame
