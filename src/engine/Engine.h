#pragma once

#include "device/Event.h"
#include "engine/EngineTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneLoad.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {

// The headless engine: owns the objects of the scene, runs the frame, loads
// scenes and instantiates templates. Main thread only. One engine is current
// at a time (the last one made), reachable through Engine::Current().
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<void(GameObject& root)>;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    // Objects. A new object without a parent belongs to the active scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame (after `delaySeconds` of scaled
    // time when given); the object and its descendants go with it.
    void Destroy(GameObject& object, double delaySeconds = 0);
    void Destroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // The object's root survives scene loads.
    void KeepAlive(GameObject& object);

    // Finding among active objects, in creation order. A name with slashes
    // is a path: an object named by the first part, then children by name.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // The objects without a parent, in creation order, into `out` (cleared
    // first, its storage kept, so a renderer can walk them every frame
    // without allocating). Destroyed ones are left out.
    void CollectRoots(std::vector<GameObject*>& out) const;

    // Scenes, by build index and name. A load asked during a frame happens at
    // the end of that frame; outside a frame it happens at once. Every object
    // not kept alive is destroyed, then the scene's builder runs.
    void RegisterScene(int index, std::string name, SceneBuilder build);
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;
    Event<int> sceneLoaded;

    // Templates: object trees built in code and instantiated by name. The
    // builder fills a fresh root; creation callbacks run once it returns.
    void RegisterTemplate(std::string name, TemplateBuilder build);
    bool HasTemplate(std::string_view name) const;
    // nullptr (logged) for an unknown template. An empty newName keeps the
    // template's name.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr,
                            std::string newName = {});

    Resources& GetResources() { return resources_; }
    Input& GetInput() { return input_; }
    RoutineScheduler& Routines() { return routines_; }

    // Time.
    const EngineTime& Time() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale_ = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate_ = fps > 0 ? fps : 30; }
    void SetFixedDeltaTime(double seconds);

    // One frame of `dt` unscaled seconds: frame hooks, starts, fixed steps
    // due, per-frame callbacks, routines, end of frame, destroys, loads.
    void Step(double dt);
    // The program's loop: frames at the target rate on the real clock until
    // Quit is asked.
    void Run();
    // Every component hears OnQuit at once; Run returns after this frame.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    bool InFrame() const { return inFrame_; }

    // Called at the start of every frame, before any component.
    using HookId = std::uint64_t;
    HookId AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(HookId id);
    // Called at the end of every frame, once its destroys and scene loads
    // are done: the place to draw what the frame left. Ids are shared with
    // the frame hooks.
    HookId AddAfterFrameHook(std::function<void()> hook);
    void RemoveAfterFrameHook(HookId id);

    // Where an object was drawn in the last frame, as a position in its
    // canvas's units from the canvas's centre (y up): what a world position
    // means to a canvas's positioned children. The screens lay much out by
    // flow and grid, where an object's transform says nothing of where it
    // stands, so what must stand on a drawn control (a tutorial's hint) asks
    // here first. The renderer that draws tells; nothing while none has.
    using DrawnPositions = std::function<std::optional<Vector3>(const GameObject&)>;
    void SetDrawnPositions(const void* owner, DrawnPositions positions);
    bool DrawnPositionsFrom(const void* owner) const { return drawnOwner_ == owner; }
    void ClearDrawnPositions(const void* owner);
    std::optional<Vector3> DrawnPosition(const GameObject& object) const;
    // The drawn position, else the transform's world position.
    Vector3 DrawnOrWorldPosition(const GameObject& object) const;

    // Device feedback, recorded for tests.
    void Vibrate() { ++vibrations_; }
    int VibrationCount() const { return vibrations_; }
    void RecordSound(std::string clipName) { playedSounds_.push_back(std::move(clipName)); }
    const std::vector<std::string>& PlayedSounds() const { return playedSounds_; }

private:
    friend class Component;
    friend class GameObject;

    const void* drawnOwner_ = nullptr;
    DrawnPositions drawnPositions_;

    struct Scene {
        int index;
        std::string name;
        SceneBuilder build;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    struct Hook {
        HookId id;
        std::function<void()> run;
    };

    void RunHooks(const std::vector<Hook>& hooks, const char* what);
    void Register(Component& component);
    // Brings every component below `object` in line with its flags: creation,
    // enable and disable callbacks, and routine stops on deactivation.
    void Refresh(GameObject& object);
    void Sync(Component& component);
    void UpdateHierarchyFlags(GameObject& object);
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void MarkForDestroy(GameObject& object);
    void ProcessDestroys();
    void ProcessSceneLoads();
    void ProcessDelayedDestroys();
    void RefreshCreatedSince(std::size_t firstObject);
    void CompactLive();
    void ClearGraveyard();
    void PerformSceneLoad(int index);
    const Scene* SceneByIndex(int index) const;
    const Scene* SceneByName(std::string_view name) const;
    template <class F>
    void Call(Component& component, F&& callback);

    EngineTime time_;
    RoutineScheduler routines_{time_};
    Resources resources_;
    Input input_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Destroyed objects and components stay allocated until the frame ends,
    // so a callback that destroyed its own object returns safely.
    std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Component*> live_;
    std::vector<Scene> scenes_;
    std::vector<std::pair<std::string, TemplateBuilder>> templates_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
    std::vector<Hook> hooks_;
    std::vector<Hook> afterFrameHooks_;
    HookId lastHook_ = 0;
    int pendingLoad_ = -1;
    int activeScene_ = -1;
    int building_ = 0;
    bool startsPending_ = false;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool liveHasHoles_ = false;
    int vibrations_ = 0;
    std::vector<std::string> playedSounds_;
    Engine* previous_ = nullptr;
};

template <class T>
T* Engine::FindComponent(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy()))
            continue;
        if (T* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
        if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy()))
            continue;
        auto more = o->GetComponents<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace mavrel::engine
