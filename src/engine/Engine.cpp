/*
 * Owns the game objects and drives their components through creation, frames and destruction. Sync
 * compares the state a component should have with the one it was last told and sends the callbacks
 * that close the gap; Refresh does so for a whole tree. Step runs one frame in a fixed order and
 * leaves queued destroys and scene loads to its end. A destroyed component leaves a null hole in
 * live_, and its memory waits in a graveyard, so loops in progress keep working. While building_
 * is above zero, callbacks are held back until the template or scene is complete.
 */
#include "engine/Engine.h"

#include "device/Clock.h"
#include "device/Log.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

namespace mavrel::engine {

namespace {

// Engines nest like a stack: a new one takes this place and, if it still holds it when destroyed,
// puts the one before it back.
Engine* current = nullptr;

// A frame longer than this (a stall, a debugger) is cut short, so the fixed
// step does not try to catch up for seconds at once.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

}  // namespace

Engine::Engine() : previous_(current) {
    time_.startMs_ = Clock::NowMs();
    current = this;
}

void Engine::CollectRoots(std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& o : objects_) {
        if (!o->parent_ && !o->destroyed_)
            out.push_back(o.get());
    }
}

Engine::~Engine() {
    // Destroy callbacks run for what is left, so singletons clear themselves.
    std::vector<GameObject*> roots;
    // DestroyTree moves objects to the graveyard instead of freeing them, so these raw pointers
    // hold until ClearGraveyard below.
    CollectRoots(roots);
    for (GameObject* root : roots)
        DestroyTree(*root);
    ClearGraveyard();
    if (current == this)
        current = previous_;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine exists");
    return *current;
}

// Keeps an exception from leaving the callback, so the loops that call many components go on with
// the next. A component that destroys itself in its callback is still in a graveyard when the
// handlers read its owner's name.
template <class F>
void Engine::Call(Component& component, F&& callback) {
    try {
        callback(component);
    } catch (const std::exception& e) {
        Log::Errorf("component on {} threw: {}", component.owner_->Name(), e.what());
    } catch (...) {
        Log::Errorf("component on {} threw a non-standard exception", component.owner_->Name());
    }
}

// ---- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    o.scene_ = activeScene_;
    // A destroyed parent is ignored and the object becomes a root; otherwise it starts as active
    // as its parent is.
    if (parent && !parent->destroyed_) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

// Notes the component's slot in live_, so that destroying it can empty the slot without a search.
// Outside a build, Sync then sends OnCreate and OnEnable at once if the object is active.
void Engine::Register(Component& component) {
    component.liveIndex_ = live_.size();
    live_.push_back(&component);
    Sync(component);
}

// Works from the top down, because a child's flag reads its parent's: an active child under an
// inactive parent comes out inactive.
void Engine::UpdateHierarchyFlags(GameObject& object) {
    object.activeInHierarchy_ =
        object.active_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    for (GameObject* child : object.children_)
        UpdateHierarchyFlags(*child);
}

void Engine::Refresh(GameObject& object) {
    // The whole subtree gets its flags before the first callback, so a parent's callback already
    // sees the final state of its children. During a build only the flags change, and
    // RefreshCreatedSince sends the callbacks later.
    UpdateHierarchyFlags(object);
    if (building_ > 0)
        return;
    // Callbacks may change the tree under us: walk a snapshot of references.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components_)
        components.emplace_back(c.get());
    for (auto& c : components) {
        if (Component* live = c.Get())
            Sync(*live);
    }
    std::vector<Ref<GameObject>> children(object.children_.begin(), object.children_.end());
    for (auto& child : children) {
        if (GameObject* live = child.Get())
            Refresh(*live);
    }
}

// Each state flag is set before its callback runs, so a callback that leads back here does not
// trigger itself again, and a second call without a change sends nothing.
void Engine::Sync(Component& c) {
    if (building_ > 0 || c.destroyed_)
        return;
    GameObject& o = *c.owner_;
    if (o.activeInHierarchy_ && !c.created_) {
        c.created_ = true;
        Call(c, [](Component& x) { x.OnCreate(); });
        // OnCreate may destroy its own component, and OnEnable must not follow then.
        if (c.destroyed_)
            return;
    }
    // Worked out after OnCreate, which may have disabled the component or deactivated its object;
    // in that case OnEnable is not sent.
    const bool want = c.enabled_ && o.activeInHierarchy_ && !o.destroyed_;
    if (want && !c.enabledState_) {
        c.enabledState_ = true;
        // OnStart waits for the next pass over live_ in Step; this flag tells Step that there is
        // one to make.
        if (!c.started_)
            startsPending_ = true;
        Call(c, [](Component& x) { x.OnEnable(); });
    } else if (!want && c.enabledState_) {
        c.enabledState_ = false;
        Call(c, [](Component& x) { x.OnDisable(); });
    }
    // Disabling only the component leaves its routines running; an inactive object stops them.
    if (!o.activeInHierarchy_)
        routines_.StopAll(c);
}

