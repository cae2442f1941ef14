/*
 * Builds, runs and takes down the playable level of the current encounter. The constructor binds
 * to the encounter and makes the party, Load requests the assets, and Create instantiates them, so
 * the loading has to be complete before Create. From then on model events, view signals and two
 * timers drive it, covering room changes, drops, deaths and the mini-map. The enemy views live in
 * the shared WorldLevelData, where other code can find them, and OnDrop takes the level apart
 * before it lets go of the assets.
 */
#include "World/Game.WorldEncounter/EncounterView.h"

#include "Base/Errors.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Drops/DropIconPages.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/FlyingTextUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"
#include "World/Game.World/UI/MiniMap/MiniMapUI.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"
#include "World/Game.WorldEncounter/Rooms/EnemyPictures.h"
#include "World/Game.WorldEncounter/Rooms/RoomComponents.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"

#include <algorithm>

namespace Saltwake::WorldEncounter {
namespace {

CurrentEncounter& TheCurrentEncounter() {
    return GlobalState::GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
}

template <class T>
std::vector<T*> Models(const std::vector<Link<T>>& links) {
    std::vector<T*> models;
    for (const Link<T>& link : links) models.push_back(link.Get());
    return models;
}

} // namespace

// Collects the rewards of those drops that were picked up and carry one. Without a current
// encounter the list is empty, so the call doesn't depend on one being loaded.
std::vector<Ref<IReward>> EncounterView::PickedRewards() {
    std::vector<Ref<IReward>> rewards;
    Encounter* encounter = TheCurrentEncounter().Current();
    if (!encounter) return rewards;
    for (const Link<DropItem>& item : encounter->Items())
        if (item->Picked() && item->Description().Reward) rewards.push_back(item->Description().Reward);
    return rewards;
}

EncounterView::EncounterView(IContext& context) {
    _root = SceneObject::Create("Root");
    CurrentEncounter& current = TheCurrentEncounter();
    BLFrameworkExtensions::Bind(current.Attach(current.Categories().RanAway, this, &EncounterView::OnRunAway),
                                this);
    // The view serves this one encounter for its whole life, so the current encounter must be set
    // before the view is made.
    _encounter = &Deref(current.Current());

    Player& player = GlobalState::GetPlayer();
    _heroParty = New<HeroPartyView>(player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty));
    // Held weakly, so that the party view, which this view owns, doesn't keep its owner alive in
    // return.
    _heroParty->PartyTeleported.Add(
        Signal<EncounterRoom*>::Handler::Weakly(this, &EncounterView::OnPartyTeleport));
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    // Puts the party where code that knows only the level data can reach it.
    _worldLevelData->HeroParty = _heroParty;
    _flyingTextManager = New<FlyingTextManager>(context, *_worldLevelData);

    auto& heroes = player.GetChild<HeroCollection>(BlEntityId::Heroes);
    BLFrameworkExtensions::Bind(heroes.Attach(heroes.Categories().Died, this, &EncounterView::OnHeroDie),
                                this);
    _entitiesTickService = Locator::Resolve<EntitiesTickService>();
}

// Queues all the loads first and returns one future for the lot. Addresses loaded with record set
// are kept in _loadedAssets for OnDrop to reset; the window prefabs are left out of that list, so
// this view doesn't reset their counters. Two rooms with the same prefab record its address twice.
Ref<IFuture> EncounterView::Load() {
    const auto loads = New<CompositeFuture>();
    auto load = [&](const std::string& address, bool record) {
        loads->AddFuture(AssetManager::LoadAsset(address));
        if (record) _loadedAssets.push_back(address);
    };
    load(std::string(RunAwayLootSfx), true);
    // Held apart from the recorded addresses and given back by its own Release in OnDrop.
    _dropIconPages = DropIconPages::Hold();
    loads->AddFuture(_heroParty->Load());
    for (const Ref<EncounterRoom>& room : _encounter->Rooms()) {
        load(ViewBag::Get<RoomViewDescription>(room->Description).Prefab, true);
        const auto objects = Models(room->DestructibleObjects);
        for (const std::string& address : GetResourcesUtil::GetDestructibleResources(objects))
            load(address, true);
        const auto enemies = Models(room->Enemies);
        for (const std::string& address : GetResourcesUtil::GetEnemyResources(enemies)) load(address, true);
    }
    for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldEncounter")) load(address, false);
    return loads->Run();
}

