/*
 * Checks how game data turns into description objects, and how paths, selectors and weighted
 * choices lead to models or descriptions. Entries are built when a data source, lazy collection or
 * path first reaches them. Random picks draw from the fixture's dice stream, whose seed goes up by
 * one with each draw, so the order of calls within a test decides its results.
 */
#include "Model/BLFrameworkV3/Core/SelectPathUtil.h"
#include "tests/Model/BLFrameworkV3/Harbour.h"

namespace Saltwake::BL {
namespace {

using testing::ElementsAre;

class Descriptions : public HarbourTest {
protected:
    BarrelDataSource& Source() { return Context().GetDataSources().GetChild<BarrelDataSource>("barrels"); }
};

TEST_F(Descriptions, NearerEntriesWinAndOnlyObjectsMerge) {
    // The chain runs from c to b to a. For c, the explicit null beats a's x of 1, o merges to p 1
    // from a and q 3 from b, and the array l is replaced whole by [9]. Members keep the place they
    // have in the farthest ancestor, hence x first and limit last.
    Load(R"({"barrels": {"a": {"x": 1, "o": {"p": 1, "q": 2}, "l": [1, 2]},
                         "b": {"::": "a", "o": {"q": 3}, "l": [9]},
                         "c": {"limit": 5, "::": "b", "x": null},
                         "orphan": {"::": "missing", "limit": 6}}})");
    EXPECT_EQ(Source()["c"].Node().RawData().ToText(),
              R"({"x":null,"o":{"p":1,"q":3},"l":[9],"::":"b","limit":5})");
    EXPECT_EQ(Source()["a"].Node().RawData().ToText(), R"({"x":1,"o":{"p":1,"q":2},"l":[1,2]})");
    EXPECT_EQ(Source()["orphan"].Limit, 6);
    EXPECT_EQ(Source()["c"].GetPath(), "barrels.c");
}

TEST_F(Descriptions, AnInheritanceCycleNamesTheCollectionAndTheEntry) {
    Load(R"({"barrels": {"self": {"::": "self"}, "a": {"::": "b"}, "b": {"::": "c"}, "c": {"::": "b"}}})");
    EXPECT_FAILS_WITH(Source()["self"], R"("self" in "barrels")");
    // Following a leads to b, c and b again, so the message names the entry asked for and the one
    // where the loop closes.
    EXPECT_FAILS_WITH(Source()["a"], R"("a" in "barrels" comes back to "b")");
    EXPECT_FALSE(Source().IsCreated("a"));
}

TEST_F(Descriptions, AnEntryIsBuiltWhenReachedAndInitialisedOnce) {
    for (BarrelDescription& description : Source().GetSortedCollection()) {
        // Stopping at the second key in sort order leaves rum and Tar unbuilt, which the child
        // count of 2 shows.
        if (description.Key() == "hidden") break;
    }
    EXPECT_EQ(Source().ChildCount(), 2);
    EXPECT_EQ(&Barrels()["ale"].Description(), &Source()["ale"]);
    EXPECT_EQ(&Barrels()["rum"].Description(), &Source()["rum"]);
    for (BarrelDescription& description : Source().GetSortedCollection())
        EXPECT_EQ(description.Initializations, 1);
}

TEST_F(Descriptions, TheRegistryAlsoHoldsSingleDescriptions) {
    auto& single = Context().AddDataSource<BarrelDescription>("single");
    EXPECT_EQ(&Context().GetDataSources().GetChild<BarrelDescription>("single"), &single);
    EXPECT_THROW(Context().GetDataSources().GetChild("single"), InvalidCastError);
    EXPECT_THROW(Context().GetDataSources().GetChild("missing"), KeyNotFoundError);
}

TEST_F(Descriptions, LazyCollectionsBuildEachElementOnce) {
    const LazyArray<BarrelDescription> array(ParseNode(R"([{"limit": 1}, {"limit": 2}])"), Context());
    // Taken before the walk, so that comparing addresses shows the walk reusing this element.
    const BarrelDescription& second = array[1];
    for (const auto [index, element] : array) EXPECT_EQ(element.Limit, index + 1);
    EXPECT_EQ(&array[1], &second);
    EXPECT_EQ(second.Initializations, 1);
    EXPECT_THROW(array[2], OutOfRangeError);

    const LazyDictionary<BarrelDescription> dictionary(ParseNode(R"({"b": {}, "a": {}})"), Context());
    EXPECT_EQ(dictionary["missing"].Limit, 100);
    std::string keys;
    for (const auto [key, element] : dictionary) keys += key + element.Key();
    EXPECT_EQ(keys, "aabb");
}