void Engine::Destroy(GameObject& object, double delaySeconds) {
    if (object.destroyed_)
        return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({&object, time_.Time() + delaySeconds});
        return;
    }
    MarkForDestroy(object);
}

void Engine::MarkForDestroy(GameObject& object) {
    // A second request in the same frame is dropped. The queue holds references, so an object that
    // DestroyNow takes first is skipped when the queue is worked off.
    if (object.destroyPending_)
        return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_ || component.destroyPending_)
        return;
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::DestroyNow(GameObject& object) {
    if (!object.destroyed_)
        DestroyTree(object);
}

void Engine::DestroyNow(Component& component) {
    if (!component.destroyed_)
        DestroyComponentNow(component);
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.enabledState_) {
        c.enabledState_ = false;
        Call(c, [](Component& x) { x.OnDisable(); });
    }
    // OnDisable may itself have destroyed this component; going on would send OnDestroy twice.
    if (c.destroyed_)
        return;
    c.destroyed_ = true;
    // A component whose object was never active has not heard OnCreate, so it does not hear
    // OnDestroy either.
    if (c.created_)
        Call(c, [](Component& x) { x.OnDestroy(); });
    routines_.StopAll(c);
    // Emptied rather than erased: a loop over live_ further up the call stack keeps its indexes,
    // and CompactLive closes the hole after the frame.
    live_[c.liveIndex_] = nullptr;
    liveHasHoles_ = true;
    c.EndLifetime();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // The component may be inside one of its own callbacks now, so it is parked in the
        // graveyard instead of being freed.
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::DestroyTree(GameObject& object) {
    std::vector<GameObject*> tree{&object};
    // The list grows while it is walked, which puts each parent ahead of its children.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->children_)
            tree.push_back(child);
    }
    // With the mark set on the whole tree, a Destroy of one of these objects from a callback below
    // is not queued.
    for (GameObject* o : tree)
        o->destroyPending_ = true;
    // Every component hears OnDisable before any hears OnDestroy.
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledState_) {
                c.enabledState_ = false;
                Call(c, [](Component& x) { x.OnDisable(); });
            }
        }
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_)
                continue;
            c.destroyed_ = true;
            if (c.created_)
                Call(c, [](Component& x) { x.OnDestroy(); });
            routines_.StopAll(c);
            live_[c.liveIndex_] = nullptr;
            c.EndLifetime();
        }
        o->destroyed_ = true;
        o->EndLifetime();
    }
    liveHasHoles_ = true;
    // Only the top is unlinked from a surviving parent; links inside the tree stay as they are.
    if (object.parent_)
        std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    // Ownership moves to the graveyard in a single pass; the null pointers left behind are erased
    // afterwards.
    for (auto& o : objects_) {
        if (o->destroyed_)
            objectGraveyard_.push_back(std::move(o));
    }
    std::erase(objects_, nullptr);
}

// The mark goes on the root because a scene load looks at roots only, so keeping a child keeps its
// whole tree.
void Engine::KeepAlive(GameObject& object) {
    object.Root().keepAlive_ = true;
}

void Engine::ProcessDelayedDestroys() {
    const double now = time_.Time();
    std::vector<Ref<GameObject>> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!d.object)
            return true;
        // The tolerance lets a destroy go in the frame it is due even when the summed frame times
        // fall a rounding error short.
        if (now + kTimeEpsilon < d.at)
            return false;
        due.push_back(d.object);
        return true;
    });
    for (auto& o : due) {
        if (GameObject* live = o.Get())
            MarkForDestroy(*live);
    }
}

// The limit of 16 passes keeps OnDestroy callbacks that go on asking for more destroys from
// holding the frame for ever; what is left in the queues waits for the next frame.
void Engine::ProcessDestroys() {
    // OnDestroy may ask for more destroys; they are done in the same frame.
    for (int pass = 0; pass < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
         ++pass) {
        // The queue is taken away before it is walked, so requests made by callbacks land in a
        // fresh one for the next pass.
        auto components = std::exchange(componentDestroyQueue_, {});
        for (auto& c : components) {
            if (Component* live = c.Get())
                DestroyComponentNow(*live);
        }
        auto objects = std::exchange(destroyQueue_, {});
        for (auto& o : objects) {
            if (GameObject* live = o.Get())
                DestroyTree(*live);
        }
    }
}