Ref<IFuture> EncounterView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

// The order matters. Rooms come first, because the party, the enemies and the leftover drops are
// placed at points inside them; enemies, drops and teleports come before the mini-map, which makes
// its markers from all three.
Routine EncounterView::InnerCreate() {
    _shadowCasterCulling = New<ShadowCasterCulling>();
    for (const Ref<EncounterRoom>& room : _encounter->Rooms()) {
        const auto view = New<RoomView>(*room, *_encounter, *_root);
        view->RoomEntered.Add(Signal<EncounterRoom&>::Handler::Weakly(this, &EncounterView::OnRoomEnter));
        _rooms.Add(room, view);
        // Each room is a culling zone of its own, made of its rectangle and its shadow casters.
        _shadowCasterCulling->AddZone(view->GetRect(), view->GetShadowCasters());
    }

    const auto& current = Deref(_rooms.Find(Ref<EncounterRoom>(_encounter->CurrentRoom())));
    // The party starts in the room the encounter names as current, which need not be the first.
    // Creation then polls every 0.2 seconds until the party is ready.
    _heroParty->Create(Deref(current->GetStartPoint()).Position(), /*updateCamera=*/true);
    while (!_heroParty->IsReady()) co_yield FutureUtil::Wait(0.2f)->Run();

    _miniMapEntities.push_back(New<MiniMapHeroEntity>(*_heroParty));

    std::vector<Ref<CharacterView>> newEnemies;
    // Gathers the enemies of all rooms into one list, so that their drawing order can be settled
    // across the whole level.
    for (auto& [room, view] : _rooms) PlaceContents(*view, newEnemies);

    // The sort is stable, so enemies with equal Order keep the order in which the rooms placed
    // them.
    std::ranges::stable_sort(newEnemies, {}, [](const Ref<CharacterView>& enemy) {
        return ViewBag::Get<EnemyViewDescription>(static_cast<Enemy&>(enemy->Model()).Description()).Order;
    });
    for (const Ref<CharacterView>& enemy : newEnemies) {
        // Gives each enemy its own band of sorting orders. From 0, with limits of 20 and 30, the
        // first enemy starts at 0, the second at 20 and the next at 50, so the renderers of
        // overlapping enemies don't mix as long as each stays within its limit.
        enemy->View()->SortRenderers(_globalOrdering);
        _globalOrdering += enemy->View()->SortingOrderLimit;
    }
    // Needs the enemy views placed above; later calls follow a change of the current room.
    KeepEnemyPicturesNear();

    // The timers start only now, when the rooms and the enemies they walk through exist.
    TimerUtil::Create(Loops::Timer, 1, {this, &EncounterView::OnTick}, false, false)->Bind(this);
    TimerUtil::Create(Loops::Timer, 0.2f, {this, &EncounterView::Timer200Ms}, false, false)->Bind(this);
    // Drops made from here on arrive through this event; those the encounter already holds are
    // laid out by the block below.
    BLFrameworkExtensions::Bind(
        _encounter->Attach(_encounter->Categories().ItemDropped, this, &EncounterView::OnItemDrop), this);

    // These drops have no enemy or object at hand to fall from, so they all lie at the start point
    // of the encounter's last room. They stay locked until UnlockDropItems is called.
    if (!_encounter->Items().empty()) {
        const auto& last = Deref(_rooms.Find(Ref<EncounterRoom>(_encounter->LastRoom())));
        const Vector3 position = Deref(last->GetStartPoint()).Position();
        for (const Link<DropItem>& item : _encounter->Items()) {
            const auto view = New<DropItemView>(*item, position, /*pickUpImmediately=*/false);
            view->Lock = true;
            _items.push_back(view);
        }
    }

    // Has to run before CreateMiniMap, which takes its door markers from _teleports.
    ConnectTeleports();
    CreateMiniMap();
    _runAwayButton = New<RunAwayButtonUI>();
    UIManager::Instance().CreateMainScreenUIObject(WorldScreenTypes::RunAwayButton, _runAwayButton.Get());
}

