#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/FlyingTextUI.h"
#include "World/Game.World/UI/Hud/HealthBarPanelUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Encounter/EncounterGameTest.h"

#include <set>

namespace Saltwake::Play {
namespace {

using namespace WorldEncounter;

/// The first rooms of the tutorial, fought with one thumb on the stick and one on the buttons, the HUD read
/// as the player reads it.
class HudInAFight : public EncounterGameTest {
protected:
    /// From the ship into the encounter, the lessons behind, with a potion and a tonic in the quick slots.
    void EnterWithTwoConsumables() {
        game.WriteSave(GameDriver::Aboard().ToText());
        game.Start();
        Player& player = game.GetPlayer();
        HeroParty& party = Party().Current();
        party.GetSlot(0).EquipItem(Consumable("healthPotion"));
        party.GetSlot(1).EquipItem(Consumable("staminaTonic"));
        EnterMapPointCommand::Create(player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["tutorial"]);
        game.Begin();
    }

    UseItem& Consumable(std::string_view key) {
        return CastTo<UseItem>(
            PathUtil::GetModel<IModel>(game.GetPlayer(), fmt::format("items.{}", key)).GetChild("1"));
    }
    CurrentHeroParty& Party() {
        return game.GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    }
    Models::Hero& Captain() { return Deref(Party().CurrentHero()); }
    WorldLevelData& Level() { return *Locator::Resolve<WorldLevelData>(); }
    FlyingTextManager& Numbers() {
        return Deref(Deref(Scenes::Find("Encounter")).FindComponent<WorldEncounterSection>())
            .View()
            ->GetFlyingTextManager();
    }
    float HeroX() { return HeroPosition().x; }

    std::string TextOf(std::string_view name) {
        return Deref(game.Find(name).GetComponent<Text>()).GetText();
    }
    float FillOf(std::string_view name) { return Deref(game.Find(name).GetComponent<Image>()).FillAmount(); }
    Vector2 Middle(std::string_view name) { return UIRect::Of(game.Find(name)).WorldBounds().Center(); }

    /// A finger on a button, down for a few frames and up again.
    void Press(std::string_view button) {
        const Vector2 at = game.PointOf(button);
        InputSimulator::TouchDown(1, at);
        game.Step(3);
        InputSimulator::TouchUp(1, at);
        game.Step();
    }

    /// A living enemy within a sword's reach.
    Enemy* EnemyAhead() {
        const Vector3 hero = HeroPosition();
        for (const auto& [model, view] : Level().Enemies) {
            if (model->IsDead() || !view->View()) continue;
            const Vector3 at = view->View()->Position();
            if (std::abs(at.x - hero.x) < 1.8f && std::abs(at.y - hero.y) < 1.5f)
                return Cast<Enemy>(model.Get());
        }
        return nullptr;
    }

    /// The texts of the numbers now in flight.
    std::set<std::string> NumbersInFlight() {
        std::set<std::string> shown;
        for (Text* text : Scenes::FindComponents<Text>(false)) {
            if (text->GetSceneObject().Name() == "_Text" && text->GetColor().a > 0)
                shown.insert(text->GetText());
        }
        return shown;
    }

    /// The rows of gains on show, as "name xN".
    std::vector<std::string> GainRows() {
        std::vector<std::string> rows;
        for (const Ref<SceneObject>& row : game.Find("ResourcesContainer").Children()) {
            if (!row->IsActive()) continue;
            rows.push_back(Deref(Deref(row->Find("Plate/Name")).GetComponent<Text>()).GetText() + " " +
                           Deref(Deref(row->Find("Plate/Amount")).GetComponent<Text>()).GetText());
        }
        return rows;
    }
};

TEST_F(HudInAFight, TheHudFollowsTheModelWhileTwoThumbsFight) {
    EnterWithTwoConsumables();
    game.Wait(1);
    Models::Hero& captain = Captain();
    const int manaCost = Deref(EquipmentUtil::FindMagic(captain)).Description().ManaCost;
    EXPECT_EQ(TextOf("HealthBarPanel/Current"), std::to_string(captain.Health()));
    EXPECT_EQ(TextOf("HealthBarPanel/Max"), std::to_string(captain.MaxHealth()));
    EXPECT_FALSE(game.Find("StaminaMeter").Find("Root")->IsActive()) << "hidden while the party is rested";

    // What each hit of the fight says, to be read off the flying numbers.
    std::set<std::string> dealt;
    auto& enemies = game.GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies);
    const BL::EventBinder hits = enemies.Attach(enemies.Categories().Damaged,
                                                [&](const BL::CoreParams&, const CharacterHandlerArgs& args) {
                                                    dealt.insert(std::to_string(args.DamageData.amount));
                                                });
    std::set<std::string> seen;

