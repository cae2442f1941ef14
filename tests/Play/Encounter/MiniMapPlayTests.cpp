/*
 * Drives the small and the full map of an encounter through taps, keys, wheel and touches, then
 * compares what they show with the running encounter and the hero's position. The fog is read back
 * from the mask texture of the source that the view hands out, and the icons are matched to the
 * entities they stand for. One test covers sight, zoom and language, one the fog across a new
 * start, and one travel between portals. Input takes effect over frames, so a step or a wait comes
 * between an action and its check.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/PortalInteractiveObject.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"
#include "World/Game.World/UI/MiniMap/MiniMapUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Encounter/EncounterGameTest.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

using namespace WorldEncounter;

/// The encounter's two maps, as a player sees and uses them.
class MiniMapPlay : public EncounterGameTest {
protected:
    /// How much of the fog has been lifted: the number of cells seen at all.
    int SeenCells() {
        // Reads the mask texture back into a bitmap, so the count is of the fog at this moment. A
        // cell counts as seen with any alpha above zero, however faint.
        const Bitmap mask = Deref(View().GetMiniMapSharedSource()).MaskTexture().Read();
        int seen = 0;
        for (const Pixel& pixel : mask.Pixels()) seen += pixel.a > 0;
        return seen;
    }
};

TEST_F(MiniMapPlay, TheSmallMapFollowsTheHeroAndATapOpensTheFullOne) {
    EnterEncounter("tutorial");
    game.Wait(1);
    UIManager& ui = UIManager::Instance();
    auto* small = ui.GetScreenUIObject<MiniMapUI>(WorldScreenTypes::MiniMap);
    ASSERT_NE(small, nullptr);
    // There is an image for each room of the encounter from the start, including rooms the hero
    // has not yet seen.
    EXPECT_EQ(small->RoomImages().size(), Running().Rooms().size());
    // A first visit has seen only what lies around the hero.
    const int seenAtStart = SeenCells();
    EXPECT_GT(seenAtStart, 0);
    // The bound is twelve full rows of the mask. For a mask 100 cells wide, fewer than 1200 cells
    // may be lifted at the start.
    EXPECT_LT(seenAtStart, Deref(View().GetMiniMapSharedSource()).MaskTexture().Width() * 12);
    game.Screenshot("MiniMap/Small");
    // Ordinary enemies far from the hero are not drawn; they keep their places all the same.
    auto drawn = [](MiniMapEnemyUIEntity& icon) {
        // Looks at whether the image component is enabled, not at the icon's object, because a
        // hidden icon still exists and still has a position to check.
        return Deref(icon.GetSceneObject().Find("Image")).GetComponent<Engine::Image>()->IsEnabled();
    };
    auto inSight = [&](Vector3 at) {
        // Distance is measured flat, with z left out, to match a sight that is a circle on the
        // map.
        return glm::distance(Vector2{at.x, at.y}, Vector2{HeroPosition().x, HeroPosition().y}) < 11.5f;
    };
    int far = 0;
    MiniMapEnemyUIEntity* ordinary = nullptr;
    for (const Ref<MiniMapEnemyUIEntity>& icon :
         small->GetEntitiesUI<MiniMapEnemyEntity, MiniMapEnemyUIEntity>()) {
        const Vector3 at = icon->Entity().Position();
        // Counts the foes out of sight, so that the check after the loop can prove the hidden case
        // was met at all.
        far += inSight(at) ? 0 : 1;
        EXPECT_EQ(drawn(*icon), inSight(at));
        // Icons lie on the map in world units, so the local x is the foe's own x. This is checked
        // for hidden icons too.
        EXPECT_NEAR(icon->GetSceneObject().LocalPosition().x, at.x, 0.01f);
        auto& foe = static_cast<MiniMapEnemyEntity&>(icon->Entity()).Enemy();
        // Keeps the first icon that is not a boss's, to be moved about below.
        if (!ordinary && foe.Model().GetCharacterSubType() != CharacterSubType::Boss) ordinary = icon.Get();
    }
    EXPECT_GT(far, 0);
    // The sight is a circle about the hero: a foe off on the diagonal drops out sooner than one level
    // with the hero.
    ASSERT_NE(ordinary, nullptr);
    CharacterViewMappingBase& foe = *static_cast<MiniMapEnemyEntity&>(ordinary->Entity()).Enemy().View();
    const Vector3 home = foe.Position();
    // Against a sight of 11.5: (9, 9) lies about 12.7 away and is hidden, though neither part
    // exceeds 11.5. The straight offsets of 11 are inside, and 12 is outside.
    for (const auto& [offset, seen] : {std::pair{Vector3{9, 9, 0}, false},
                                       {Vector3{11, 0, 0}, true},
                                       {Vector3{0, -11, 0}, true},
                                       {Vector3{-12, 0, 0}, false}}) {
        // The map catches up with a moved foe on the next frame, so the icon is read after a step.
        foe.SetPosition(HeroPosition() + offset);
        game.Step();
        EXPECT_EQ(drawn(*ordinary), seen) << offset.x << ", " << offset.y;
    }
    // The foe goes back to its place, so that it does not stand next to the hero for the rest of
    // the test.
    foe.SetPosition(home);
    game.Step();

    // The full map does not exist until it is first asked for, so its pointer may be taken only
    // after the tap.
    ASSERT_EQ(View().GetFullMiniMapUI(), nullptr);
    game.Tap("ShowFullMapButton");
    game.WaitFor("FullMiniMap/CloseButton");
    FullMiniMapUI& full = Deref(View().GetFullMiniMapUI());
    EXPECT_FALSE(full.IsPortalMode());
    EXPECT_FALSE(game.IsShown("ShowFullMapButton"));
    // Opened by the map button and not from a portal, the map offers no travel.
    EXPECT_FALSE(game.IsShown("PortalButton"));
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(full.CurrentScale(), full.DefaultScale());
    game.Screenshot("MiniMap/Full");
    // The close button stands beside the title's ribbon, which shows both of its ends.
    EXPECT_FALSE(UIRect::Of(game.Find("FullMiniMap/CloseButton"))
                     .WorldBounds()
                     .Overlaps(UIRect::Of(game.Find("FullMiniMap/Header")).WorldBounds()));

    // The wheel zooms about the pointer, and never past the limits.
    const Vector2 pointer(400, 300);
    InputSimulator::MouseMove(pointer);
    game.Step();
    UIRect& content = UIRect::Of(Deref(full.GetSceneObject().Find("Viewport/Content")));
    // The spot of the map under the pointer, in the content's own coordinates. After the zoom the
    // same screen point must still give the same spot.
    const Vector2 under = content.WorldToLocal(pointer);
    InputSimulator::TurnWheel(1);
    game.Step(2);
    EXPECT_GT(full.CurrentScale(), full.DefaultScale());
    EXPECT_NEAR(glm::distance(content.WorldToLocal(pointer), under), 0, 0.05f) << "the point stays put";
    // More notches than are needed to reach the upper limit, so the scale must stop at exactly 24.
    // The 40 turns back then run into the lower limit of 3.
    for (int notch = 0; notch < 30; ++notch) {
        InputSimulator::TurnWheel(1);
        game.Step();
    }
    EXPECT_FLOAT_EQ(full.CurrentScale(), 24);
    game.Screenshot("MiniMap/FullZoomed");
    for (int notch = 0; notch < 40; ++notch) {
        InputSimulator::TurnWheel(-1);
        game.Step();
    }
    EXPECT_FLOAT_EQ(full.CurrentScale(), 3);

    // Two fingers spread twice as far apart double the scale, about the point between them.
    InputSimulator::TouchDown(1, {540, 360});
    InputSimulator::TouchDown(2, {740, 360});
    game.Step();
    const Vector2 middle = content.WorldToLocal({640, 360});
    // The fingers go from 200 apart (540 to 740) to 400 apart (440 to 840), so the scale goes from
    // 3 to 6. Both pairs have their middle at 640, which is the point that must stay put. Starting
    // from the lower limit leaves room to double.
    InputSimulator::TouchMove(1, {440, 360});
    InputSimulator::TouchMove(2, {840, 360});
    game.Step(2);
    InputSimulator::TouchUp(1, {440, 360});
    InputSimulator::TouchUp(2, {840, 360});
    game.Step();
    EXPECT_FLOAT_EQ(full.CurrentScale(), 6);
    EXPECT_NEAR(glm::distance(content.WorldToLocal({640, 360}), middle), 0, 0.05f);

    // While it is open the hero does not move.
    const Vector3 before = HeroPosition();
    InputSimulator::KeyDown("D");
    game.Wait(0.5f);
    InputSimulator::KeyUp("D");
    // The same key held for the same time moves the hero by more than 0.5 once the map is closed,
    // so the stillness here is the map's doing and not a wall's.
    EXPECT_NEAR(HeroPosition().x, before.x, 0.05f);

    game.Tap("FullMiniMap/CloseButton");
    game.WaitUntilGone("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsShown("ShowFullMapButton"));
    // Closing brings the scale back from 6 to the default, on the same map object.
    EXPECT_FLOAT_EQ(full.CurrentScale(), full.DefaultScale());
    InputSimulator::KeyDown("D");
    game.Wait(0.5f);
    InputSimulator::KeyUp("D");
    EXPECT_GT(HeroPosition().x, before.x + 0.5f);

    // Opened again, it starts as it did, and says the same in Russian.
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    // The locale loads as a future, so the map is opened only once it has ended and the texts are
    // there.
    game.WaitUntil("the Russian texts", [&] { return russian->HasEnded(); });
    game.Tap("ShowFullMapButton");
    game.WaitFor("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(full.CurrentScale(), full.DefaultScale());
    game.ScreenshotOnEveryScreen("MiniMap/FullRussian");
    game.Tap("FullMiniMap/CloseButton");
    game.WaitUntilGone("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    game.Screenshot("MiniMap/SmallRussian");
    // Puts the language back before the test ends, as it was changed through Locale and not
    // through the save.
    const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
    game.WaitUntil("the English texts", [&] { return english->HasEnded(); });
}

TEST_F(MiniMapPlay, AGameQuitInTheMiddleComesBackWithTheMapAsItWasSeen) {
    EnterEncounter("tutorial");
    ASSERT_TRUE(WalkIntoNextRoom());
    // The hash names the encounter, and the saved mask is filed under it as text.
    const int hash = Running().Hash();
    // A room entered for the first time keeps the map at once.
    EXPECT_TRUE(SaveDataService::LoadMask(std::to_string(hash)).has_value());
    ASSERT_TRUE(WalkIntoNextRoom());
    game.Wait(0.5f);
    // Taken before the new start, because the view and its texture belong to the running
    // encounter.
    const Bitmap seen = Deref(View().GetMiniMapSharedSource()).MaskTexture().Read();
    game.Screenshot("MiniMap/BeforeQuit");

    // Starts over without writing a save in between, so the encounter must come back from what the
    // game itself has kept.
    game.Start();
    game.Begin();
    // Another hash would mean another encounter, and comparing the two masks cell by cell would
    // then say nothing.
    ASSERT_EQ(Running().Hash(), hash);
    const Bitmap again = Deref(View().GetMiniMapSharedSource()).MaskTexture().Read();
    ASSERT_EQ(again.Width(), seen.Width());
    ASSERT_EQ(again.Height(), seen.Height());
    int kept = 0;
    int lost = 0;
    for (int y = 0; y < seen.Height(); ++y) {
        for (int x = 0; x < seen.Width(); ++x) {
            // Cells that were dark before the quit are left out, so fog lifted since the return is
            // not counted either way. A seen cell that went from alpha 100 to 120 is kept, and one
            // that fell to 80 is lost.
            if (seen.At(x, y).a == 0) continue;
            (again.At(x, y).a >= seen.At(x, y).a ? kept : lost) += 1;
        }
    }
    // Without this, an empty mask would pass, having nothing to lose.
    EXPECT_GT(kept, 0);
    EXPECT_EQ(lost, 0);
    game.Tap("ShowFullMapButton");
    game.WaitFor("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    game.Screenshot("MiniMap/AfterLoad");
}

TEST_F(MiniMapPlay, APortalOnceReachedIsAPlaceToTravelToFromTheFullMap) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 19.5, "y": 9.5}})").ToText());
    EnterEncounter("smugglers");
    game.Wait(0.5f);
    EncounterView& view = View();
    std::vector<MiniMapPortalEntity*> portals;
    for (const Ref<MiniMapEntityBase>& entity : view.MiniMapEntities())
        if (auto* portal = dynamic_cast<MiniMapPortalEntity*>(entity.Get())) portals.push_back(portal);
    // The mouth of the cave, where the party stands, and the far end of a dead-end branch.
    ASSERT_EQ(portals.size(), 2u);
    // Relies on the order of the view's entities: the mouth's portal comes first. The walk below
    // would fail to activate it if the order changed.
    MiniMapPortalEntity& here = *portals[0];
    MiniMapPortalEntity& far = *portals[1];
    EXPECT_FALSE(here.IsActivated());
    // A few steps into the cave, the hero stands in its first portal.
    InputSimulator::KeyDown("D");
    game.WaitUntil("the first portal", [&] { return here.IsActivated(); }, 5);
    InputSimulator::KeyUp("D");
    game.Wait(0.5f);
    game.Screenshot("MiniMap/PortalInTheCave");
    EXPECT_FALSE(far.IsActivated());

    game.Tap("InteractiveObjects/PortalButton");
    game.WaitFor("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    FullMiniMapUI& full = Deref(view.GetFullMiniMapUI());
    EXPECT_TRUE(full.IsPortalMode());
    // The map remembers which portal it was opened from, the place the party travels from.
    EXPECT_EQ(full.usedPortalInteractiveObject.Get(), here.GetPortalInteractiveObject());
    // This button and the map object are used again after a close and a reopening, so closing must
    // hide them and not destroy them.
    auto* button = game.Find("PortalButton").GetComponentInChildren<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsInteractable());
    // Only the portal where the party stands has been reached, and it leads nowhere.
    game.Tap("PortalEntitiesRoot/ImageButton");
    // The portal the party stands in cannot be chosen, so the travel button stays off.
    EXPECT_EQ(full.SelectedPortal(), nullptr);
    EXPECT_FALSE(button->IsInteractable());
    game.ScreenshotOnEveryScreen("MiniMap/PortalMode");
    game.Tap("FullMiniMap/CloseButton");
    game.WaitUntilGone("FullMiniMap/CloseButton");
    game.Wait(0.5f);

    // The party reaches the far portal, and goes back to the mouth.
    EncounterRoom* farRoom = nullptr;
    // Read before the party is moved, since the current room changes with the teleport and the
    // mouth is needed for the way back.
    EncounterRoom* mouth = Running().CurrentRoom();
    for (const auto& [room, roomView] : view.Rooms())
        if (roomView->FindPortal() && room.Get() != mouth) farRoom = room.Get();
    ASSERT_NE(farRoom, nullptr);
    TeleportParty(view.HeroParty(),
                  Deref(Deref(view.Rooms().Find(Ref<EncounterRoom>(farRoom)))->FindPortal()), *farRoom);
    game.Wait(0.5f);
    EXPECT_TRUE(far.IsActivated());
    // A reached portal is also saved, under the encounter's hash and the portal's own key.
    EXPECT_TRUE(SaveDataService::CheckKey("Encounter", std::to_string(Running().Hash()), far.PortalKey()));
    TeleportParty(view.HeroParty(), Deref(Deref(view.Rooms().Find(Ref<EncounterRoom>(mouth)))->FindPortal()),
                  *mouth);
    game.Wait(0.5f);

    game.Tap("InteractiveObjects/PortalButton");
    game.WaitFor("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    // Finds the icon by the identity of its entity, comparing addresses, as both portals have
    // icons of the same type.
    MiniMapPortalUIEntity* farIcon = nullptr;
    for (const Ref<MiniMapPortalUIEntity>& icon :
         full.GetEntitiesUI<MiniMapPortalEntity, MiniMapPortalUIEntity>())
        if (&icon->Entity() == &far) farIcon = icon.Get();
    ASSERT_NE(farIcon, nullptr);
    // Tapped as a player would, where the icon stands on the screen.
    auto* farButton = farIcon->GetSceneObject().GetComponentInChildren<Button>(true);
    ASSERT_NE(farButton, nullptr);
    // Brings the far portal to the middle of the map, and the steps let the layout settle before a
    // tap point is looked for.
    full.Center(far.Position());
    game.Step(2);
    const UISystem::TapPoint tap = UISystem::Instance().FindTapPoint(farButton->GetSceneObject());
    // No point is given if the icon cannot be tapped, and the failure then prints the reason.
    ASSERT_TRUE(tap.Point) << tap.Problem;
    game.TapAt(*tap.Point);
    EXPECT_EQ(full.SelectedPortal(), farIcon);
    EXPECT_TRUE(button->IsInteractable());
    game.Wait(0.3f);
    game.Screenshot("MiniMap/PortalChosen");
    // The header and the travel button say the same in Russian, the language changed while the map is open.
    const Ref<IFuture> russian = Locale::LoadLocale("ru")->Run();
    game.WaitUntil("the Russian texts", [&] { return russian->HasEnded(); });
    game.Step(2);
    EXPECT_EQ(Deref(game.Find("FullMiniMap/Header").GetComponentInChildren<Engine::Text>()).GetText(),
              "Куда?");
    game.ScreenshotOnEveryScreen("MiniMap/PortalChosenRussian");
    const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
    game.WaitUntil("the English texts", [&] { return english->HasEnded(); });
    game.Tap("PortalButton");
    // Checked straight after the tap, while the sound is still playing. After the waits below it
    // could have ended.
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_level_teleport")) << "the far portal is heard";
    game.WaitUntilGone("FullMiniMap/CloseButton");
    game.Wait(0.5f);
    // Both sides of the travel are checked: the model's current room, and the hero's place in the
    // scene near the portal.
    EXPECT_EQ(Running().CurrentRoom(), farRoom);
    EXPECT_LT(glm::distance(HeroPosition(), far.Position()), 1.5f);
}

} // namespace
} // namespace Saltwake::Play