// The models decide what appears, so damage they already carry shows: an object with no health
// left is replaced by its remains, if it has any, and a dead enemy isn't placed. New enemies go
// both into the level data and into newEnemies, which the caller needs for the drawing order.
void EncounterView::PlaceContents(RoomView& roomView, std::vector<Ref<CharacterView>>& newEnemies) {
    EncounterRoom& room = roomView.Room();
    // Hides the extras of all spawn points first; those of a point come back below when a living
    // enemy takes it.
    roomView.HideAllAdditionalObjectsInSpawnPoints();
    for (const Link<DestructibleObject>& link : room.DestructibleObjects) {
        DestructibleObject& object = *link;
        const auto& description = ViewBag::Get<DestructibleObjectViewDescription>(object.Description());
        SceneObject& point = roomView.GetDestructibleSpawnPoint(object.SpawnPointKey());
        if (object.Health() != 0) {
            // An object without a prefab gets neither a view nor an entry in _destructibleObjects.
            if (description.Prefab.empty()) continue;
            const auto instance = AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(&point);
            _destructibleObjects.Add(&object, New<DestructibleObjectView>(object, *instance));
        } else if (!description.RemainPrefab.empty()) {
            // Remains are only put into the scene: they get no DestructibleObjectView, as there is
            // nothing left to break.
            AssetManager::GetAsset<Template>(description.RemainPrefab)->Instantiate(&point);
        }
    }
    for (const Link<Enemy>& link : room.Enemies) {
        Enemy& enemy = *link;
        if (enemy.IsDead()) continue;
        const auto& description = ViewBag::Get<EnemyViewDescription>(enemy.Description());
        const auto view = New<CharacterView>(enemy);
        view->SetController(CharacterFactory::CreateCharacterController(description.EnemyType));
        SceneObject& point = roomView.GetSpawnPoint(enemy.SpawnPointKey());
        roomView.ShowAllAdditionalObjectsInSpawnPoint(enemy.SpawnPointKey());
        const auto instance = AssetManager::GetAsset<Template>(description.Prefab)->Instantiate(&point);
        view->SetView(CharacterFactory::CreateCharacterViewMapping(description.EnemyType, *instance));
        // Comes after both the controller and the view mapping are set. The enemy is made active
        // only at the end, when it can already be found in the level data.
        view->InitializeCharacter();
        _worldLevelData->Enemies.Add(&enemy, view);
        newEnemies.push_back(view);
        view->SetActive(true);
    }
}

// Frees the drops that InnerCreate laid out locked; for the others, which OnItemDrop makes, the
// flag isn't set in this class.
void EncounterView::UnlockDropItems() {
    for (const Ref<DropItemView>& item : _items) item->Lock = false;
}

// Collects at most one teleport from each room, then joins those with equal ids in both
// directions. With ids A, B, B, A in four rooms, the first is joined to the fourth and the second
// to the third. An odd total throws, and so does a third teleport with the same id.
void EncounterView::ConnectTeleports() {
    for (auto& [room, view] : _rooms) {
        SceneObject* object = view->FindTeleport();
        if (!object) continue;
        auto* teleport = object->GetComponent<EncounterTeleportInteractiveObject>();
        // The component may sit on a child of the found object, even an inactive one.
        if (!teleport) teleport = object->GetComponentInChildren<EncounterTeleportInteractiveObject>(true);
        if (!teleport) continue;
        _teleports.Add(room, teleport);
        teleport->HeroParty = _heroParty;
        teleport->Room = room;
    }
    if (_teleports.size() % 2 != 0) throw InvalidOperationError("Can't connect all level teleports.");
    for (auto& [room, teleport] : _teleports) {
        // Already joined, as the partner of a teleport handled earlier in this loop.
        if (teleport->ConnectedTeleport) continue;
        EncounterTeleportInteractiveObject* partner = nullptr;
        for (auto& [otherRoom, other] : _teleports) {
            if (other == teleport || other->TeleportId() != teleport->TeleportId()) continue;
            // The search goes on after the first match just to notice a third teleport with the
            // id.
            if (partner)
                throw ContentError("More than two teleports share the id \"" + teleport->TeleportId() + "\"");
            partner = other.Get();
        }
        // The even total says nothing about single ids, so a teleport that is alone with its id is
        // left unconnected.
        if (!partner) continue;
        teleport->ConnectedTeleport = partner;
        partner->ConnectedTeleport = teleport.Get();
    }
}

