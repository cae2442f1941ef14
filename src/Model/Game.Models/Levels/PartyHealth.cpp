/*
 * Converts a party's health and mana to and from a flat list with two numbers per slot.
 */
#include "Model/Game.Models/Levels/PartyHealth.h"

#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/HeroParty.h"

namespace Saltwake::Models {

std::vector<int> PartyHealth::Read(const HeroParty& party) {
    std::vector<int> data;
    for (const Link<Hero>& hero : party.Characters()) {
        data.push_back(hero ? hero->Health() : 0);
        data.push_back(hero ? hero->Mana() : 0);
    }
    return data;
}

void PartyHealth::Apply(const HeroParty& party, const std::vector<int>& data) {
    const auto& heroes = party.Characters();
    // Five numbers cover 5 / 2 = 2 slots, so any hero from slot 2 on makes this throw before a
    // value is set.
    for (size_t slot = data.size() / 2; slot < heroes.size(); ++slot) {
        if (heroes[slot]) throw ArgumentError("The party's health is reported for too few slots");
    }
    for (size_t slot = 0; slot < heroes.size(); ++slot) {
        if (!heroes[slot]) continue;
        // Slot 1 reads its health from index 2 and its mana from index 3.
        heroes[slot]->SetHealth(data[2 * slot]);
        heroes[slot]->SetMana(data[2 * slot + 1]);
    }
}

} // namespace Saltwake::Models
