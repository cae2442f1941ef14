/*
 * Builds the game's rooms one after another at the same spot and walks the hero from the anchor to
 * a door and back, for the doors on each side. Going through the anchor keeps the work small: four
 * doors take four round trips instead of six separate pairs. The walker steps the world through
 * callbacks of the fixture and needs the room entered before it can turn cells into positions. A
 * failed walk is reported and the hero put back at the anchor, so the remaining doors are still
 * tried.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"
#include "tests/World/Support/RoomWalker.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::WorldEncounter {
namespace {

using Checker::Cell;
using Checker::RoomWalk;

/// Every room of the game, walked with the keys by the hero that a new player starts with: from the anchor
/// to each door and back again, which joins every pair of doors.
class RoomCrossing : public WorldTest {
protected:
    RoomCrossing() : WorldTest(DisplayMode::Offscreen) {}

    /// High above the proving ground, so that nothing of it is in the way.
    static constexpr Vector3 Origin{0, 400, 0};

    void SetUp() override {
        if (!FindComponentType("GateComponent")) RegisterEncounterComponents();
        StartPlayer();
        StartLevel();
        ViewBag::Bind<RoomDescription, RoomViewDescription>();
    }

    /// The room's template with every door shut, as a room with no neighbour there stands.
    Ref<SceneObject> Build(const RoomDescription& room) {
        const auto& view = ViewBag::Get<RoomViewDescription>(room);
        Ref<SceneObject> built = Place(view.Prefab, Origin);
        // Masks are optional in a room's template, while a listed door must exist with both its
        // "Open" and "Close" children.
        if (SceneObject* masks = built->Find("Masks")) masks->SetActive(false);
        for (const auto& [side, names] : view.Doors) {
            for (const std::string& name : names) {
                SceneObject& door = Deref(built->Find("Doors/" + name));
                Deref(door.Find("Open")).SetActive(false);
                Deref(door.Find("Close")).SetActive(true);
            }
        }
        return built;
    }

    // The walker gets functions instead of the hero itself, because it is built with the fixture,
    // before there is a party. The hero is looked up when a function is called.
    RoomWalker walker{[this](int frames) { Step(frames); }, [this] { return HeroView().View()->Position(); },
                      [this]() -> CharacterControllerBase& { return HeroControl(); }};
};

TEST_F(RoomCrossing, AStartingHeroCrossesEveryRoomBetweenEachPairOfItsDoors) {
    auto& rooms = CastTo<RoomDataSource>(GetPlayer().GetDataSources().GetChild(BlEntityId::Rooms));
    int doorCount = 0;
    int crossed = 0;
    bool partyMade = false;
    for (RoomDescription& room : rooms.GetSortedCollection()) {
        SCOPED_TRACE(room.Key());
        const RoomWalk walk(room.Node());
        walker.Enter(walk, Origin);
        const Ref<SceneObject> built = Build(room);
        Step(2);
        const auto backToTheAnchor = [&] {
            Level().HeroParty->Teleport(walker.FeetAt({0, 0}), nullptr, /*forceCameraPosition=*/true);
            walker.Settle();
        };
        // The party is started once, after the first room stands, so that the hero has a floor to
        // settle on; later rooms teleport the same party.
        if (!partyMade) {
            StartParty(walker.FeetAt({0, 0}));
            partyMade = true;
            walker.Settle();
        } else {
            backToTheAnchor();
        }
        // Ends the whole test, unlike the failures at the doors, since walks from a wrong starting
        // cell would say nothing about the room.
        ASSERT_EQ(walker.Here(), Cell(0, 0)) << "the hero does not stand at the anchor";

        for (const Checker::DoorSide& side : Checker::DoorSides) {
            const auto* doors = room.Doors.Find(side.Name);
            if (!doors) continue;
            for (const RoomDoor& door : *doors) {
                // Counted before the walk, so a door that fails either way leaves crossed behind
                // doorCount.
                ++doorCount;
                const std::string name = fmt::format("{} door at {}, {}", side.Name, door.X, door.Y);
                const auto stuck = [&] {
                    return fmt::format("stuck at {}, {}", walker.Here().first, walker.Here().second);
                };
                if (!walker.Go(Checker::ThresholdOf(side, {door.X, door.Y}))) {
                    Screenshot(fmt::format("RoomCrossing/{}_{}_{}", room.Key(), side.Name, door.Y),
                               Vector2(walker.FeetAt(walker.Here())), 8);
                    // The text from stuck() is made before the teleport below, which would
                    // otherwise replace the cell where the hero stopped with the anchor.
                    ADD_FAILURE() << "cannot get from the anchor to the " << name << ": " << stuck();
                    backToTheAnchor();
                    continue;
                }
                if (!walker.Go({0, 0})) {
                    ADD_FAILURE() << "cannot get back from the " << name << ": " << stuck();
                    backToTheAnchor();
                    continue;
                }
                ++crossed;
            }
        }
        // The next room is placed at the same Origin, so this one has to go first or their walls
        // would overlap.
        built->Destroy();
        Step();
    }
    // Without a lower bound, an empty list of rooms would pass the comparison below as 0 equal to
    // 0.
    EXPECT_GE(doorCount, 40) << "the rooms of both looks";
    EXPECT_EQ(crossed, doorCount);
}

} // namespace
} // namespace Saltwake::WorldEncounter
