#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

#include "World/Game.World/Texts/PathParser.h"

namespace Saltwake::World {

std::string EffectViewDescription::Text() const {
    // Parsed on each call rather than stored, so the result follows the current language.
    return PathParser::Parse(_text());
}

Color EffectViewDescription::ReadBlinkColor() const {
    const std::vector<float> channels = Node().GetFloatArray("blinkColor");
    // The data gives channels from 0 to 255, so 51 becomes 0.2. Alpha is not read.
    return {At(channels, 0) / 255, At(channels, 1) / 255, At(channels, 2) / 255, 1};
}

EffectIconTypes EffectViewDescription::ReadIconType() const {
    const std::string name = Node().GetString("iconType");
    // An empty name means no icon type and never reaches the parser.
    return name.empty() ? EffectIconTypes::None : ParseEnum<EffectIconTypes>(name, NameMatch::Exact);
}

} // namespace Saltwake::World
