#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"

namespace Saltwake::Game {

enum class PointOfInterest {
    None,
    QuestBoard,
    ZakZak,
    Forge,
    MagicShop,
    Enchantment,
    HuntShop,
    JewelryShop,
    Shipyard,
    Market,
    Trainer
};
SALTWAKE_ENUM_NAMES(PointOfInterest, None, QuestBoard, ZakZak, Forge, MagicShop, Enchantment, HuntShop,
                    JewelryShop, Shipyard, Market, Trainer)

/// An entry of "^map-points": a place as the chart shows it, and the scene behind it.
struct MapPointViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    // The keys of what the chart says may be met there. Empty for a difficulty that is not listed.
    std::vector<std::string> GetLocationPossibleEnemies(std::string_view locationKey, int difficulty) const;
    std::vector<std::string> GetLocationPossibleItems(std::string_view locationKey, int difficulty) const;
    std::vector<std::string> GetEncounterPossibleEnemies(std::string_view encounterKey, int difficulty) const;
    std::vector<std::string> GetEncounterPossibleItems(std::string_view encounterKey, int difficulty) const;

    /// The keys of the comics that may play on arrival.
    const std::vector<std::string> Comics = Node().GetStringArray("comics");
    /// The template that stands behind the ship while it lies here.
    const std::string MapBackgroundPrefab = Node().GetString("mapBackgroundPrefab");
    /// The template on the chart.
    const std::string MapPrefab = Node().GetString("mapPrefab");
    /// The scene that is played.
    const std::string Prefab = Node().GetString("prefab");
    /// The object of the next place's scene at which the party appears when it comes from here.
    const std::string ExitPoint = Node().GetString("exitPoint");
    const LocalizedText Name = ReadText("nameId");
    /// Optional only in that it may have no id.
    const LocalizedText Info{Node().GetString("infoId"), Node().GetString("infoId").empty()};
    const std::string FactionPath = Node().GetString("faction");
    /// The encounter that belongs to a town; may be empty.
    const std::string EncounterMapPointPath = Node().GetString("encounterPath");
    const std::string BackImage = Node().GetString("backImage");
    const std::string BackImageDungeon = Node().GetString("backImageDungeon");
    const std::vector<PointOfInterest> PointsOfInterest = ReadEnums<PointOfInterest>("pointsOfInterest");
    /// The chart puts no quest marks on the point.
    const bool DisableTrackingOnMap = Node().GetBool("disableTrackingOnMap");
    const std::string Icon = Node().GetString("icon");

private:
    RawNode Forecast(std::string_view collection, std::string_view key, int difficulty) const;
};

} // namespace Saltwake::Game
