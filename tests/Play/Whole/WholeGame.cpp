#include "tests/Play/Whole/WholeGame.h"

#include "Base/TypeName.h"
#include "Engine/Render/GpuName.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"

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
