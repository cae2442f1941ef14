#pragma once

#include "Model/Game.Models/Library.h"

#include <vector>

namespace Saltwake::Models {

class HeroParty;

/// The party's state as the server is told it: health, then mana, for each slot; zeros for an empty slot.
namespace PartyHealth {

std::vector<int> Read(const HeroParty& party);
/// Throws, and changes nothing, when `data` is too short.
void Apply(const HeroParty& party, const std::vector<int>& data);

} // namespace PartyHealth

} // namespace Saltwake::Models