// Fills one list of markers for both maps: the small one takes it here, and the full one takes it
// when it is first opened.
void EncounterView::CreateMiniMap() {
    _miniMapSharedSource = New<MiniMapSharedSource>(*_encounter);
    for (auto& [room, view] : _rooms) {
        // A room gets at most one of these markers, in the order portal, aura, exit: a room with
        // both a portal and an exit shows the portal.
        if (SceneObject* portal = view->FindPortal()) {
            _miniMapEntities.push_back(New<MiniMapPortalEntity>(*_heroParty, *portal, *room, *_encounter));
        } else if (SceneObject* aura = view->FindAura()) {
            auto* component = aura->GetComponent<RoomAuraComponent>();
            if (!component) component = aura->GetComponentInChildren<RoomAuraComponent>(true);
            const auto type = ParseEnum<SkillMarkerType>(Deref(component).AuraType);
            _miniMapEntities.push_back(New<MiniMapAuraEntity>(component->GetSceneObject(), type));
        } else if (SceneObject* exit = view->FindExit()) {
            _miniMapEntities.push_back(New<MiniMapExitEntity>(*exit));
        }
    }
    for (auto& [room, teleport] : _teleports) {
        // The marker's check holds the door weakly, so it doesn't keep the door alive, and reads
        // the lock each time it is called. A door that is gone counts as not locked.
        const Weak<EncounterTeleportInteractiveObject> door = teleport;
        SceneObject& place = Deref(Deref(_rooms.Find(room))->FindTeleport());
        _miniMapEntities.push_back(
            New<MiniMapDoorEntity>(place, teleport.Get(), [door] { return door && door->Locked(); }));
    }
    for (auto& [model, view] : _worldLevelData->Enemies)
        _miniMapEntities.push_back(New<MiniMapEnemyEntity>(*view));
    for (const Ref<DropItemView>& item : _items)
        _miniMapEntities.push_back(New<MiniMapDropItemEntity>(*item));

    UIManager& ui = UIManager::Instance();
    _miniMapUI = New<MiniMapUI>(*_heroParty, *_encounter, *_miniMapSharedSource);
    ui.CreateMainScreenUIObject(WorldScreenTypes::MiniMap, _miniMapUI.Get());
    _miniMapUI->Follow();
    _miniMapUI->ShowFullMiniMap.Add(Signal<>::Handler::Weakly(this, &EncounterView::ShowFullMiniMap));
    _miniMapUI->AddEntities(_miniMapEntities);
    GEvent::Attach(PortalInteractiveObjectButtonUI::Clicked, {this, &EncounterView::OnPortalButton}, this);
}

void EncounterView::OnPortalButton(Object* portal) {
    // Has to come first: it creates the full map if there is none yet, and it switches portal mode
    // off, which would undo the line below if it ran later.
    ShowFullMiniMap();
    _fullMiniMapUI->SetPortalMode(true);
    // The event passes a plain Object, so the cast is checked and gives null for another type.
    _fullMiniMapUI->usedPortalInteractiveObject = dynamic_cast<PortalInteractiveObject*>(portal);
}

void EncounterView::ShowFullMiniMap() {
    UIManager& ui = UIManager::Instance();
    // The map is built on first use and afterwards only shown again, so it keeps its markers
    // between openings.
    if (_fullMiniMapUI) {
        ui.ShowUiObject(_fullMiniMapUI.Get());
    } else {
        _fullMiniMapUI = New<FullMiniMapUI>(*_heroParty, *_encounter, *_miniMapSharedSource);
        ui.CreateUiObject(_fullMiniMapUI,
                          CanvasHelper::Get(WorldEncounterSection::MiniMapCanvas).GetSceneObject());
        // Catches up with all markers gathered so far; OnItemDrop adds later ones to the existing
        // map itself.
        _fullMiniMapUI->AddEntities(_miniMapEntities);
    }
    _fullMiniMapUI->Center(_heroParty->Position());
    _fullMiniMapUI->SetPortalMode(false);
}

