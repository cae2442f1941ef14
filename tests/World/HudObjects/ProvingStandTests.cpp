/*
 * Walks the hero past the objects of a proving stand and uses the buttons that the interactive row
 * offers beside them. `Approach` does the walking and hands back the first button in the row, and
 * the test taps it and looks for the effect in the scene, in an event or in the player's model.
 * The workbench window is replaced by a handler that notes its parameter in `Opened`, so no real
 * window is needed. The steps share one hero and one player, so their order matters.
 */
#include "Engine/UI/Text.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "World/Game.World/InteractiveObjects/BuildingDoorInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

namespace Saltwake::World {
namespace {

/// The stand of the proving level, walked from west to east.
struct ProvingStand : HudObjectsTest {
    // The row can be opened only once the HUD runs. The handler captures `this`, which ties its
    // registration to the life of the fixture.
    ProvingStand() {
        StartHud();
        Row = Open<InteractiveObjectsUI>();
        WorldWindows::Register(UiWindowType::CraftWindowUI,
                               [this](const std::string& param) { Opened.push_back(param); });
    }
    // Takes the handler away before `Opened` is gone, since it would otherwise write into a
    // destroyed fixture.
    ~ProvingStand() override { WorldWindows::Unregister(UiWindowType::CraftWindowUI); }

    SceneObject& Object(std::string_view name) const {
        return Deref(Scenes::Active().Find("HudObjects")->Find(name));
    }

    /// Walks up to the object and gives its button.
    SceneObject* Approach(std::string_view name) {
        SceneObject& object = Object(name);
        // One unit east of the object is near enough to be offered its button, and the three
        // frames let the row catch up.
        MoveHero(object.Position() + Vector3(1, 0, 0));
        Step(3);
        // Returns in its first pass. An empty container falls through to `nullptr`, which is how a
        // caller learns that nothing is offered.
        for (const Ref<SceneObject>& button : Row->GetSceneObject().Find("Container")->Children())
            return button.Get();
        return nullptr;
    }

    Ref<InteractiveObjectsUI> Row;
    std::vector<std::string> Opened;
};

TEST_F(ProvingStand, EveryObjectButTheBoardOffersItsButtonAndActs) {
    // Ten units west of the door the row must be empty, so a button found later comes from walking
    // up.
    MoveHero(Object("Door").Position() + Vector3(-10, 0, 0));
    Step(2);
    EXPECT_EQ(Row->ButtonCount(), 0u);

    SceneObject* door = Approach("Door");
    ASSERT_NE(door, nullptr);
    Tap(*door);
    StepSeconds(0.4f);
    EXPECT_TRUE(Object("Door").Find("Inside")->IsActive()) << "the door leads inside";

    bool steppedThrough = false;
    GEvent::Attach(PortalInteractiveObjectButtonUI::Clicked, [&] { steppedThrough = true; });
    SceneObject* portal = Approach("Portal");
    ASSERT_NE(portal, nullptr);
    Tap(*portal);
    EXPECT_TRUE(steppedThrough);
    GEvent::DetachCategory(PortalInteractiveObjectButtonUI::Clicked);

    SceneObject* workbench = Approach("Workbench");
    ASSERT_NE(workbench, nullptr);
    EXPECT_EQ(Deref(workbench->Find("Plate/Name")->GetComponent<Text>()).GetText(), "Forge");
    Tap(*workbench);
    // Comparing the whole list also proves that the window was asked for once, and that neither
    // door nor portal asked for it.
    EXPECT_EQ(Opened, std::vector<std::string>{"workbenches.forge"});

    auto& captain = Deref(Object("Captain").GetComponent<QuestMarkerInteractiveObject>());
    SceneObject* quest = Approach("Captain");
    ASSERT_NE(quest, nullptr);
    StepSeconds(0.4f);
    EXPECT_EQ(captain.State(), MarkerInteractiveObject::Completed) << "the captain waits for the first quest";
    Screenshot("Hud/ProvingStand_Captain", Vector2(Object("Captain").Position()) + Vector2(0, 2.5f));
    // The button is fetched anew, because frames have passed since the first approach and the row
    // may hold another one by now.
    quest = Approach("Captain");
    ASSERT_NE(quest, nullptr);
    Tap(*quest);
    EXPECT_TRUE(captain.GetTrigger().Completed());

    EXPECT_NE(Approach("Jetty"), nullptr) << "the boat waits while the ship lies still";
    // An empty row here also shows that the jetty's button went away when the hero left it.
    EXPECT_EQ(Approach("Board"), nullptr) << "a board has no button";

    MapPoint& driftwood = GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["driftwood"];
    GetPlayer().GetChild<Traveling>(BlEntityId::Traveling).SetPosition(driftwood.X(), driftwood.Y());
    SceneObject* gate = Approach("Gate");
    ASSERT_NE(gate, nullptr);
    // Listens from before the tap, so errors raised while entering are caught too.
    LogCapture log;
    Tap(*gate);
    StepSeconds(1);
    // The test has no play sections to switch between.
    for (const std::string& error : log.TakeErrors())
        EXPECT_NE(error.find("The section Start is not running"), std::string::npos) << error;
    const MapPoint* current = GetPlayer().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    EXPECT_EQ(Deref(current).Description().Key(), "driftwood") << "the gate enters its place";
}

} // namespace
} // namespace Saltwake::World
