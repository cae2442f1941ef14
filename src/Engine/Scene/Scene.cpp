/*
 * Keeps the list of scenes and the active one among them, and takes scenes from loading to
 * unloading. A load lists the scene first, then clones a template and opens the scene with it,
 * which switches the objects on; an unload closes the scene before it leaves the list. `Start`
 * must come before any load, because the scene at the front counts as the engine's own: it takes
 * over when the active one goes, and `UnloadAsync` refuses it.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/TreeAssembly.h"

namespace Saltwake::Engine {
namespace {

std::vector<Ref<Scene>> scenes;
Scene* activeScene = nullptr;

// "Levels/Harbor" is listed as "Harbor". Without a slash `rfind` gives `npos`, and adding 1 wraps
// to 0, which keeps the whole address.
Scene& Announce(std::string_view address) {
    const std::string_view name = address.substr(address.rfind('/') + 1);
    return *scenes.emplace_back(New<Scene>(std::string(name)));
}

void Withdraw(const Scene& scene) {
    std::erase_if(scenes, [&](const auto& listed) { return listed.Get() == &scene; });
}

// Tries the path from each active object, depth first, so "a/b" may begin at any level. An
// inactive object is skipped with its subtree, as nothing below it can be active.
SceneObject* FindActive(const std::vector<Ref<SceneObject>>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        SceneObject* found = nullptr;
        if (object->Name() == path.substr(0, slash))
            found = slash == path.npos ? object.Get() : object->Find(path.substr(slash + 1));
        if (!found || !found->IsActiveInHierarchy()) found = FindActive(object->Children(), path);
        if (found) return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

const std::vector<Ref<SceneObject>>& Scene::Roots() const {
    static const std::vector<Ref<SceneObject>> none;
    return _roots ? _roots->Children() : none;
}

SceneObject* Scene::Find(std::string_view path) const {
    return _roots ? _roots->Find(path) : nullptr;
}

SceneObject& Scene::RootHolder() const {
    if (!_roots) throw InvalidOperationError("The scene \"" + _name + "\" is not loaded");
    return *_roots;
}

void Scene::Open(Ref<SceneObject> roots) {
    _roots = std::move(roots);
    // Must be set before `RefreshActivity`: an object without a parent counts as active only when
    // it has a scene here.
    _roots->_sceneOfRoots = this;
    _roots->_holdsRoots = true;
    _roots->RefreshActivity();
}

void Scene::Close() {
    // The holder stays in place while the hooks run, so they can still reach it through the scene,
    // though `IsLoaded` is already false.
    if (_roots) _roots->DestroyNow();
    _roots = nullptr;
}

Ref<OperationOf<Ref<Scene>>> Scenes::LoadAsync(std::string_view address) {
    const auto operation = New<OperationOf<Ref<Scene>>>();
    const Ref<Scene> scene(&Announce(address));
    // The work runs after this call has returned, so it owns a copy of the address and a `Ref` to
    // the scene. The result is written only once `Fill` has succeeded.
    operation->Begin(Operation::Timing::NextFrame,
                     [result = &operation->Result, scene, address = std::string(address)] {
                         Fill(*scene, address);
                         *result = scene;
                     });
    return operation;
}

Ref<Scene> Scenes::Load(std::string_view address) {
    const Ref<Scene> scene(&Announce(address));
    Fill(*scene, address);
    return scene;
}

void Scenes::Fill(Scene& scene, std::string_view address) {
    const std::string inFolder = "Scenes/" + std::string(address);
    try {
        // A bare name prefers the "Scenes" folder: "Harbor" becomes "Scenes/Harbor" if that
        // exists. An address with a slash is used as it stands.
        const bool named = address.find('/') == address.npos && Assets::Exists(inFolder);
        const auto source = Assets::Load<SceneTemplate>(named ? inFolder : address);
        scene.Open(TreeAssembly::Clone(source->Root()));
    } catch (...) {
        // Both callers hold a `Ref`, so the scene outlives its removal from the list.
        Withdraw(scene);
        throw;
    }
}

Ref<Scene> Scenes::CreateEmpty(std::string name) {
    const Ref<Scene> scene = scenes.emplace_back(New<Scene>(name));
    scene->Open(New<SceneObject>(std::move(name)));
    return scene;
}

Ref<Operation> Scenes::UnloadAsync(Scene& scene) {
    const auto operation = New<Operation>();
    // The refusal is thrown inside the work, so it comes out of the operation and not out of this
    // call.
    operation->Begin(Operation::Timing::NextFrame, [scene = Ref<Scene>(&scene)] {
        if (scene.Get() == scenes.front().Get())
            throw InvalidOperationError("The engine's own scene cannot be unloaded");
        Unload(*scene);
    });
    return operation;
}

Ref<Operation> Scenes::UnloadAsync(std::string_view name) {
    if (Scene* scene = Find(name)) return UnloadAsync(*scene);
    const auto operation = New<Operation>();
    operation->Begin(Operation::Timing::NextFrame, [name = std::string(name)] {
        throw InvalidOperationError("There is no scene \"" + name + "\" to unload");
    });
    return operation;
}

void Scenes::Unload(Scene& scene) {
    // Whatever the dying objects create must land in a scene that goes on.
    if (activeScene == &scene) SetActive(*scenes.front());
    scene.Close();
    Withdraw(scene);
    // The copies kept for reuse hold their templates' assets.
    EmptyPools();
    // Comes last, once the objects and the pools have let go of their assets.
    Assets::ReleaseUnused();
}

const std::vector<Ref<Scene>>& Scenes::All() {
    return scenes;
}

Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : scenes)
        if (scene->Name() == name) return scene.Get();
    return nullptr;
}

bool Scenes::IsLoaded(std::string_view name) {
    const Scene* scene = Find(name);
    return scene && scene->IsLoaded();
}

Scene& Scenes::Active() {
    if (!activeScene) throw InvalidOperationError("There are no scenes without a running Application");
    return *activeScene;
}

void Scenes::SetActive(Scene& scene) {
    if (!scene.IsLoaded()) throw InvalidOperationError("The scene \"" + scene.Name() + "\" is not loaded");
    // Listeners are called only on a real change, and already see the new scene as `Active`.
    if (std::exchange(activeScene, &scene) != &scene) ActiveChanged()();
}

Signal<>& Scenes::ActiveChanged() {
    static Signal<> signal;
    return signal;
}

SceneObject* Scenes::FindObject(std::string_view path) {
    for (const auto& scene : scenes)
        if (SceneObject* found = FindActive(scene->Roots(), path)) return found;
    return nullptr;
}

void Scenes::Start() {
    activeScene = CreateEmpty("Engine").Get();
}

void Scenes::Stop() {
    if (scenes.empty()) return;
    // Cleared first, so that listeners do not hear of the switches that the unloading below brings
    // about.
    ActiveChanged().Clear();
    Scheduler::RunDestruction();
    while (scenes.size() > 1) Unload(*scenes.back());
    // Emptied first, so that it can still take in what the last objects create as they go.
    while (!Active().Roots().empty()) {
        Active().RootHolder().DestroyChildren();
        Scheduler::RunDestruction();
    }
    EmptyPools();
    Active().Close();
    Scheduler::Clear();
    // The list owns the scene, so the bare pointer is reset before the list lets go. A second
    // `Stop` then returns at once.
    activeScene = nullptr;
    scenes.clear();
}

} // namespace Saltwake::Engine
