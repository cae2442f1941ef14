/*
 * Checks room views built from the encounter at the "tutorial" map point, and how gates and
 * teleports react to the party. The fixture enters that map point, preloads the room prefabs and
 * offers Build, which makes a view under a shared root and keeps it until TearDown. The room tests
 * then find scene objects by path and compare them with the room model and the save data. The
 * gate, culling and teleport tests place objects or boxes of their own instead.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "World/Game.WorldEncounter/Rooms/RoomComponents.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldEncounter {
namespace {

/// The rooms of the tutorial's encounter, built one by one in an empty level.
class Rooms : public WorldTest {
protected:
    void SetUp() override {
        // SetUp runs before each test, but the component types may already be registered by an
        // earlier one; finding GateComponent skips a second registration.
        if (!FindComponentType("GateComponent")) RegisterEncounterComponents();
        StartPlayer();
        StartLevel();
        ViewBag::Bind<RoomDescription, RoomViewDescription>();
        Player& player = GetPlayer();
        Player::GetCurrentMapPoint(player).Enter(
            player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["tutorial"]);
        // Read after Enter, since the current encounter depends on the map point just entered. The
        // preloading below and the tests' rooms all come from it.
        _encounter = player.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current();
        for (const auto& room : _encounter->Rooms())
            Preload(ViewBag::Get<RoomViewDescription>(room->Description).Prefab);
        _root = SceneObject::Create("Root");
    }
    // The views go before the root they were built under, and the level is left last.
    void TearDown() override {
        for (const Ref<RoomView>& view : _views) view->Drop();
        _root->Destroy();
        LeaveLevel();
    }

    // The reference is to the view itself, not to the vector's slot, so it stays valid while later
    // builds grow _views. A room may be built several times in one test; all its views live until
    // TearDown.
    RoomView& Build(EncounterRoom& room) {
        return *_views.emplace_back(New<RoomView>(room, *_encounter, *_root));
    }
    std::string Key() const { return std::to_string(_encounter->Hash()); }
    // Gives the index of the first active child, or -1 when none is active, so a result of 0 or
    // more proves that a variant is shown.
    static int ActiveVariant(RoomView& view) {
        SceneObject& variants = Deref(view.GetSceneObject().Find("Common/Variants"));
        for (int i = 0; i < variants.ChildCount(); ++i)
            if (variants.Child(i).IsActive()) return i;
        return -1;
    }

    Ref<Encounter> _encounter;
    Ref<SceneObject> _root;
    std::vector<Ref<RoomView>> _views;
};

TEST_F(Rooms, ARoomKeepsItsLookAndDrawsAnewWhenTheStoredOneIsNoLongerThere) {
    EncounterRoom& room = *_encounter->Rooms().front();
    const std::string key = RoomView::VariantKey(room);
    const int first = ActiveVariant(Build(room));
    ASSERT_GE(first, 0);
    EXPECT_EQ(SaveDataService::ReadKey(RoomView::SaveArea, Key(), key), std::to_string(first));
    EXPECT_EQ(ActiveVariant(Build(room)), first);

    // Each value overwrites the stored draw before a new view is built. "7" and "-1" lie outside
    // the two variants and "two" is no number, so the view must draw 0 or 1 and also write that
    // draw back.
    for (const char* damaged : {"7", "-1", "two", ""}) {
        SaveDataService::CreateKey(RoomView::SaveArea, Key(), key, damaged);
        const int drawn = ActiveVariant(Build(room));
        EXPECT_TRUE(drawn == 0 || drawn == 1) << damaged;
        EXPECT_EQ(SaveDataService::ReadKey(RoomView::SaveArea, Key(), key), std::to_string(drawn)) << damaged;
    }
}

TEST_F(Rooms, UsedDoorsOpenWithAnEntranceAndTheOthersStayShut) {
    for (const auto& room : _encounter->Rooms()) {
        RoomView& view = Build(*room);
        size_t used = 0;
        for (const auto& [side, doors] : room->Description.Doors) {
            for (size_t i = 0; i < doors.size(); ++i) {
                // The names run parallel to the model's doors: names[i] is the scene object for
                // doors[i] of the same side.
                const auto& names = *ViewBag::Get<RoomViewDescription>(room->Description).Doors.Find(side);
                SceneObject& door = Deref(view.GetSceneObject().Find("Doors/" + names[i]));
                const bool open = view.IsUsedDoor(doors[i].X, doors[i].Y);
                used += open;
                EXPECT_EQ(Deref(door.Find("Open")).IsActive(), open);
                EXPECT_EQ(Deref(door.Find("Close")).IsActive(), !open);
                EXPECT_EQ(door.Find("Open/Entrance") != nullptr, open);
            }
        }
        EXPECT_EQ(view.GateComponents.size(), used);
        // Also catches a used door that matches no door of the description: it would never be
        // counted above, and the sum would fall short.
        EXPECT_EQ(used, room->UsedDoors.size());
    }
}

TEST_F(Rooms, AnEntranceInAFloorDoorIsCentredOnItAndAsWideAsTheDoor) {
    EncounterRoom& room = *_encounter->Rooms().front();
    RoomView& view = Build(room);
    const Ref<SceneObject> open = SceneObject::Create("Open", &view.GetSceneObject());
    const Vector3 origin = view.GetSceneObject().Position();
    // The door starts at x = 10 and is 3 wide, so its centre is 10 + 3 / 2 = 11.5; half a unit
    // above y = -4 gives -3.5. The room's own position is subtracted so that the numbers hold
    // wherever it stands.
    view.CreateEntranceCollider("up", 10, -4, 3, *open);
    const SceneObject& entrance = Deref(open->Find("Entrance"));
    EXPECT_EQ(entrance.Position() - origin, Vector3(11.5f, -3.5f, 0));
    EXPECT_EQ(entrance.LocalScale(), Vector3(3, 1, 1));
}

TEST_F(Rooms, AGateTellsOfItsRoomOnlyWhenItAloneTouchesTheParty) {
    StartParty(Spot("Start"));
    const Vector3 feet = HeroView().View()->Position();
    std::vector<EncounterRoom*> entered;
    // Makes a gate 1 wide and 3 high, dx to the side of the party's feet, that records the room it
    // reports.
    auto gate = [&](EncounterRoom& room, float dx) {
        const Ref<SceneObject> object = SceneObject::Create("Entrance");
        object->AddComponent<BoxCollider>().SetSize({1, 3});
        auto& component = object->AddComponent<GateComponent>();
        component.SetRoom(room);
        component.Entered.Add([&](EncounterRoom& into) { entered.push_back(&into); });
        object->SetPosition(feet + Vector3{dx, 1, 0});
        return object;
    };
    EncounterRoom& first = *_encounter->Rooms()[0];
    EncounterRoom& second = *_encounter->Rooms()[1];
    const Ref<SceneObject> a = gate(first, 0);
    // Two boxes 1 wide and 0.2 apart both cover the party, so neither gate may report its room.
    const Ref<SceneObject> b = gate(second, 0.2f);
    Step(3);
    EXPECT_TRUE(entered.empty()) << "a doorway where two entrances overlap changes nothing";
    a->Destroy();
    Step(3);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), &second);
    // The gates are not under _root, so TearDown would not destroy them, and their handlers refer
    // to the local list.
    b->Destroy();
}

TEST_F(Rooms, CullingCountsOnlyAStrictOverlap) {
    const Bounds a = Bounds::FromCorner({0, 0}, {2, 2});
    EXPECT_TRUE(Overlaps(a, Bounds::FromCorner({1, 1}, {2, 2})));
    // This box begins at x = 2, exactly where the first ends; a shared edge is no overlap. The
    // next one does the same along y.
    EXPECT_FALSE(Overlaps(a, Bounds::FromCorner({2, 0}, {2, 2})));
    EXPECT_FALSE(Overlaps(a, Bounds::FromCorner({0, 2}, {2, 2})));
}

TEST_F(Rooms, ALockedOrUnpairedTeleportOffersNoButton) {
    const Ref<SceneObject> a = SceneObject::Create("A");
    auto& teleport = a->AddComponent<EncounterTeleportInteractiveObject>();
    EXPECT_EQ(teleport.CreateButton(), nullptr) << "nothing pairs with it";
    const Ref<SceneObject> b = SceneObject::Create("B");
    auto& partner = b->AddComponent<EncounterTeleportInteractiveObject>();
    partner.Room = _encounter->Rooms().back();
    // With a partner that has a room, and with a party, the button appears; locking then is the
    // one change that takes it away.
    teleport.ConnectedTeleport = &partner;
    teleport.HeroParty = &StartParty(Spot("Start"));
    EXPECT_NE(teleport.CreateButton(), nullptr);
    teleport.SetLocked(true);
    EXPECT_EQ(teleport.CreateButton(), nullptr);
    a->Destroy();
    b->Destroy();
}

} // namespace
} // namespace Saltwake::WorldEncounter
