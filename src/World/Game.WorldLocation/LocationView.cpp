/*
 * Turns the model of the current location into a playable level and takes it apart again. `Load`
 * gathers the assets that the model's enemies and destructible objects call for, and `Create` then
 * places views at spawn points matched by object name. After that the level runs on events and
 * timers: drops and hero deaths arrive from the model, while a tick each second kills enemies that
 * fell out. Enemy views live in the shared `WorldLevelData`, so this class fills that registry and
 * also empties it. Leaving goes through `DropContents` first, then the party, then the view
 * itself.
 */
#include "World/Game.WorldLocation/LocationView.h"

#include "Base/Errors.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Drops/DropIconPages.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Level/LevelPlaces.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/FlyingTextUI.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldLocation/PlaySections.h"

#include <algorithm>

namespace Saltwake::WorldLocation {
namespace {

template <class T>
std::vector<T*> Models(const std::vector<Link<T>>& links) {
    std::vector<T*> models;
    for (const Link<T>& link : links) models.push_back(link.Get());
    return models;
}

// Maps object names to the objects that carry the component, across all loaded scenes. When two
// share a name, the first one found is kept. Inactive points are included, so callers that care
// must test `IsActiveInHierarchy` themselves.
template <class TComponent>
OrderedMap<std::string, Weak<SceneObject>> PointsByName() {
    OrderedMap<std::string, Weak<SceneObject>> points;
    for (const Ref<Scene>& scene : Scenes::All())
        for (TComponent* point : scene->FindComponents<TComponent>(/*includeInactive=*/true))
            if (!points.Find(point->GetSceneObject().Name()))
                points.Add(point->GetSceneObject().Name(), &point->GetSceneObject());
    return points;
}

// Gives null both for an unknown key and for a point whose object is gone, as the map holds weak
// references.
SceneObject* Point(const OrderedMap<std::string, Weak<SceneObject>>& points, const std::string& key) {
    const Weak<SceneObject>* found = points.Find(key);
    return found ? found->Get() : nullptr;
}

} // namespace

// Needs a current map point and a current location in the model, and a `WorldLevelData` that can
// be resolved; `BuildView` creates that data just before it makes the view.
LocationView::LocationView(IContext& context) {
    Player& player = static_cast<Player&>(context);
    auto& currentMapPoint = player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    _currentMapPoint = &currentMapPoint;
    _location = &Deref(player.GetChild<CurrentLocation>(BlEntityId::CurrentLocation).Current());
    _sceneBundle =
        ViewBag::Get<MapPointViewDescription>(Deref(currentMapPoint.Current()).Description()).Prefab;

    _heroParty = New<HeroPartyView>(player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty));
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    // Set before the flying text manager is made, which receives this same level data.
    _worldLevelData->HeroParty = _heroParty;

    auto& heroes = player.GetChild<HeroCollection>(BlEntityId::Heroes);
    BLFrameworkExtensions::Bind(heroes.Attach(heroes.Categories().Died, this, &LocationView::OnHeroDie),
                                this);
    _flyingTextManager = New<FlyingTextManager>(player, *_worldLevelData);
    _entitiesTickService = Locator::Resolve<EntitiesTickService>();
}

Ref<IFuture> LocationView::Load() {
    const auto loads = New<CompositeFuture>();
    // Addresses that go through `record` are remembered, so that `DropContents` can reset their
    // reference counters. The scene is left out because the drop routines deal with it separately,
    // and the party loads its own assets.
    auto record = [&](const std::string& address) {
        loads->AddFuture(AssetManager::LoadAsset(address));
        _loadedAssets.push_back(address);
    };
    // Held until `DropContents` calls the matching `Release`.
    _dropIconPages = DropIconPages::Hold();
    for (const std::string& address :
         GetResourcesUtil::GetDestructibleResources(Models(_location->DestructibleObjects())))
        record(address);
    for (const std::string& address : GetResourcesUtil::GetEnemyResources(Models(_location->Enemies())))
        record(address);
    loads->AddFuture(AssetManager::LoadAsset(_sceneBundle, /*scene=*/true));
    loads->AddFuture(_heroParty->Load());
    for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldLocation"))
        loads->AddFuture(AssetManager::LoadAsset(address));
    return loads->Run();
}

Ref<IFuture> LocationView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

