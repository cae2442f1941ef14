#pragma once

#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Models {
class Effect;
class ICharacter;
} // namespace Saltwake::Models

namespace Saltwake::Engine {
class Sprite;
class SpriteAtlas;
} // namespace Saltwake::Engine

namespace Saltwake::World {

struct EffectViewDescription;

/// The effect icons of the HUD: which effects show, in which order, and how many fit.
namespace HudEffects {

/// An effect with its view; an entry without an effect is the icon for the effects that did not fit.
struct Entry {
    Effect* Effect = nullptr;
    const EffectViewDescription* View = nullptr;
};

/// The view of an effect's description, kept for the process.
const EffectViewDescription& ViewOf(const Models::Effect& effect);
/// Whether the effect shows as an icon at all.
bool HasIcon(const Models::Effect* effect);
/// Whether the effect runs out, so that its icon shows the time left.
bool IsTimed(const Models::Effect& effect);
/// The icon of that name in the atlas; none for an empty name.
Ref<Sprite> IconOf(const SpriteAtlas& atlas, std::string_view name);

/// Adds the character's effects to `into`, in the order of its calculators, the first for each icon only.
/// `take` decides on the effects whose icon is still free.
void Collect(ICharacter& character, std::vector<Entry>& into,
             const std::function<bool(Models::Effect&)>& take);
/// Sorts by the effects' display order; more than `maxInRow` keep `maxInRow - 1` and the icon for more.
void OrderAndCut(std::vector<Entry>& entries, size_t maxInRow);

} // namespace HudEffects

} // namespace Saltwake::World