    // One thumb lands in the stick's corner and pushes the hero along, toward a foe when one is near; the
    // other taps the sword then, and the jump where something stands in the way.
    const Vector2 thumb = Middle("FakeStick");
    InputSimulator::TouchDown(0, thumb);
    game.Step();
    const float start = HeroX();
    float lastX = start, walked = 0;
    Enemy* fallen = nullptr;
    for (float time = 0; time < 90 && !fallen; time += 0.2f) {
        // The test is not about surviving, nor about breath.
        if (captain.Health() < captain.MaxHealth() / 2) captain.ChangeHealth(captain.MaxHealth());
        Enemy* foe = EnemyAhead();
        const float toward = foe ? Level().FindCharacterView(*foe)->View()->Position().x - HeroX() : 1;
        InputSimulator::TouchMove(0, thumb + Vector2{toward < 0 ? -70.f : 70.f, 0});
        if (foe && Party().Stamina() > 25) {
            Press("AttackButton");
            for (int frame = 0; frame < 8; ++frame) {
                game.Step();
                for (const std::string& number : NumbersInFlight()) seen.insert(number);
            }
            if (foe->IsDead()) fallen = foe;
            continue;
        }
        game.Wait(0.2f);
        walked = std::max(walked, HeroX() - start);
        if (!foe && std::abs(HeroX() - lastX) < 0.05f) Press("JumpButton");
        lastX = HeroX();
    }
    InputSimulator::TouchUp(0, thumb);
    hits.Detach();
    EXPECT_GT(walked, 1) << "the stick alone walks the hero";
    ASSERT_TRUE(fallen) << "nobody fell to the sword";
    ASSERT_FALSE(dealt.empty());
    for (const std::string& amount : dealt)
        EXPECT_TRUE(seen.contains(amount)) << "no number flew for " << amount;
    EXPECT_NEAR(FillOf("PowerAttackButton/ManaIcon"),
                std::min(1.f, static_cast<float>(captain.Mana()) / static_cast<float>(manaCost)), 1e-5f)
        << "the gauge follows the mana of the blows";

    // The loot of the fallen is picked up on the way, and told row by row.
    InputSimulator::TouchDown(0, thumb);
    game.Step();
    InputSimulator::TouchMove(0, thumb + Vector2{70, 0});
    game.WaitUntil("the loot's notice", [&] { return !GainRows().empty(); }, 8);
    InputSimulator::TouchUp(0, thumb + Vector2{70, 0});
    for (const std::string& row : GainRows()) EXPECT_THAT(row, testing::MatchesRegex(".+ x[0-9]+"));

    // A slide costs breath: the meter over the hero and the panel's bar show what is left.
    Press("SlideButton");
    game.Wait(0.3f);
    const float stamina = Party().Stamina();
    ASSERT_LT(stamina, CurrentHeroParty::MaxStamina);
    EXPECT_TRUE(game.Find("StaminaMeter").Find("Root")->IsActive());
    EXPECT_NEAR(FillOf("StaminaMeter/Root/Image"), Party().Stamina() / CurrentHeroParty::MaxStamina, 0.02f);
    EXPECT_NEAR(FillOf("HealthBarPanel/Stamina"), Party().Stamina() / CurrentHeroParty::MaxStamina, 0.02f);

    // The tonic: its effect joins the row of icons, and its slot cools down in whole seconds.
    Press("ConsumablesSlots/Slots/Slot2");
    game.Wait(0.3f);
    auto& panel = Deref(UIManager::Instance().GetScreenUIObject<World::HealthBarPanelUI>(
        World::WorldScreenTypes::HealthBarPanel));
    bool tonicShown = false;
    for (const auto& icon : panel.EffectIcons())
        tonicShown |= icon->GetEffect() && icon->GetEffect()->Description().Key() == "staminaTonic";
    EXPECT_TRUE(tonicShown) << "the tonic's effect shows on the panel";
    EXPECT_TRUE(game.Find("ConsumablesSlots/Slots/Slot2/Button/Timer").IsActive());
    const UseItem& tonic = Consumable("staminaTonic");
    EXPECT_EQ(TextOf("ConsumablesSlots/Slots/Slot2/Button/TimerAmount"),
              std::to_string(static_cast<int>((1 - tonic.GetCooldown()) *
                                              static_cast<float>(tonic.Description().CooldownMs / 1000)) +
                             1));
    EXPECT_EQ(TextOf("ConsumablesSlots/Slots/Slot2/Button/Amount"), std::to_string(tonic.GetAmount()));