// Moves the live components together and renumbers them: with slots a, null, b the index of b goes
// from 2 to 1. It must not run while a loop over live_ is in progress.
void Engine::CompactLive() {
    if (!liveHasHoles_)
        return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->liveIndex_ = i;
    liveHasHoles_ = false;
}

void Engine::ClearGraveyard() {
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

// ---- finding

GameObject* Engine::Find(std::string_view nameOrPath) const {
    // For "Menu/Play" the first part is "Menu" and FindChild gets "Play". Several objects may
    // carry the first name, so a failed path goes on with the next one.
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy_ || o->name_ != first)
            continue;
        if (slash == std::string_view::npos)
            return o.get();
        GameObject* found = o->FindChild(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy_)
            return found;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag)
            return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag)
            found.push_back(o.get());
    }
    return found;
}

// ---- templates

void Engine::RegisterTemplate(std::string name, TemplateBuilder build) {
    // Registering a name again replaces its builder; objects already made from the old one are not
    // touched.
    for (auto& [n, b] : templates_) {
        if (n == name) {
            b = std::move(build);
            return;
        }
    }
    templates_.emplace_back(std::move(name), std::move(build));
}

bool Engine::HasTemplate(std::string_view name) const {
    return std::any_of(templates_.begin(), templates_.end(),
                       [&](const auto& t) { return t.first == name; });
}

// Builds the object with callbacks held back, then sends them for everything the builder made.
// Inside another build that is left to the outermost one. The result is null for an unknown
// template, and also when a callback has destroyed the new root.
GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent,
                                std::string newName) {
    auto it = std::find_if(templates_.begin(), templates_.end(),
                           [&](const auto& t) { return t.first == templateName; });
    if (it == templates_.end()) {
        Log::Errorf("no template named {}", templateName);
        return nullptr;
    }
    TemplateBuilder build = it->second;  // the builder may register templates
    // New objects are appended, so those from this index on came from the builder.
    const std::size_t first = objects_.size();
    ++building_;
    GameObject& root = CreateObject(newName.empty() ? std::string(templateName) : newName, parent);
    Ref<GameObject> ref(&root);
    try {
        build(root);
    } catch (const std::exception& e) {
        Log::Errorf("template {} threw: {}", templateName, e.what());
    }
    // The builder may have renamed the root; the name the caller asked for wins.
    if (!newName.empty())
        root.name_ = std::move(newName);
    --building_;
    if (building_ == 0)
        RefreshCreatedSince(first);
    return ref.Get();
}

// References are collected first, because callbacks may create or destroy objects and so shift
// objects_. A child that was refreshed through its parent comes up again here, and Sync then finds
// nothing to send.
void Engine::RefreshCreatedSince(std::size_t firstObject) {
    std::vector<Ref<GameObject>> made;
    for (std::size_t i = firstObject; i < objects_.size(); ++i)
        made.emplace_back(objects_[i].get());
    for (auto& o : made) {
        if (GameObject* live = o.Get())
            Refresh(*live);
    }
}

// ---- scenes

