/*
 * Checks the life of models: built on first access, saved, reloaded, destroyed and released with
 * their context. Saved text is compared exactly, which shows which entries were built, since an
 * unopened entry keeps its raw state and a built one writes its own. Later tests cover saved links
 * between models, the JSON helpers and the session clock.
 */
#include "Base/Clock.h"
#include "tests/Model/BLFrameworkV3/Harbour.h"

namespace Saltwake::BL {
namespace {

using Models = HarbourTest;

TEST_F(Models, ATreeSavesBackByteForByteWhetherOpenedOrNot) {
    // ale and sailor 2 carry members that their models don't write. The text can therefore come
    // back unchanged only while those two stay unbuilt, even after their neighbours have been
    // opened.
    const std::string saved = R"({"random":{"dice":{"seed":4}},)"
                              R"("barrels":{"ale":{"z":[1.0,null],"a":"?"},"rum":{"amount":3}},)"
                              R"("sailors":{"cook":{"c":{"10":{"name":"Ann"},"2":{"odd":true}},"lid":12}}})";
    Load(GameData, saved);
    EXPECT_EQ(SavedText(), saved);

    EXPECT_EQ(Dice().GetSeed(), 4);
    EXPECT_EQ(Barrels()["rum"].GetAmount(), 3);
    Cooks().Item("10");
    EXPECT_FALSE(Barrels().IsCreated("ale"));
    EXPECT_FALSE(Cooks().IsCreated("2"));
    EXPECT_EQ(SavedText(), saved);
}

TEST_F(Models, RetiredEntriesAndEmptyStatesLeaveTheSave) {
    Load(GameData, R"({"barrels": {"rum": {"amount": 1}, "retired": {"amount": 2}, "ale": {"amount": 0}}})");
    // retired has no description and is dropped at once. The zero amount of ale is still raw text
    // here; the walk below builds ale, which then writes null and disappears as well.
    EXPECT_EQ(Barrels().Serialize().ToText(), R"({"ale":{"amount":0},"rum":{"amount":1}})");

    EXPECT_EQ(KeysOf(Barrels().GetSortedCollection()), "ale hidden rum Tar");
    EXPECT_EQ(Barrels().Serialize().ToText(), R"({"rum":{"amount":1}})");
    EXPECT_FAILS_WITH(Barrels()["retired"], "Key(retired) not found");
}

TEST_F(Models, AnEntryThatIsReachedWhileItIsBuiltEndsWithOneModelAndAnInitialisedDescription) {
    struct Reentrant final : BarrelCollection {
        using BarrelCollection::BarrelCollection;

        Ref<Barrel> Factory(const RawNode& node, BarrelDescription& description) override {
            // Sets Entered before asking for the same key again, so the nested build takes the
            // plain path and recursion ends after one level. The nested model is the one that
            // stays: the outer call must return it instead of its own.
            if (!std::exchange(Entered, true)) Inner = &Item(description.Key());
            return BarrelCollection::Factory(node, description);
        }

        bool Entered = false;
        Ref<Barrel> Inner;
    };
    const auto barrels =
        New<Reentrant>(RawNode(), Barrels().Categories(), Context(), Barrels().GetDataSource());

    Barrel& rum = barrels->Item("rum");
    EXPECT_EQ(&rum, barrels->Inner);
    EXPECT_TRUE(rum.IsInitialized());
    EXPECT_EQ(rum.Description().Initializations, 1);
}

TEST_F(Models, AKindSeesItsNarrowerDescription) {
    struct CaskDescription final : BarrelDescription {
        using BarrelDescription::BarrelDescription;
        const int Age = Node().GetInt("age");
    };
    struct Cask final : ReferentialModelBase<BarrelCategories, CaskDescription, Barrel> {
        using ReferentialModelBase::ReferentialModelBase;
    };
    using Kind = ModelKind<std::string_view, Barrel, BarrelCategories, BarrelDescription>;
    constexpr Kind Kinds[] = {Kind::Of<Barrel, BarrelDescription>("barrel"),
                              Kind::Of<Cask, CaskDescription>("cask")};

    const Kind& kind = Kind::Find(Kinds, std::string("cask"), "no such kind");
    // The description supplies the key oak, since the state node passed below has none. Creating a
    // cask from a plain barrel description fails on the cast.
    const auto description = kind.Describe(ParseNode(R"({"age": 12})", "oak"), Context());
    const auto cask =
        kind.Create(ParseNode(R"({"amount": 2})"), Barrels().Categories(), *description, Context());
    EXPECT_EQ(cask->Key(), "oak");
    EXPECT_EQ(CastTo<Cask>(*cask).Description().Age, 12);
    EXPECT_EQ(cask->GetAmount(), 2);
    EXPECT_THROW(
        Kinds[1].Create(RawNode(), Barrels().Categories(), Barrels()["rum"].Description(), Context()),
        InvalidCastError);
    EXPECT_FAILS_WITH(Kind::Find(Kinds, "keg", "no such kind"), "no such kind");
}

TEST_F(Models, InstanceIdsOnlyGrow) {
    Load(GameData, R"({"sailors": {"cook": {"c": {"7": {}, "3": {}}, "lid": 5}}})");
    EXPECT_TRUE(Cooks().HasKey("3"));
    // The next id exceeds both the saved counter 5 and the highest saved id 7. A key on the
    // supplied node is replaced, and the id of a destroyed sailor isn't given out again.
    EXPECT_EQ(Cooks().AddChild().Key(), "8");
    EXPECT_EQ(Cooks().AddChild(ParseNode(R"({"name": "Bo"})", "ignored")).Key(), "9");
    Cooks()["7"].Destroy();
    Cooks().AddChild();
    EXPECT_FALSE(Cooks().HasKey("7"));
    EXPECT_FAILS_WITH(Cooks()["7"], "Key 7 was not present in the collection");
    EXPECT_EQ(Cooks().Serialize().ToText(), R"({"c":{"3":{},"8":{},"9":{"name":"Bo"},"10":{}},"lid":10})");

    // Ids sort as text, so 10 comes before 3. The walk also reorders the collection itself, as the
    // next saved text shows.
    EXPECT_EQ(KeysOf(Cooks().GetSortedCollection()), "10 3 8 9");
    EXPECT_EQ(Cooks().Serialize().ToText(), R"({"c":{"10":{},"3":{},"8":{},"9":{"name":"Bo"}},"lid":10})");

    // Copying to a vector first allows destruction here, because changing the collection during
    // its walk throws. The counter outlives the sailors, so the id after the reload is 11.
    for (const Ref<Sailor>& cook : Cooks().GetSortedCollection().ToVector()) cook->Destroy();
    EXPECT_EQ(Cooks().Serialize().ToText(), R"({"lid":10})");
    Reload();
    EXPECT_EQ(Cooks().AddChild().Key(), "11");
    EXPECT_FAILS_WITH(Cooks()["4"], "Key 4 was not present in the collection");
}

TEST_F(Models, ChangingInstancesDuringTheirWalkFails) {
    Cooks().AddChild();
    EXPECT_THROW(for (Sailor& cook : Cooks().GetSortedCollection()) cook.Destroy(), InvalidOperationError);
}

TEST_F(Models, ASavedIdMustBeANumber) {
    Load(GameData, R"({"sailors": {"cook": {"c": {"first": {}}}}})");
    // Loading accepts the bad id; the error comes when the collection is first reached.
    EXPECT_THROW(Cooks(), FormatError);
}

TEST_F(Models, DestructionGoesDepthFirstInKeyOrderAndOnlyOnce) {
    const auto shelf = New<CollectionBase<IModel>>("shelf", RawNode(), Context());
    Barrels()["rum"].AddChild(shelf);
    std::string order;
    // Destroys the model again from inside its own notification, which must not notify twice or
    // recurse without end.
    const auto note = [&](IModel& model) {
        order += model.Key() + " ";
        model.Destroy();
    };
    shelf->Destroyed.Add(note);
    for (const char* key : {"b", "a", "c"}) {
        shelf->AddChild(New<ModelBase>(key, RawNode(), Context()));
        shelf->Item(key).Destroyed.Add(note);
    }
    EXPECT_THROW(shelf->AddChild(New<ModelBase>("a", RawNode(), Context())), ArgumentError);
    const auto leaf = New<ModelBase>("leaf", RawNode(), Context());
    // Removing an unknown key passes here but throws once IsCreated has been asked, so the order
    // of these three lines matters.
    leaf->RemoveChild("never there");
    EXPECT_FALSE(leaf->IsCreated("never there"));
    EXPECT_THROW(leaf->RemoveChild("never there"), KeyNotFoundError);
    EXPECT_EQ(shelf->Serialize().ToText(), "{}");
    EXPECT_EQ(shelf->GetPath(false), "barrels.rum.shelf");
    // With true the path leaves out shelf and stops at rum, and once shelf is destroyed it is
    // empty.
    EXPECT_EQ(shelf->GetPath(true), "barrels.rum");

    shelf->Destroy();
    shelf->Destroy();
    EXPECT_EQ(order, "a b c shelf ");
    EXPECT_EQ(shelf->ChildCount(), 0);
    EXPECT_EQ(shelf->GetPath(true), "");
    EXPECT_THROW(Barrels()["rum"].GetChild("shelf"), KeyNotFoundError);
}

TEST_F(Models, TearingTheContextDownFreesEveryCycleAndTellsNobody) {
    Weak<Sailor> first = &Cooks().AddChild();
    Weak<Sailor> second = &Cooks().AddChild();
    first->Mate = second;
    second->Mate = first;
    second->Destroy();
    // The mates link to each other, and the handlers stored in each sailor hold strong references
    // to it, so the sailors outlive this loop. Loading again must break these cycles without
    // raising Destroyed, whose handlers would fail the test.
    for (const Ref<Sailor> sailor : {first, second}) {
        sailor->Attach(sailor->Categories().Shouted, [sailor] {});
        sailor->Destroyed.Add([sailor] { ADD_FAILURE() << sailor->Key(); });
    }
    Object::Collect();
    ASSERT_TRUE(second);

    Load(GameData);
    Object::Collect();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(Models, ATeardownLeavesTheLinksOfOtherContextsAlone) {
    const Link<Sailor> cook = &Cooks().AddChild();
    New<ContextBase>(RawNode(), RawNode(), ContextSession())->Destroy();
    EXPECT_TRUE(cook);
}

TEST_F(Models, SavedLinksLeadBackToTheSameInstances) {
    const std::vector<Link<Sailor>> crew{&ModelAt<SailorInstances>("sailors.mate").AddChild(),
                                         &Cooks().AddChild()};
    // Links are saved as flat pairs of holder and instance key, so both sailors can have the key
    // 1.
    const RawNode keyLinks(SerializeUtil::GetKeyLinks(crew));
    const RawNode pathLinks(SerializeUtil::GetPathLinks(crew));
    EXPECT_EQ(keyLinks.RawData().ToText(), R"(["mate","1","cook","1"])");
    EXPECT_EQ(pathLinks.RawData().ToText(), R"(["sailors.mate","1","sailors.cook","1"])");
    EXPECT_EQ(SerializeUtil::GetKeys(Cooks().GetSortedCollection()).ToText(), R"(["1"])");
    EXPECT_EQ(SerializeUtil::SerializeArray(std::vector{&Barrels()["rum"]}).ToText(), "[null]");

    Reload();
    // Creating the sequence builds no sailor; walking it does.
    const auto byKeys = DeserializeUtil::GetModelsByKeyLinks<Sailor>(keyLinks, "sailors", Context());
    EXPECT_FALSE(Cooks().IsCreated("1"));
    EXPECT_EQ(byKeys.ToVector().at(1), &Cooks()["1"]);
    const auto byPaths = DeserializeUtil::GetModelsByPathLinks<Sailor>(pathLinks, Context());
    EXPECT_EQ(byPaths.ToVector(), byKeys.ToVector());
    // A later walk looks the holders up again.
    Cooks().Destroy();
    EXPECT_EQ(byPaths.ToVector().at(1)->GetParent(), &Cooks());
    EXPECT_EQ(DeserializeUtil::GetModelsByPathLinks<Sailor>(RawNode(), Context()).Count(), 0);
    EXPECT_THROW(DeserializeUtil::GetModelsByPathLinks<Barrel>(pathLinks, Context()).ToVector(),
                 InvalidCastError);
}

TEST(SerializeUtil, NullMembersAreLeftOutOfObjectsButKeptInLists) {
    const Json state =
        SerializeUtil::SetArgs({{"a", 1}, {"b", nullptr}, {"c", SerializeUtil::List(std::vector{2})}});
    // A null leaves an existing member alone instead of erasing it, so c keeps [2] while a becomes
    // 5.
    EXPECT_EQ(SerializeUtil::SetArgs(state, {{"c", nullptr}, {"a", 5}}).ToText(), R"({"a":5,"c":[2]})");
    EXPECT_EQ(SerializeUtil::AppendArgs({}, {{"a", 1}, {"b", nullptr}}).ToText(), R"([{"a":1,"b":null}])");
    EXPECT_THROW(SerializeUtil::AppendArgs({}, {{"a", 1}, {"a", 2}}), ArgumentError);
    EXPECT_THROW(SerializeUtil::Dict(JsonArray()), InvalidCastError);
}

TEST(ContextSession, FollowsTheServerUnlessOverridden) {
    VirtualClock clock(1000);
    ContextSession session;
    EXPECT_EQ(session.UtcNow(), 1000);
    session.SetupServerTime(50'000);
    clock.Advance(2);
    session.SetOverriddenTime(7);
    EXPECT_EQ(session.UtcNow(), 7);
    // Time kept running under the override: 50000 plus the 2 seconds advanced gives 52000
    // milliseconds.
    session.SetOverriddenTime(ContextSession::NotOverridden);
    EXPECT_EQ(session.UtcNow(), 52'000);
}

} // namespace
} // namespace Saltwake::BL