// Expects `Load` to have finished, because it searches the loaded scene and takes templates with
// `GetAsset`. The order matters: spawn points are collected first, enemies and objects are placed
// on them, and the drops already lying in the level come last, since they may refer to either kind
// of point.
Routine LocationView::InnerCreate() {
    const std::string sceneName = PlaySections::SceneNameOf(_sceneBundle);
    _sequenceSceneDisabler = New<SequenceSceneDisabler>(sceneName);
    _heroParty->Create(PlaySections::StartPoint(sceneName).Position(), /*updateCamera=*/true);

    _destructibleSpawnPoints = PointsByName<DestructibleSpawnPointComponent>();
    if (!_destructibleSpawnPoints.empty()) {
        for (const Link<DestructibleObject>& link : _location->DestructibleObjects()) {
            DestructibleObject& object = *link;
            SceneObject* point = Point(_destructibleSpawnPoints, object.SpawnPointKey());
            // A destructible object whose point is missing or inactive is skipped quietly, whereas
            // an enemy without a point is an error further down.
            if (!point || !point->IsActiveInHierarchy()) continue;
            const auto& description = ViewBag::Get<DestructibleObjectViewDescription>(object.Description());
            // An object with health left gets a live view. One already at 0 shows only its
            // remains, if its description has any, and these are not tracked in
            // `_destructibleObjects`.
            if (object.Health() != 0) {
                if (description.Prefab.empty()) continue;
                const auto instance =
                    AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(point);
                _destructibleObjects.Add(&object, New<DestructibleObjectView>(object, *instance));
            } else if (!description.RemainPrefab.empty()) {
                AssetManager::GetAsset<Template>(description.RemainPrefab)->Instantiate(point);
            }
        }
    }

    _spawnPoints = PointsByName<SpawnPointComponent>();
    // Whatever hangs below a spawn point starts hidden and is shown again only for a point where a
    // living enemy is placed.
    for (auto& [name, point] : _spawnPoints)
        if (point)
            for (const Ref<SceneObject>& child : point->Children()) child->SetActive(false);
    std::vector<Ref<CharacterView>> newEnemies;
    if (!_spawnPoints.empty()) {
        for (const Link<Enemy>& link : _location->Enemies()) {
            Enemy& enemy = *link;
            if (enemy.IsDead()) continue;
            SceneObject* point = Point(_spawnPoints, enemy.SpawnPointKey());
            // A missing point means that the level and the model disagree, so it stops the build.
            // In a level with no enemy spawn points at all, this loop is not reached and no enemy
            // is placed.
            if (!point)
                throw ContentError(fmt::format("The level has no spawn point \"{}\"", enemy.SpawnPointKey()));
            if (!point->IsActiveInHierarchy()) continue;
            const auto& description = ViewBag::Get<EnemyViewDescription>(enemy.Description());
            const auto view = New<CharacterView>(enemy);
            view->SetController(CharacterFactory::CreateCharacterController(description.EnemyType));
            // Done before the prefab is instantiated under the same point, so this loop touches
            // only children that were there earlier.
            for (const Ref<SceneObject>& child : point->Children()) child->SetActive(true);
            const auto instance = AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(point);
            view->SetView(CharacterFactory::CreateCharacterViewMapping(description.EnemyType, *instance));
            view->InitializeCharacter();
            _worldLevelData->Enemies.Add(&enemy, view);
            newEnemies.push_back(view);
            view->SetActive(true);
        }
    }
    // Sorted by the description's `Order`; the stable sort keeps enemies of equal order in the
    // sequence of the model.
    std::ranges::stable_sort(newEnemies, {}, [](const Ref<CharacterView>& enemy) {
        return ViewBag::Get<EnemyViewDescription>(static_cast<Enemy&>(enemy->Model()).Description()).Order;
    });
    // Gives each enemy its own range of sorting orders by starting it where the previous one
    // ended. With limits of 10, 20 and 5 the enemies start at 0, 10 and 30, and `_globalOrdering`
    // ends at 35.
    for (const Ref<CharacterView>& enemy : newEnemies) {
        enemy->View()->SortRenderers(_globalOrdering);
        _globalOrdering += enemy->View()->SortingOrderLimit;
    }

    // Attached before the wait for the party, so an item dropped during that wait is shown too.
    // Items that already lie in the location are handled by the loop below.
    BLFrameworkExtensions::Bind(
        _location->Attach(_location->Categories().ItemDropped, this, &LocationView::OnItemDrop), this);
    for (const Link<DropItem>& link : _location->Items()) {
        const std::string key = link->SpawnPointKey().value_or("");
        SceneObject* point = Point(_spawnPoints, key);
        // A drop may come from an enemy or from a destructible object, so both sets of points are
        // tried before the key counts as an error.
        if (!point) point = Point(_destructibleSpawnPoints, key);
        if (!point) throw ContentError(fmt::format("The level has no spawn point \"{}\" for a drop", key));
        _items.push_back(
            New<DropItemView>(*link, point->Position() + Vector3{0, 1, 0}, /*pickUpImmediately=*/false));
    }

    while (!_heroParty->IsReady()) co_yield FutureUtil::Wait(0.2f)->Run();

    // The timers start only once the party is ready, so no fallen enemy is killed before then.
    // Both are bound to the view.
    TimerUtil::Create(Loops::Timer, 1, {this, &LocationView::OnTick}, false, false)->Bind(this);
    TimerUtil::Create(Loops::Timer, 0.2f, {this, &LocationView::OnTick200ms}, false, false)->Bind(this);
}

