/*
 * Writes game entries and their "^" counterparts with gaps between them and expects CheckViews to
 * find the slips.
 */
#include "Checker/Rules.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Checker {
namespace {

using testing::HasSubstr;
using ViewRules = Engine::EngineTest;

TEST_F(ViewRules, FindMissingEntriesTextsAndSlips) {
    // A section with "^" presents the section of the same name. The comic and step 2 of Quamir_1
    // have no counterpart there, while chore has one with two faults: an unknown parent and an
    // unknown text.
    Write("_Data/comp/faults.json", R"({
        "comics": {"sequel": {}},
        "triggers": {"Quamir_1": {"triggers": {"2": {}}}, "errand": {}, "chore": {}},
        "^triggers": {"errand": {"type": "story"}, "chore": {"::": "bored", "type": "Other", "nameId": "Quest_Nameless"}},
        "^simple-resources": {"glod": {}},
        "^game-shops": {"main": {"offers": {"hidden": {"orders": [1]}}}}})");
    ContentCheck check;
    CheckViews(check);
    // A superset is enough here, so further problems caused by the same entries do not fail the
    // test.
    EXPECT_THAT(check.Problems(),
                testing::IsSupersetOf({HasSubstr("^comics.sequel: is missing"),
                                       HasSubstr("^triggers.Quamir_1.triggers.2: is missing"),
                                       HasSubstr("^triggers.errand"), HasSubstr("inherits from \"bored\""),
                                       HasSubstr("Quest_Nameless"), HasSubstr("glod: presents nothing"),
                                       HasSubstr("hidden: needs one of \"orders\"")}));
}

} // namespace
} // namespace Saltwake::Checker
