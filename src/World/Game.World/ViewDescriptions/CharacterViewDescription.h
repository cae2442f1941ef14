#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The colour of the splash when a character is hit.
enum class BloodColor {
    Normal = 0,
    Red = 10,
    Orange = 20,
    Yellow = 30,
    Green = 40,
    Blue = 50,
    DeepBlue = 60,
    Violet = 70
};
SALTWAKE_ENUM_NAMES(BloodColor, Normal, Red, Orange, Yellow, Green, Blue, DeepBlue, Violet)

/// How a hero or an enemy looks and moves. Like every view description it is made once by the `ViewBag`
/// and shared; its texts follow the language of the moment.
struct CharacterViewDescription : ViewDescription {
    explicit CharacterViewDescription(const RawNode& node);

    const std::string Portrait = Node().GetString("portrait");
    const std::string PortraitBig = Node().GetString("portraitBig");
    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const std::string Icon = Node().GetString("icon");
    const std::string IconInventory = Node().GetString("iconInventory");
    const std::string IconInventoryInfo = Node().GetString("iconInventoryInfo");
    const std::string MiniMapIcon = Node().GetString("miniMapIcon");
    const std::string Prefab = Node().GetString("prefab");
    /// The figure that windows show.
    const std::string FullBodyPrefab = Node().GetString("fullBodyPrefab");
    const float FullBodyScaleModifier = Node().GetFloat("fullBodyScaleModifier", 1);
    /// Further assets to load with the character.
    const std::vector<std::string> Prefabs = Node().GetStringArray("prefabs");
    const World::BloodColor BloodColor = Node().GetEnum("bloodColor", World::BloodColor::Normal);
    /// An enemy's rank when draw orders are handed out, lowest first.
    const int Order = Node().GetInt("order", 100);

    /// The tuning of a controller state, by the `Strings::StableHash` of its name; empty when there is none.
    const RawNode& GetStateSettings(int hash) const;

private:
    OrderedMap<int, RawNode> _states;
};

} // namespace Saltwake::World