void EncounterView::OnRoomEnter(EncounterRoom& room) {
    // A signal for the room that is already current changes nothing, so the model and the enemy
    // pictures are left alone.
    if (&room == _encounter->CurrentRoom()) return;
    _encounter->SetCurrentRoom(room);
    KeepEnemyPicturesNear();
}

void EncounterView::KeepEnemyPicturesNear() {
    // Without a view for the current room the pictures stay as they are.
    if (const Ref<RoomView>* room = _rooms.Find(Ref<EncounterRoom>(_encounter->CurrentRoom())))
        EnemyPictures::KeepNear((*room)->GetRect(), _worldLevelData->Enemies);
}

void EncounterView::OnPartyTeleport(EncounterRoom* room) {
    // A null room leaves the current room unchanged, but an open full map is hidden in either
    // case.
    if (room) {
        _encounter->SetCurrentRoom(*room);
        KeepEnemyPicturesNear();
    }
    if (_fullMiniMapUI && _fullMiniMapUI->IsShowed())
        UIManager::Instance().HideUiObject(_fullMiniMapUI.Get());
}

void EncounterView::Timer200Ms(ITimer&) {
    CharacterView* hero = _worldLevelData->Hero();
    // Without a hero view the gates keep their last state, while the summoned enemies below are
    // still updated.
    if (hero && hero->View()) {
        const Vector3 position = hero->View()->Position();
        for (auto& [room, view] : _rooms) {
            for (const Weak<GateComponent>& gate : view->GateComponents) {
                if (!gate) continue;
                const Vector3 delta = gate->GetSceneObject().Position() - position;
                // Both sides are squared, which spares a root: a reach of 5 units would be a limit
                // of 25.
                gate->SetEnabled(glm::dot(delta, delta) <= MaxSquareDistanceToEntrance);
            }
        }
    }
    // Built anew on each tick with strong references, so the enemies in it stay alive until the
    // update returns, even if the level lets go of them meanwhile.
    std::vector<Ref<Enemy>> enemies;
    for (auto& [model, view] : _worldLevelData->Enemies) enemies.push_back(Cast<Enemy>(model));
    _entitiesTickService->UpdateSummonedEnemies(enemies);
}

void EncounterView::OnTick(ITimer&) {
    // Walks a copy, because a kill can lead to changes in the level's own collection while the
    // loop runs.
    const CharacterViews enemies = _worldLevelData->Enemies;
    for (auto& [model, view] : enemies) {
        if (model->IsDead() || !view->View()) continue;
        // Far below every room: it fell out of the level.
        if (view->View()->Position().y < -1000) model->Kill(/*selfKill=*/true);
    }
}

void EncounterView::OnItemDrop(const CoreParams&, const EncounterHandlerArgs& args) {
    DropItem& item = Deref(args.Item.Get());
    // An empty item is a drop of nothing, so it gets neither a view nor a marker.
    if (item.Description().IsEmpty) return;
    Vector3 position;
    bool pickUpImmediately = false;
    if (Enemy* enemy = args.Enemy.Get()) {
        // The drop takes its place from the enemy's view, so that view must still be in the level
        // data when the event arrives.
        position = Deref(_worldLevelData->FindCharacterView(*enemy)).View()->Position();
        // Loot of a flying enemy is marked for immediate pick-up, wherever in the air it appears.
        pickUpImmediately =
            ViewBag::Get<EnemyViewDescription>(enemy->Description()).EnemyType == EnemyType::Flying;
    } else if (DestructibleObject* object = args.DestructibleObject.Get()) {
        position = Deref(_destructibleObjects.Find(Ref<DestructibleObject>(object)))->Position();
    }
    // The item starts one unit above its source: an enemy at y = 2 drops it at y = 3.
    const auto view = New<DropItemView>(item, position + Vector3{0, 1, 0}, pickUpImmediately);
    _items.push_back(view);
    const auto entity = New<MiniMapDropItemEntity>(*view);
    // Joining the list is enough for a full map opened later, but the maps that already exist have
    // taken their markers and need this one added separately.
    _miniMapEntities.push_back(entity);
    if (_fullMiniMapUI) _fullMiniMapUI->AddEntity(*entity);
    if (_miniMapUI) _miniMapUI->AddEntity(*entity);
}