    // A blow taken: the number flies, the bar and the figures drop; the potion gives some of it back.
    const int before = captain.Health();
    captain.DoHarm({.amount = 35});
    game.Step(2);
    EXPECT_TRUE(NumbersInFlight().contains("35"));
    EXPECT_EQ(TextOf("HealthBarPanel/Current"), std::to_string(before - 35));
    EXPECT_NEAR(FillOf("HealthBarPanel/Health"),
                static_cast<float>(captain.Health()) / static_cast<float>(captain.MaxHealth()), 1e-5f);
    game.Wait(1);
    Press("ConsumablesSlots/Slots/Slot1");
    game.Step(2);
    EXPECT_GT(captain.Health(), before - 35);
    EXPECT_EQ(TextOf("HealthBarPanel/Current"), std::to_string(captain.Health()));
    EXPECT_TRUE(NumbersInFlight().contains(std::to_string(captain.Health() - (before - 35))))
        << "the heal flies in green";
    game.Screenshot("Hud/Fight");
}

/// Short of breath in the thick of it, with a foe on either side: the meter over the hero stands above the
/// foes' health bars and below the badges of the hero's own effects, covering none of them.
TEST_F(HudInAFight, TheStaminaMeterStandsBetweenTheFoesBarsAndTheHerosBadges) {
    EnterWithTwoConsumables();
    game.Wait(1);
    Press("ConsumablesSlots/Slots/Slot2"); // the tonic, whose badge shows over the hero
    std::vector<World::CharacterView*> foes;
    for (const float side : {-1.2f, 1.2f})
        foes.push_back(&SpawnEnemy("deckhand", HeroPosition() + Vector3(side, 0.5f, 0)));
    game.Wait(0.5f);
    for (World::CharacterView* foe : foes) foe->Model().DoHarm({.amount = 1});
    Party().ChangeStamina(-70, false);

    const auto onScreen = [](const SpriteRenderer& sprite) {
        const Camera& camera = Deref(CameraHelper::Find(CameraHelper::Main));
        const Bounds world = sprite.WorldBounds();
        return Bounds{Vector2(camera.WorldToScreen({world.min, 0})),
                      Vector2(camera.WorldToScreen({world.max, 0}))};
    };
    // The meter is sized in the UI's units and the bars in the world's, which the shape of the screen
    // scales apart.
    for (const Vector2Int& screen : {Vector2Int{1280, 720}, Vector2Int{1024, 768}, Vector2Int{2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        game.Resize(screen);
        game.Step(2);
        game.Screenshot(fmt::format("Hud/StaminaBetweenFoes_{}x{}", screen.x, screen.y));
        ASSERT_TRUE(game.Find("StaminaMeter/Root").IsActive());
        const Bounds meter = UIRect::Of(game.Find("StaminaMeter/Root")).WorldBounds();
        const auto clear = [&](const SceneObject& parts, std::string_view what) {
            const std::vector<SpriteRenderer*> sprites = parts.GetComponentsInChildren<SpriteRenderer>();
            EXPECT_FALSE(sprites.empty()) << "no " << what << " on show";
            for (const SpriteRenderer* sprite : sprites)
                EXPECT_FALSE(meter.Overlaps(onScreen(*sprite))) << "the meter covers " << what;
        };
        for (World::CharacterView* foe : foes) {
            ASSERT_LT(std::abs(foe->View()->Position().x - HeroPosition().x), 1.6f)
                << "the foe is not beside the hero";
            clear(Deref(foe->View()->Root->Find("HealthBar")), "a foe's health bar");
        }
        clear(Deref(Hero().View()->EffectsPanelRoot.Get()), "the hero's badge");
    }
}

TEST_F(HudInAFight, TheFightingHudFitsEveryScreenInBothLanguages) {
    EnterWithTwoConsumables();
    game.Wait(1);
    Models::Hero& captain = Captain();
    for (const Vector2Int& screen : {Vector2Int{1280, 720}, Vector2Int{1024, 768}, Vector2Int{2560, 1080}}) {
        game.Resize(screen);
        for (const std::string_view language : {"en", "ru"}) {
            const Ref<IFuture> texts = Locale::LoadLocale(std::string(language))->Run();
            game.WaitUntil("the texts", [&] { return texts->HasEnded(); });
            game.Wait(0.5f);
            // In the middle of it: short of breath, the tonic cooling, a blow taken and the stick held.
            Press("SlideButton");
            if (Consumable("staminaTonic").IsReady()) Press("ConsumablesSlots/Slots/Slot2");
            const Vector2 stick = Middle("FakeStick");
            InputSimulator::TouchDown(0, stick);
            game.Step();
            InputSimulator::TouchMove(0, stick + Vector2{0, 60});
            captain.DoHarm({.amount = 7, .isCritical = true});
            game.Step(6);
            game.Screenshot(fmt::format("Hud/Fight_{}x{}_{}", screen.x, screen.y, language));
            InputSimulator::TouchUp(0, stick + Vector2{0, 60});
            game.Wait(0.5f);
        }
    }
    const Ref<IFuture> english = Locale::LoadLocale("en")->Run();
    game.WaitUntil("the English texts", [&] { return english->HasEnded(); });
}

} // namespace
} // namespace Saltwake::Play