TEST(Selectors, StandForTheirKeys) {
    using Keys = std::vector<std::string>;
    const Keys all{"02", "1", "10", "2", "3"};
    // Ranges count numerically and include both ends: 2~10 gives 2, 3, 10 and passes over 02,
    // whose text differs. The bound 2147483647 is the largest int, so a counter stepping past it
    // would overflow. Listed keys come back as written, repeats and unknown names included, while
    // exclusions keep the order of the given keys.
    const std::pair<const char*, Keys> cases[] = {
        {"*", all},
        {"2~10", {"2", "3", "10"}},
        {"3~2147483647", {"3", "10"}},
        {"3~1", {}},
        {"3,1,3,x", {"3", "1", "3", "x"}},
        {"1~2,10", {"1", "2", "10"}},
        {"!2~3,!02", {"1", "10"}},
    };
    for (const auto& [selector, keys] : cases)
        EXPECT_EQ(SelectPathUtil::GetAffectedKeys(selector, all), keys) << selector;
    EXPECT_FAILS_WITH(SelectPathUtil::GetAffectedKeys("!1,2", all), "isn't allowed to mix up");
    EXPECT_THROW(SelectPathUtil::GetAffectedKeys("a~b", all), FormatError);
}

using Paths = HarbourTest;

TEST_F(Paths, SelectorsDrawOnceAmongTheEligible) {
    // With ale sealed and hidden unselectable, rum and Tar remain: 0.13 * 2 rounds down to index
    // 0, rum, and 0.73 * 2 to index 1, Tar.
    Load(GameData, R"({"barrels": {"ale": {"sealed": true}}})");
    // The first draws are 0.13 and 0.73. Models must be available; descriptions need only be selectable.
    EXPECT_EQ(PathUtil::GetModelPath(Context(), "barrels.*", &Dice()).ToString(), "barrels.rum");
    EXPECT_EQ(PathUtil::GetModel<Barrel>(Context(), "barrels.*", &Dice()).Key(), "Tar");
    EXPECT_EQ(PathUtil::GetDescription<BarrelDescription>(Context(), "barrels.ale,hidden", &Dice())->Key(),
              "ale");
    EXPECT_EQ(Dice().GetSeed(), 3);

    // With no candidate left nothing is drawn, so the seed stays at 3. The path comes back empty
    // and the description null, but GetModel throws.
    EXPECT_TRUE(PathUtil::GetModelPath(Context(), "barrels.ale,hidden", &Dice()).IsEmpty());
    EXPECT_FALSE(PathUtil::GetDescription<BarrelDescription>(Context(), "barrels.hidden,hidden", &Dice()));
    EXPECT_THROW(PathUtil::GetModel<Barrel>(Context(), "barrels.ale,hidden", &Dice()), OutOfRangeError);
    EXPECT_EQ(Dice().GetSeed(), 3);
}

TEST_F(Paths, LeadThroughModelsIntoTheirCollections) {
    BarrelCollection& barrels = Barrels();
    barrels["rum"].AddChild(New<BarrelCollection>(RawNode(Json(), "inner"), barrels.Categories(), Context(),
                                                  barrels.GetDataSource()));
    EXPECT_EQ(ModelAt<Barrel>("barrels.rum.inner.ale").GetPath(true), "barrels.rum.inner.ale");
    EXPECT_THROW(PathUtil::GetModelPath(Context(), "barrels.rum.outer.ale"), KeyNotFoundError);
    EXPECT_FAILS_WITH(PathUtil::GetModelPath(Context(), "a.b.c"), "GetParts(string path) a.b.c");
    EXPECT_FAILS_WITH(PathUtil::GetModelPath(Context(), "barrels.*"), "no random stream");
}

TEST_F(Paths, AWeightedChoiceDrawsForThePathAndAgainForItsSelector) {
    // The zero weight drops out and the others are scaled to 2/3 and 1/3. The first draw, 0.13,
    // gives rum, which has no selector to resolve. The second, 0.73, picks the exclusion, and its
    // one eligible key, Tar, costs a third draw.
    const auto choice = ChoiceFactory::Create(ParseNode(R"({"type": "rle", "random": "random.dice",
        "elements": [["barrels.rum", 2], ["barrels.ale", 0], ["barrels.!rum,!ale", 1]]})"),
                                              Context());
    EXPECT_THAT(choice->GetPaths(), ElementsAre(WeightedPath{2.f / 3, "barrels.rum"},
                                                WeightedPath{1.f / 3, "barrels.!rum,!ale"}));
    EXPECT_EQ(choice->GetModel<Barrel>()->Key(), "rum");
    EXPECT_EQ(choice->GetDescription<BarrelDescription>()->Key(), "Tar");
    EXPECT_EQ(Dice().GetSeed(), 3);
}

TEST_F(Paths, ChoicesThatCannotChoose) {
    const auto choice = [&](std::string_view text) {
        return ChoiceFactory::Create(ParseNode(text), Context());
    };
    // Without a type the path member has no effect: the choice yields null and one default path.
    const auto untyped = choice(R"({"path": "barrels.rum"})");
    EXPECT_FALSE(untyped->GetModel<Barrel>());
    EXPECT_FALSE(untyped->GetDescription<BarrelDescription>());
    EXPECT_THAT(untyped->GetPaths(), ElementsAre(WeightedPath()));
    EXPECT_FAILS_WITH(choice(R"({"type": "rle", "random": "random.dice"})")->GetModelPath(),
                      "Nothing is selected");
    EXPECT_THROW(choice(R"({"type": "rle", "elements": [["barrels.rum", 1]]})")->GetModelPath(),
                 NullReferenceError);
    EXPECT_THROW(choice(R"({"type": "rle", "elements": [["barrels.rum", 2.0]]})"), InvalidCastError);
}

} // namespace
} // namespace Saltwake::BL
