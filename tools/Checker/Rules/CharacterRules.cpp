/*
 * Checks the curves, heroes and enemies of the composed game data. Curves are taken from the enum,
 * so one that the data lacks is noticed, while heroes and enemies are taken from the data with
 * their inheritance merged. Each fault is reported on its own and the checks go on.
 */
#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Checker/GameData.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/Curves/FuncUtil.h"

namespace Saltwake::Checker {
namespace {

std::string Where(std::string_view collection, std::string_view key) {
    return fmt::format("_Data: {}.{}", collection, key);
}

void CheckCurve(ContentCheck& check, const RawNode& curve) {
    const std::vector<RawNode> points = curve.GetRawNodeArray("points");
    // The start offset is added to the first point: a "startX" of -5 with a first x of 5 gives 0
    // and passes. The test for no points must come first, as there is no `points[0]` then.
    if (points.empty() || curve.GetFloat("startX") + points[0].GetNode(0).ToFloat() != 0) {
        check.Report(Where("funcs", curve.Key()), "a curve must have a point at x = 0, and start there");
    }
}

// `types` must be in lower case, because only the slot's own type is lowered before the
// comparison.
int CountFilledSlots(const RawNode& character, std::initializer_list<std::string_view> types) {
    int count = 0;
    for (const RawNode& slot : character.GetNode("slots").GetSortedCollection()) {
        // A default may stand in the slot itself or in its grade "0". One that first appears in a
        // later grade does not fill the slot.
        const bool isFilled = slot.HasKey("default") || slot.GetNode("grades").GetNode("0").HasKey("default");
        if (isFilled && Contains(types, Strings::ToLower(slot.GetString("slotType")))) ++count;
    }
    return count;
}

void CheckHero(ContentCheck& check, const RawNode& hero) {
    const std::string where = Where("heroes", hero.Key());
    if (CountFilledSlots(hero, {"weapon"}) != 1) check.Report(where, "a hero needs one default weapon");
    if (CountFilledSlots(hero, {"magic"}) != 1) check.Report(where, "a hero needs one default magic item");
    // The magic item is counted here again, so beside the one demanded above, shield, passive and
    // view slots must bring three more.
    if (CountFilledSlots(hero, {"shield", "magic", "passive", "view"}) != 4) {
        check.Report(where, "a hero needs exactly four skills");
    }

    const std::vector<std::string> states = hero.GetStringArray("states");
    // The two answers are equal when the hero has both states or neither, and both cases are
    // wrong.
    if (Contains(states, "MeleeAttack") == Contains(states, "RangeAttack")) {
        check.Report(where, "\"states\" must hold either MeleeAttack or RangeAttack");
    }

    const RawNode grades = hero.GetNode("grades");
    int previousCap = 0;
    // At least grade 0 is checked, even for a hero without grades. Grades are looked up by number,
    // so their keys must run "0", "1", "2" without a gap.
    for (int grade = 0; grade < std::max(grades.NodesCount(), 1); ++grade) {
        const int cap = grades.GetNode(std::to_string(grade)).GetInt("levelCap");
        if (cap <= previousCap)
            check.Report(where, fmt::format("grade {} must raise the \"levelCap\"", grade));
        // Each grade is compared with the one just before it, not with the highest so far: caps of
        // 10, 5 and 8 report grade 1 only. The start at 0 makes grade 0 need a cap above 0.
        previousCap = cap;
    }
}

void CheckEnemy(ContentCheck& check, const RawNode& enemy) {
    const std::string where = Where("enemies", enemy.Key());
    if (enemy.GetInt("health") <= 0) check.Report(where, "an enemy without \"health\" starts dead");
    if (enemy.HasKey("criticalPower"))
        check.Report(where, "an enemy's critical power is spelt \"CriticalPower\"");
}

} // namespace

void CheckCharacters(ContentCheck& check) {
    const GameData data(check);
    for (const Models::FuncsEnum curve : EnumValues<Models::FuncsEnum>()) {
        CheckCurve(check, data.Root().GetNode("funcs").GetNode(EnumName(curve)));
    }
    for (const RawNode& hero : data.Entries("heroes")) CheckHero(check, hero);
    for (const RawNode& enemy : data.Entries("enemies")) CheckEnemy(check, enemy);
}

} // namespace Saltwake::Checker