void Engine::RegisterScene(int index, std::string name, SceneBuilder build) {
    // The index identifies a scene: registering it again replaces the earlier entry.
    std::erase_if(scenes_, [&](const Scene& s) { return s.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

// The pointer leads into scenes_ and holds only until the next RegisterScene.
const Engine::Scene* Engine::SceneByIndex(int index) const {
    for (const Scene& s : scenes_) {
        if (s.index == index)
            return &s;
    }
    return nullptr;
}

const Engine::Scene* Engine::SceneByName(std::string_view name) const {
    for (const Scene& s : scenes_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

std::string Engine::ActiveSceneName() const {
    const Scene* s = SceneByIndex(activeScene_);
    return s ? s->name : std::string();
}

bool Engine::LoadScene(int index) {
    if (!SceneByIndex(index)) {
        Log::Errorf("no scene with index {}", index);
        return false;
    }
    // Inside a frame the load waits for its end, so the calling component is not destroyed in the
    // middle of its callback. Only the last index asked for is kept, and true means accepted, not
    // yet loaded.
    if (inFrame_) {
        pendingLoad_ = index;
    } else {
        PerformSceneLoad(index);
    }
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    const Scene* s = SceneByName(name);
    if (!s) {
        Log::Errorf("no scene named {}", name);
        return false;
    }
    return LoadScene(s->index);
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int index) {
    if (!SceneByIndex(index)) {
        Log::Errorf("no scene with index {}", index);
        return nullptr;
    }
    // The caller shares this object: through allowActivation it can hold the switch back while the
    // load stays in the list.
    auto load = std::make_shared<SceneLoad>(index);
    asyncLoads_.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    const Scene* s = SceneByName(name);
    if (!s) {
        Log::Errorf("no scene named {}", name);
        return nullptr;
    }
    return LoadSceneAsync(s->index);
}

void Engine::PerformSceneLoad(int index) {
    const Scene* scene = SceneByIndex(index);
    if (!scene)
        return;
    // Copied because destroy callbacks or the builder may register scenes, which would leave the
    // scene pointer dangling.
    SceneBuilder build = scene->build;
    // Collected before anything is destroyed, since DestroyTree changes objects_.
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_) {
        if (!o->parent_ && !o->keepAlive_ && !o->destroyed_)
            doomed.push_back(o.get());
    }
    for (GameObject* o : doomed) {
        if (!o->destroyed_)
            DestroyTree(*o);
    }
    // Set before the build, because CreateObject stamps each new object with the active scene.
    activeScene_ = index;
    const std::size_t first = objects_.size();
    ++building_;
    try {
        if (build)
            build(*this);
    } catch (const std::exception& e) {
        Log::Errorf("scene {} threw while building: {}", index, e.what());
    }
    --building_;
    if (building_ == 0)
        RefreshCreatedSince(first);
    // For a load outside any build, listeners hear this after OnCreate and OnEnable of the new
    // active objects, but before their OnStart, which the next Step sends.
    sceneLoaded.Raise(index);
}

void Engine::ProcessSceneLoads() {
    // The request is cleared before the load runs, so a LoadScene from the new scene's callbacks
    // is kept for the next frame.
    if (pendingLoad_ >= 0)
        PerformSceneLoad(std::exchange(pendingLoad_, -1));
    // A copy is walked because entries are erased on the way; asynchronous loads asked for
    // meanwhile start in the next frame.
    auto loads = asyncLoads_;
    for (auto& load : loads) {
        if (!load->IsReady())
            load->SetProgress(SceneLoad::kReadyProgress);
        if (!load->allowActivation)
            continue;
        std::erase(asyncLoads_, load);
        PerformSceneLoad(load->SceneIndex());
        load->Complete();
    }
}

// ---- the frame

void Engine::SetFixedDeltaTime(double seconds) {
    if (seconds > 0)
        time_.fixedDeltaTime_ = seconds;
}

Engine::HookId Engine::AddFrameHook(std::function<void()> hook) {
    // Both kinds of hook draw their ids from one counter, so an id does not occur in both lists.
    hooks_.push_back({++lastHook_, std::move(hook)});
    return lastHook_;
}

void Engine::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

Engine::HookId Engine::AddAfterFrameHook(std::function<void()> hook) {
    afterFrameHooks_.push_back({++lastHook_, std::move(hook)});
    return lastHook_;
}

void Engine::RemoveAfterFrameHook(HookId id) {
    std::erase_if(afterFrameHooks_, [&](const Hook& h) { return h.id == id; });
}

void Engine::Step(double dt) {
    if (inFrame_) {
        Log::Error("Engine::Step called inside a frame");
        return;
    }
    inFrame_ = true;
    dt = std::max(dt, 0.0);
    time_.frameCount_ += 1;
    time_.unscaledDeltaTime_ = dt;
    // At a time scale of 0.5 a frame of 0.02 s moves scaled time by 0.01 s and unscaled time by
    // 0.02 s.
    time_.deltaTime_ = dt * time_.timeScale_;
    time_.unscaledTime_ += dt;
    time_.time_ += time_.deltaTime_;
    input_.BeginFrame();

    RunHooks(hooks_, "frame hook");

    // An OnStart may enable further components that need a start, so the search repeats until a
    // pass raises no new request. Every component enabled by then is started before its first
    // fixed step or frame.
    while (startsPending_) {
        startsPending_ = false;
        for (std::size_t i = 0; i < live_.size(); ++i) {
            Component* c = live_[i];
            if (c && c->enabledState_ && !c->started_) {
                c->started_ = true;
                Call(*c, [](Component& x) { x.OnStart(); });
            }
        }
    }

    const double frameDelta = time_.deltaTime_;
    fixedAccumulator_ += frameDelta;
    const double fixed = time_.fixedDeltaTime_;
    // With a fixed step of 0.02 s, a frame of 0.05 s runs this twice and carries 0.01 s over to
    // the next frame. The small tolerance keeps a rounding error from delaying a step.
    while (fixedAccumulator_ + 1e-9 >= fixed) {
        fixedAccumulator_ -= fixed;
        // Callbacks in this loop see the fixed step as their delta time; the frame's own value is
        // put back after it.
        time_.deltaTime_ = fixed;
        for (std::size_t i = 0, n = live_.size(); i < n; ++i) {
            Component* c = live_[i];
            if (c && c->enabledState_ && c->started_) {
                Call(*c, [](Component& x) { x.OnFixedStep(); });
            }
        }
        routines_.AfterFixedStep();
    }
    time_.deltaTime_ = frameDelta;

    // The count is taken before the loop, so components added by a callback wait for the next
    // frame, after their OnStart. Slots may become null meanwhile but do not move.
    for (std::size_t i = 0, n = live_.size(); i < n; ++i) {
        Component* c = live_[i];
        if (c && c->enabledState_ && c->started_)
            Call(*c, [](Component& x) { x.OnFrame(); });
    }

    routines_.AfterFrame();
    // Delayed destroys that are due only join the queue here; the objects still exist for the
    // end-of-frame routines and go in ProcessDestroys.
    ProcessDelayedDestroys();
    routines_.AtEndOfFrame();
    ProcessDestroys();
    ProcessSceneLoads();
    input_.EndFrame();
    // Cleared before the after-frame hooks, so a LoadScene from one of them acts at once.
    inFrame_ = false;
    // The loops over live_ are done by now, so slots may move and parked memory may be freed.
    CompactLive();
    ClearGraveyard();
    RunHooks(afterFrameHooks_, "after-frame hook");
}

void Engine::RunHooks(const std::vector<Hook>& hooks, const char* what) {
    // A hook may add or remove hooks; the frame runs the ones it began with.
    auto snapshot = hooks;
    for (auto& h : snapshot) {
        try {
            h.run();
        } catch (const std::exception& e) {
            Log::Errorf("{} threw: {}", what, e.what());
        }
    }
}

void Engine::Run() {
    using namespace std::chrono;
    std::int64_t last = Clock::NowMs();
    while (!quitRequested_) {
        const std::int64_t frameStart = Clock::NowMs();
        const double dt = static_cast<double>(frameStart - last) / 1000.0;
        last = frameStart;
        Step(std::min(dt, kMaxFrameDelta));
        // Whole milliseconds: a target rate of 60 gives 16 ms, so a frame that took 5 ms sleeps
        // 11, and one that took 20 does not sleep.
        const std::int64_t frameMs = 1000 / time_.targetFrameRate_;
        const std::int64_t spent = Clock::NowMs() - frameStart;
        if (!quitRequested_ && spent < frameMs) {
            std::this_thread::sleep_for(milliseconds(frameMs - spent));
        }
    }
}

void Engine::Quit() {
    if (quitRequested_)
        return;
    // Set before the callbacks, so an OnQuit that calls Quit again returns at once. Run leaves its
    // loop once the current Step is done.
    quitRequested_ = true;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]; c && c->created_)
            Call(*c, [](Component& x) { x.OnQuit(); });
    }
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    // Changed first, so a callback that asks for the same state again causes no second round.
    paused_ = paused;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c || !c->created_)
            continue;
        if (paused) {
            Call(*c, [](Component& x) { x.OnPause(); });
        } else {
            Call(*c, [](Component& x) { x.OnResume(); });
        }
    }
}

// The owner is only compared as an identity in ClearDrawnPositions; a later caller replaces the
// earlier one.
void Engine::SetDrawnPositions(const void* owner, DrawnPositions positions) {
    drawnOwner_ = owner;
    drawnPositions_ = std::move(positions);
}

void Engine::ClearDrawnPositions(const void* owner) {
    // A renderer that has since taken over keeps its answers.
    if (drawnOwner_ != owner)
        return;
    drawnOwner_ = nullptr;
    drawnPositions_ = nullptr;
}

// Empty when no renderer has registered, or when the registered one has no position for this
// object.
std::optional<Vector3> Engine::DrawnPosition(const GameObject& object) const {
    return drawnPositions_ ? drawnPositions_(object) : std::nullopt;
}

Vector3 Engine::DrawnOrWorldPosition(const GameObject& object) const {
    return DrawnPosition(object).value_or(object.GetTransform().WorldPosition());
}

}  // namespace mavrel::engine
