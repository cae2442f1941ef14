/*
 * Reads an equipment entry's attack clips for each hero and its timed attack events into maps that
 * keep the keys of the data.
 */
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {

EquipItem2HeroAnimationAssets::EquipItem2HeroAnimationAssets(const RawNode& node)
    : Attack1(node.GetString("0")), Attack2(node.GetString("1")), Attack3(node.GetString("2")),
      JumpAttack(node.GetString("j")) {}

AnimationEventDescription::AnimationEventDescription(const RawNode& node)
    : Name(node.GetString("name")), StrValue(node.GetString("str")), FloatValue(node.GetFloat("float")),
      IntValue(node.GetInt("int")), Time(node.GetFloat("t")) {}

// The plain fields are read by their own initialisers before this body runs; only the two maps are
// filled here.
EquipItemViewDescription::EquipItemViewDescription(const RawNode& node) : UseItemViewDescription(node) {
    for (const RawNode& hero : node.GetNode("heroes").GetSortedCollection()) {
        Heroes2Animations.Add(hero.Key(), EquipItem2HeroAnimationAssets(hero));
    }
    for (const RawNode& attack : node.GetNode("events").GetSortedCollection()) {
        // Indexing creates the list, so an attack without events still gets an entry, an empty
        // one.
        std::vector<AnimationEventDescription>& events = AttackTimings[attack.Key()];
        for (const RawNode& event : attack.ToRawNodeArray()) events.emplace_back(event);
    }
}

} // namespace Saltwake::World
