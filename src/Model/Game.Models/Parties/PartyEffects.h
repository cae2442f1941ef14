#pragma once

namespace Saltwake::Models {

class Effect;
class Hero;
class HeroParty;

/// The sharing of party effects: a permanent effect marked "party" that one hero bears is copied onto the
/// other living heroes of the current party. A copy is an ordinary effect that remembers its parent's key,
/// and is never shared on.
namespace PartyEffects {

void ShareEffectsToEachOther(const HeroParty& party);
/// Every party effect of the hero, to the living heroes who lack a copy.
void ShareEffectsOf(const HeroParty& party, const Hero& hero);
void ShareEffectToOther(const HeroParty& party, Effect& effect);
/// Gives the hero a copy of each party effect of the others.
void ShareEffectsWith(const HeroParty& party, Hero& hero);

/// Destroys the copies of one effect.
void RemoveEffectFromOther(const HeroParty& party, const Effect& effect);
/// Destroys the copies that the hero holds.
void RemoveSharedEffects(const Hero& hero);
/// Destroys every copy that the party's heroes hold.
void RemoveSharedEffectsFromAll(const HeroParty& party);
/// Destroys the copies that a leaving hero gave and got.
void InnerUnset(const HeroParty& party, const Hero& hero);

} // namespace PartyEffects

} // namespace Saltwake::Models
