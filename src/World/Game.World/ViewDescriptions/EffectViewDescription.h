#pragma once

#include "Base/Color.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The way of moving that an effect grants.
enum class EffectIconTypes {
    None = 0,
    HeroLanding = 1,
    ClimbingWall = 2,
    DoubleJump = 4,
    Soaring = 8,
    AirDash = 16
};
SALTWAKE_ENUM_NAMES(EffectIconTypes, None, HeroLanding, ClimbingWall, DoubleJump, Soaring, AirDash)

/// How an effect shows on a character and reads in a list. Most effects have no entry, and show nothing.
struct EffectViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;
    /// For those who read further keys.
    using ViewDescription::Node;

    /// With its placeholders filled from the game data.
    std::string Text() const;

    const LocalizedText Name = ReadText("nameId");
    const std::string Icon = Node().GetString("icon");
    const std::string Tag = Node().GetString("tag");
    const float ShakeIntensity = Node().GetFloat("shakeIntensity");
    const float ShakeTime = Node().GetFloat("shakeTime");
    const float ShakeFrequency = Node().GetFloat("shakeFrequency");
    /// One is chosen at random each time.
    const std::vector<std::string> Prefabs = Node().GetStringArray("prefabs");
    /// The template of the icon on the character's effect panel.
    const std::string Status = Node().GetString("status");
    /// In seconds; 0 for no blink.
    const float BlinkTime = Node().GetFloat("blinkTime");
    const Color BlinkColor = BlinkTime > 0 ? ReadBlinkColor() : Color::Clear();
    /// The radius of the area that a skill draws.
    const float Range = Node().GetFloat("range");
    const int Rarity = Node().GetInt("rarity");
    const EffectIconTypes IconType = ReadIconType();

private:
    Color ReadBlinkColor() const;
    EffectIconTypes ReadIconType() const;

    const LocalizedText _text = ReadText("textId");
};

} // namespace Saltwake::World
