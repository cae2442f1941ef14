/*
 * Builds the fixed game data of heroes and their grades. The constructors and field initializers
 * read plain values from the node, while `Initialize` makes what comes from a factory or forms a
 * child source, so requirement, price and grades are there only after it has run.
 */
#include "Model/Game.Models/Heroes/HeroDescription.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

namespace {

// Repeated names leave one hash. Whoever looks a state up must hash its name with the same
// function.
std::unordered_set<int> HashesOf(const std::vector<std::string>& names) {
    std::unordered_set<int> hashes;
    for (const std::string& name : names) hashes.insert(Strings::StableHash(name));
    return hashes;
}

} // namespace

void GradesDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

HeroDescription::HeroDescription(const RawNode& node, IContext& context)
    : ICharacterDescription(node, context, Factions::Hero, "criticalPower"),
      AvailableStates(HashesOf(node.GetStringArray("states"))) {}

void HeroDescription::Initialize() {
    ICharacterDescription::Initialize();
    Grades = New<GradesDataSource>(Node().GetNode("grades"), GetContext());
    AddChild(Grades);
}

} // namespace Saltwake::Models