void LocationView::OnTick(ITimer&) {
    // Walks a copy, because a kill may lead to changes in the shared registry while the loop is
    // running.
    const CharacterViews enemies = _worldLevelData->Enemies;
    for (auto& [model, view] : enemies) {
        // The line itself still counts as inside: at a height of -50 an enemy lives, at -50.5 it
        // is killed. Enemies without a view are passed over, as they have no position to test.
        if (model->IsDead() || !view->View() || view->View()->Position().y >= FallLine) continue;
        model->Kill(/*selfKill=*/false);
        // What the fall's victim left goes straight to the player.
        for (const Ref<DropItem>& item : std::exchange(_instantItems, {})) item->PickUp();
    }
}

void LocationView::OnTick200ms(ITimer&) {
    std::vector<Ref<Enemy>> enemies;
    for (auto& [model, view] : _worldLevelData->Enemies) enemies.push_back(Cast<Enemy>(model));
    _entitiesTickService->UpdateSummonedEnemies(enemies);
}

// Decides where new loot appears. Loot of an enemy below `FallLine` gets no view and waits in
// `_instantItems` for `OnTick` to pick it up; other loot is shown one unit above its source. For
// example, an enemy dying at height 2 leaves its item at 3, while one at -60 leaves none in the
// scene. An event with neither an enemy nor a destructible object is ignored.
void LocationView::OnItemDrop(const CoreParams&, const LocationHandlerArgs& args) {
    DropItem& item = Deref(args.Item.Get());
    if (Enemy* enemy = args.Enemy.Get()) {
        CharacterView* view = _worldLevelData->FindCharacterView(*enemy);
        // Without a view the position falls back to the default vector, which does not count as
        // fallen.
        const Vector3 position = view && view->View() ? view->View()->Position() : Vector3{};
        if (position.y < FallLine) {
            _instantItems.push_back(&item);
            return;
        }
        const bool flying =
            ViewBag::Get<EnemyViewDescription>(enemy->Description()).EnemyType == EnemyType::Flying;
        _items.push_back(New<DropItemView>(item, position + Vector3{0, 1, 0}, flying));
    } else if (DestructibleObject* object = args.DestructibleObject.Get()) {
        const Ref<DestructibleObjectView>* view = _destructibleObjects.Find(Ref<DestructibleObject>(object));
        const Vector3 position = view ? (*view)->Position() : Vector3{};
        _items.push_back(New<DropItemView>(item, position + Vector3{0, 1, 0}, /*pickUpImmediately=*/false));
    }
}

// Runs for each hero's death, but goes on only when `RecordFall` finds nobody alive. The exit then
// follows after two seconds, on a timer bound to the view.
void LocationView::OnHeroDie(const CoreParams&) {
    if (!PlaySections::RecordFall(*_heroParty)) return;
    TimerUtil::Create(Loops::Timer, 2, {this, &LocationView::ExitLocation}, true, false)->Bind(this);
}

void LocationView::ExitLocation(ITimer&) {
    PlaySections::WakeOnTheShip();
}

void LocationView::Suspend() {
    // There is no disabler until `InnerCreate` has started, so a cover that comes earlier has no
    // effect here.
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Disable();
}

void LocationView::Resume() {
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Enable();
}

Ref<IFuture> LocationView::DropAsync() {
    return FutureUtil::Coroutine(InnerDropAsync())->Run();
}

Routine LocationView::InnerDropAsync() {
    // Holds a reference to the view until the routine ends, since the caller may drop its own
    // during the wait.
    const Ref<LocationView> self = this;
    DropContents();
    AssetManager::ResetReferenceCounterForAsset(_sceneBundle);
    co_yield AssetManager::ReleaseZeroReferencedAsset(_sceneBundle)->Run();
    // Set only after the scene's release has been waited for; `OnDrop` throws while it is still
    // false.
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

// Takes the same steps as `InnerDropAsync` but leaves out the scene's release, the one step that
// has to be waited for.
void LocationView::DropOnQuit() {
    DropContents();
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

// Views go before the counters of their assets are reset, so nothing on show still uses an asset
// counted as free. Resetting does not release anything by itself. Each container is emptied after
// its views are dropped, which leaves no dropped view in the shared registry. The icon pages are
// null if `Load` never ran, hence the test.
void LocationView::DropContents() {
    _flyingTextManager->Drop();
    for (auto& [model, view] : _worldLevelData->Enemies) view->Drop();
    _worldLevelData->Enemies.Clear();
    for (const Ref<DropItemView>& item : _items) item->Drop();
    _items.clear();
    for (auto& [object, view] : _destructibleObjects) view->Drop();
    _destructibleObjects.Clear();
    for (const std::string& address : _loadedAssets) AssetManager::ResetReferenceCounterForAsset(address);
    _loadedAssets.clear();
    if (_dropIconPages) _dropIconPages->Release();
}

void LocationView::OnDrop() {
    if (!_canBeDropped) throw InvalidOperationError("Needs to use DropAsync()");
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::WorldLocation