// Sounds only if running away made the party drop loot. Load requested the clip under the same
// address, so it is fetched here without waiting.
void EncounterView::OnRunAway(const CoreParams&, const CurrentEncounterHandlerArgs& args) {
    if (args.RunAwayDrop)
        AudioSourcePool::Instance().Play(AssetManager::GetAsset<AudioClip>(RunAwayLootSfx), 1, 0);
}

void EncounterView::OnHeroDie(const CoreParams&) {
    // One death isn't a defeat: nothing more happens while any hero of the current party lives.
    if (_heroParty->CurrentParty().CheckIsAnybodyAlive()) return;
    // Stored in the preferences, so the flag outlasts this view.
    Preferences::SetInt(HeroPartyView::PartyIsDead, 1);
    // Read before DropItems, which acts on the same encounter's items, so the defeat window lists
    // what had been picked up until then.
    std::vector<Ref<IReward>> rewards = PickedRewards();
    TheCurrentEncounter().DropItems();
    // The rewards are copied into the handler, as the window opens two seconds later. The timer is
    // bound to this view, which is why the handler can hold a bare this.
    TimerUtil::Create(
        Loops::Timer, 2, [this, rewards](ITimer&) { CreateDefeatUI(rewards); }, true, false)
        ->Bind(this);
}

void EncounterView::CreateDefeatUI(std::vector<Ref<IReward>> rewards) {
    _defeatUI = New<DefeatWindowUI>(std::move(rewards));
    UIManager::Instance().CreateWindow(_defeatUI, /*hidePrevWindow=*/true);
}

// Goes from what depends on others to what is depended on: markers and windows, then objects,
// enemies, party and drops, then the rooms and the root. The asset counters are reset only after
// the views built from those assets are dropped. The map, button and culling members are set
// during creation, so they are checked for null in case the view is dropped before that.
void EncounterView::OnDrop() {
    _flyingTextManager->Drop();
    UIManager& ui = UIManager::Instance();
    // The markers let go while the views and scene objects they stand for still exist.
    for (const Ref<MiniMapEntityBase>& entity : _miniMapEntities) entity->Drop();
    if (_miniMapUI && _miniMapUI->Alive())
        ui.CloseMainScreenUIObject(WorldScreenTypes::MiniMap, /*immediately=*/true);
    // The section may have closed what its canvas held already.
    if (_fullMiniMapUI && _fullMiniMapUI->Alive())
        ui.CloseUiObject(_fullMiniMapUI.Get(), /*immediately=*/true);
    if (_runAwayButton) ui.CloseMainScreenUIObject(WorldScreenTypes::RunAwayButton);
    _miniMapEntities.clear();
    if (_miniMapSharedSource) {
        // Saved synchronously, because the source is dropped right after it.
        _miniMapSharedSource->Save(/*async=*/false);
        _miniMapSharedSource->Drop();
    }
    if (_shadowCasterCulling) _shadowCasterCulling->Drop();
    for (auto& [object, view] : _destructibleObjects) view->Drop();
    _destructibleObjects.Clear();
    for (auto& [model, view] : _worldLevelData->Enemies) view->Drop();
    // The level data is shared and can outlive this view, so the dropped enemy views must not stay
    // in it.
    _worldLevelData->Enemies.Clear();
    _heroParty->Drop();
    for (const Ref<DropItemView>& item : _items) item->Drop();
    _items.clear();
    for (auto& [room, view] : _rooms) view->Drop();
    _rooms.Clear();
    _teleports.Clear();
    _root->Destroy();
    // Covers just the addresses Load recorded; clearing the list afterwards means they aren't
    // reset a second time.
    for (const std::string& address : _loadedAssets) AssetManager::ResetReferenceCounterForAsset(address);
    _loadedAssets.clear();
    if (_dropIconPages) _dropIconPages->Release();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::WorldEncounter
