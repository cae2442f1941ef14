#include "tests/Play/Whole/WholeGame.h"

#include "Base/TypeName.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Render/GpuName.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"
#include "World/Game.World/UI/Character/ComicsWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldShip/Chart/ShipMapMode.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"
#include "World/Game.WorldShip/ShipView.h"
#include "World/Game.WorldShip/WorldShipSection.h"
#include "tests/Play/Support/ChartDrag.h"
#include "tests/Play/Support/HeldKey.h"

#include <fmt/ranges.h>

namespace Saltwake::Play {
namespace {

constexpr std::string_view Windows[] = {
    // The HUD and its main menu.
    "MainMenuUI",
    "CharacterWindowUI",
    "InventoryWindowUI",
    "QuestsWindowUI",
    "ShopWindowUI",
    "CreatePartyWindowUI",
    "ComicsWindowUI",
    "SettingsWindowUI",
    "FullMiniMapUI",
    "HealthBarEffectsPanelUI",
    // The places' objects.
    "CraftWindowUI",
    "QuestBoardWindowUI",
    "EnchantmentWindowUI",
    "ShipyardWindowUI",
    "DungeonEntranceWindowUI",
    // The deck: its rooms, the boiler, the cabin, the deck editor and the chart.
    "ProductionWindowUI",
    "KitchenWindowUI",
    "GardenProductionWindowUI",
    "BoilerWindowUI",
    "CabinWindowUI",
    "ShipBuildingWindowUI",
    "NewBuildingUI",
    "ApplyBuildingOverlayUI",
    "ShipMapWindowUI",
    // The ends of an encounter.
    "RunAwayWindowUI",
    "VictoryWindowUI",
    "DefeatWindowUI",
    // Inside the windows.
    "EquipmentWindowUI",
    "HeroUpgradeOverlayUI",
    "SkillUpgradeOverlayUI",
    "ItemInfoOverlayUI",
    "EnemyInfoOverlayUI",
    "RewardOverlayUI",
    "SharedRewardInfoOverlayUI",
    "SharedPriceInfoOverlayUI",
    "ItemBuyOverlayUI",
    "BoxShopWindowUI",
    "GachaWindowUI",
    "KeyBuyOverlayUI",
    "NewHeroOverlayUI",
    "EnchantmentOverlaySuccessUI",
    "InventoryUseConsumableWindowUI",
    "InventoryDeleteConfirmWindowUI",
    "ApproveOverlayUI",
    "WarningOverlayUI",
    "InfoOverlayUI",
};

} // namespace

const std::span<const std::string_view> EveryWindow{Windows};

void WindowsSeen::Note() {
    const auto note = [&](const std::type_info& type) {
        if (_types.insert(&type).second) _names.insert(TypeName(type));
    };
    UIManager& ui = UIManager::Instance();
    for (const Ref<WindowInfo>& window : ui.Windows()) note(window->Type);
    for (const Ref<IUIObject>& object : ui.UIObjects()) {
        const IUIObject& one = *object;
        note(typeid(one));
    }
}

std::vector<std::string_view> WindowsSeen::Missing() const {
    std::vector<std::string_view> missing;
    for (const std::string_view window : EveryWindow)
        if (!Saw(window)) missing.push_back(window);
    return missing;
}

const std::array<Place, 5> EveryPlace{{{"ship", SectionName::Ship},
                                       {"tutorial", SectionName::Encounter},
                                       {"1", SectionName::Town},
                                       {"driftwood", SectionName::Location},
                                       {"vault", SectionName::WorldDungeon}}};

int GoTo(GameDriver& game, std::string_view mapPoint) {
    Player& player = game.GetPlayer();
    const MapPoint& current = Deref(Player::GetCurrentMapPoint(player).Current());
    if (current.Key() == mapPoint) return 0;
    // Every place is reached from the deck.
    const int aboard =
        mapPoint != "ship" && current.Description().Type != MapPointType::Ship ? GoTo(game, "ship") : 0;
    MapPoint& point = player.GetChild<MapPointCollection>(BlEntityId::MapPoints)[mapPoint];
    // A place of the chart is entered with the ship at its cell; an encounter that no place of the chart
    // holds, as the first one, from wherever she lies.
    const MapPointDescription& described = point.Description();
    if (described.Type != MapPointType::Ship &&
        (described.Type != MapPointType::Encounter || described.CheckMapPosition)) {
        auto& traveling = player.GetChild<Traveling>(BlEntityId::Traveling);
        traveling.SetPosition(point.X(), point.Y());
        // A voyage that the chart began ends there: a ship under way enters no place.
        if (!traveling.IsFinished()) traveling.MovingFinished(point.X(), point.Y());
    }
    EnterMapPointCommand::Create(point);
    const SectionName section = SectionsUtils::MapPointType2SectionName(point.Description().Type);
    TransitionManager::Switch(section);
    game.Step();
    game.WaitForSection(section);
    return aboard + 1;
}

std::string WalkUntilOffered(GameDriver& game, Vector2 at, std::string_view offered, float patience,
                             FunctionRef<bool()> onTheWay) {
    const float x = at.x;
    // A hero that moved less than this in a step of the walk jumps, as over a step or onto a ledge.
    constexpr float Step = 0.2f;
    constexpr float Stalled = 0.1f;
    // A window that is closing goes in a moment, and holds nobody; one that stays this long does.
    constexpr float WindowPatience = 3;
    // A hero that stands this much higher than the object stands on a ledge above it.
    constexpr float Above = 1.5f;
    float droppedAt = -2;
    const auto hero = []() -> const World::CharacterView* {
        const auto level = Locator::Resolve<World::WorldLevelData>();
        const World::CharacterView* one = level ? level->Hero() : nullptr;
        return one && one->View() ? one : nullptr;
    };
    HeldKey held;
    std::optional<float> windowSince;
    std::string missed;
    float lastX = 0;
    for (float time = 0;; time += Step) {
        if (game.IsShown(offered)) break;
        const World::CharacterView* self = hero();
        if (time >= patience)
            missed = fmt::format("out of time, at {:.1f}", self ? self->View()->Position().x : 0.f);
        else if (!self) missed = "the hero is down";
        else if (!SplashComponent::Instance().CanvasDisabled() ||
                 Scenes::FindComponent<SequenceMainComponent>())
            missed = "the curtain or a comic came up";
        if (UIManager::Instance().Windows().empty()) windowSince.reset();
        else if (!windowSince) windowSince = Time::Now();
        else if (Time::Now() - *windowSince > WindowPatience && missed.empty()) {
            std::vector<std::string> windows;
            for (const Ref<WindowInfo>& window : UIManager::Instance().Windows())
                windows.push_back(TypeName(window->Type));
            missed = fmt::format("{} came up", fmt::join(windows, ", "));
        }
        if (!missed.empty()) break;
        // Towards it, and back where it walked past; standing by it, where it offers nothing yet (the ship
        // under way), it waits; but from a ledge above it, out of its reach (the roof over the boat), it
        // drops through the planks.
        const float from = self->View()->Position().x;
        const bool by = std::abs(x - from) < 0.3f;
        if (by && self->View()->Position().y > at.y + Above && time >= droppedAt + 2) {
            droppedAt = time;
            held.Hold("");
            game.DropThroughPlanks();
            continue;
        }
        held.Hold(by ? "" : x > from ? "D" : "A");
        if (time == 0) lastX = from;
        game.Wait(Step);
        if (const World::CharacterView* moved = hero()) {
            const float now = moved->View()->Position().x;
            if (!held.Key().empty() && std::abs(now - lastX) < Stalled) game.PressKey("Space", 0.3f);
            lastX = now;
        }
        // What it did on the way may have let the key go.
        if (onTheWay() && !held.Key().empty()) InputSimulator::KeyDown(held.Key());
    }
    held.Hold("");
    game.Step();
    return missed;
}

World::BoatMapPointInteractiveObject* TheBoat() {
    for (World::BoatMapPointInteractiveObject* boat :
         Scenes::FindComponents<World::BoatMapPointInteractiveObject>())
        if (boat->GetSceneObject().IsActiveInHierarchy()) return boat;
    return nullptr;
}

std::string WalkToTheBoat(GameDriver& game, float patience, FunctionRef<bool()> onTheWay) {
    const World::BoatMapPointInteractiveObject* boat = TheBoat();
    if (!boat) return "no boat here";
    return WalkUntilOffered(game, Vector2(boat->GetSceneObject().Position()), "BoatButton/Button", patience,
                            onTheWay);
}

void OpenTheArchive(GameDriver& game) {
    game.WaitFor("MainMenuButton");
    game.Tap("MainMenuButton");
    game.WaitFor("MainMenu/ArchiveButton");
    game.Tap("MainMenu/ArchiveButton");
    game.WaitFor("ComicsWindow");
    game.Wait(0.5f);
}

void OpenAComicFromTheArchive(GameDriver& game) {
    OpenTheArchive(game);
    const auto cards = Scenes::FindComponents<World::ComicsCardUIView>();
    if (cards.empty()) throw PlayError("The archive shows no comic");
    const UISystem::TapPoint card =
        UISystem::Instance().FindTapPoint(Deref(cards.front()->GetSceneObject().Find("Button")));
    if (!card.Point) throw PlayError("The archive's first card cannot be tapped: " + card.Problem);
    game.TapAt(*card.Point, 1.8f);
    game.WaitUntil("the comic", [] { return Scenes::FindComponent<SequenceMainComponent>() != nullptr; });
}

WorldShip::ShipMapMode* TheChart() {
    auto* section =
        dynamic_cast<WorldShip::WorldShipSection*>(ActiveSections::FindSection(SectionName::Ship));
    WorldShip::ShipView* view = section && section->Initialized() ? section->View() : nullptr;
    if (!view || !UIManager::Instance().CheckWindowExists<WorldShip::ShipMapWindowUI>()) return nullptr;
    return dynamic_cast<WorldShip::ShipMapMode*>(view->CurrentMode());
}

void SetCourse(GameDriver& game, const MapPoint& place, FunctionRef<void()> onTheChart) {
    game.WaitFor("ShipMapButton");
    game.Tap("ShipMapButton");
    game.WaitFor("ShipMapWindow/CloseButton");
    game.Wait(0.3f);
    WorldShip::ShipMapMode* chart = TheChart();
    if (!chart) throw PlayError("The chart's window is up, but not the chart");
    DragChartTo(game, *chart, {place.X(), place.Y()});
    // A place still in the fog has no panel yet: the course is set for the cell under the sight.
    bool known = false;
    for (float waited = 0; waited < 2 && !known; waited += 0.1f) {
        game.Wait(0.1f);
        known = game.IsShown("InfoIsland/Body/GoToButton");
    }
    game.Wait(0.3f);
    onTheChart();
    game.Tap(known ? "InfoIsland/Body/GoToButton" : "ShipMapWindow/GoButton");
    game.Wait(0.3f);
    game.Tap("ShipMapWindow/CloseButton");
    auto& section = static_cast<WorldShip::WorldShipSection&>(ActiveSections::GetSection(SectionName::Ship));
    game.WaitUntil("the deck",
                   [&] { return section.View()->LastModeType() == WorldShip::ShipViewMode::PlayMode; });
}

std::map<std::string, int> LiveObjects() {
    Object::Collect();
    std::map<std::string, int> live = Object::LiveInstances();
    // A handler of the bus that holds no object of its own would leak unseen otherwise.
    live["subscriptions of the event bus"] = int(GEvent::SubscriptionCount());
    // And so would a texture, a buffer or a program of the graphics context that a plain member holds.
    live["objects of the graphics context"] = Engine::GpuName::Alive();
    return live;
}

std::vector<std::string> Growth(const std::map<std::string, int>& before,
                                const std::map<std::string, int>& after) {
    std::vector<std::string> grown;
    for (const auto& [type, count] : after) {
        const auto was = before.find(type);
        const int more = count - (was == before.end() ? 0 : was->second);
        if (more > 0) grown.push_back(fmt::format("{} more {}", more, type));
    }
    return grown;
}

} // namespace Saltwake::Play
