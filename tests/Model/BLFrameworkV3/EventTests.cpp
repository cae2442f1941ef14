/*
 * Checks who hears an event, in what order, and what happens when handlers detach, throw or
 * destroy the caller. A call on a model also reaches handlers attached to the collections above
 * it. Handlers append to one string, so its final text shows which of them ran and in which order.
 */
#include "tests/Model/BLFrameworkV3/Harbour.h"

namespace Saltwake::BL {
namespace {

struct Lookout final : Object {
    explicit Lookout(std::string& heard) : Heard(heard) {}

    void OnAnything() { Heard += "."; }
    void OnSource(const CoreParams& params) { Heard += params.ModelPath.ToString() + " "; }
    void OnAmounts(const BarrelHandlerArgs& args) { Heard += std::to_string(args.NewAmount) + " "; }
    void OnBoth(const CoreParams& params, const BarrelHandlerArgs& args) {
        Heard += params.ModelPath.GetSelf<Barrel>().Key() + " was " + std::to_string(args.OldAmount);
    }

    std::string& Heard;
};

class Events : public HarbourTest {
protected:
    auto Note(const char* text) {
        return [this, text] { heard += text; };
    }
    const EventCategory& Knocked() { return Barrels().Categories().Knocked; }
    void Knock() { Barrels()["rum"].Call(Knocked()); }

    // Declared before lookout, which keeps a reference to it, so the string is built first and
    // destroyed last.
    std::string heard;
    Ref<Lookout> lookout = New<Lookout>(heard);
};

TEST_F(Events, HandlersRunInAttachOrderWhateverTheirDepth) {
    // The call on rum reaches both rum and the collection. Attach order alone decides the
    // sequence, so rum's handler runs between the collection's two.
    Barrels().Attach(Knocked(), Note("1"));
    Barrels()["rum"].Attach(Knocked(), Note("2"));
    Barrels()["ale"].Attach(Knocked(), Note("sibling"));
    Barrels().Attach(Barrels().Categories().Changed, Note("other category"));
    Barrels().Attach(Knocked(), Note("3"));
    Knock();
    EXPECT_EQ(heard, "123");
}

TEST_F(Events, AHandlerTakesWhatItNeeds) {
    const auto& changed = Barrels().Categories().Changed;
    Barrels().Attach(changed, lookout, &Lookout::OnSource);
    Barrels().Attach(changed, lookout, &Lookout::OnAmounts);
    Barrels().Attach(changed, lookout, &Lookout::OnBoth);
    Barrels().Attach(changed, lookout, &Lookout::OnAnything);
    Barrels()["rum"].SetAmount(5);
    EXPECT_EQ(heard, "barrels.rum 5 rum was 0.");
}

TEST_F(Events, DetachRemovesOneSubscriptionOfThatOwnerAndMethod) {
    Barrels().Attach(Knocked(), lookout, &Lookout::OnAnything);
    Barrels().Attach(Knocked(), lookout, &Lookout::OnAnything);
    // Neither call removes anything: the first names another owner, the second another method. The
    // next knock therefore adds two dots, and the one after the real detach adds the third.
    Barrels().Detach(Knocked(), New<Lookout>(heard), &Lookout::OnAnything);
    Barrels().Detach(Knocked(), lookout, &Lookout::OnSource);
    Knock();
    Barrels().Detach(Knocked(), lookout, &Lookout::OnAnything);
    Knock();
    EXPECT_EQ(heard, "...");
}

TEST_F(Events, ASubscriptionDoesNotKeepItsOwnerAlive) {
    Barrels().Attach(Knocked(), lookout, &Lookout::OnAnything);
    lookout = nullptr;
    Object::Collect();
    Knock();
    EXPECT_EQ(heard, "");
}

TEST_F(Events, ACallRunsTheHandlersThatWereThereAtItsStart) {
    std::vector<EventBinder> binders;
    // The first knock works on the handlers present at its start: "detached " still runs although
    // its binder was just detached, and "new " has to wait. By the second knock this handler is
    // gone too, so "new " is attached once.
    binders.push_back(Barrels().Attach(Knocked(), [&] {
        for (const EventBinder& binder : binders) binder.Detach();
        Barrels().Attach(Knocked(), Note("new "));
    }));
    binders.push_back(Barrels().Attach(Knocked(), Note("detached ")));
    Knock();
    Knock();
    EXPECT_EQ(heard, "detached new ");
}

TEST_F(Events, AFailureEndsTheCall) {
    Load(GameData, R"({"barrels": {"ale": {"sealed": true}}})");
    Barrels().Attach(Knocked(), Note("first"));
    Barrels().Attach(Knocked(), [] { throw Error("leak"); });
    Barrels().Attach(Knocked(), Note("last"));
    const auto tap = New<ModelBase>("tap", RawNode(), Context());
    Barrels()["ale"].AddChild(tap);

    // The sealed parent ale blocks the call before a handler runs, so "first" in the final text
    // comes from the knock on rum alone.
    EXPECT_FAILS_WITH(tap->Call(Knocked()), "Check available failed");
    EXPECT_FAILS_WITH(Knock(), "leak");
    EXPECT_EQ(heard, "first");
}

TEST_F(Events, AModelDestroyedInsideItsOwnEventStaysReadable) {
    Sailor& cook = Cooks().AddChild();
    const EventCategory& shouted = cook.Categories().Shouted;
    // Runs before the collection's handlers, which must still read path and ancestors of the
    // destroyed cook. The second call reaches nobody, so the path is heard once.
    const EventBinder binder = cook.Attach(shouted, [&] { cook.Destroy(); });
    Cooks().Attach(shouted, lookout, &Lookout::OnSource);
    Cooks().Attach(shouted, [&](const CoreParams& params) {
        EXPECT_EQ(params.ModelPath.Get<SailorInstances>(), &Cooks());
        EXPECT_FALSE(params.ModelPath.Get<Barrel>());
        EXPECT_THROW(params.ModelPath.GetSelf<Barrel>(), InvalidCastError);
    });
    cook.Call(shouted);
    cook.Call(shouted);
    EXPECT_EQ(heard, "sailors.cook.1 ");
    EXPECT_FALSE(Cooks().HasKey("1"));

    Object::Collect();
    binder.Detach();
}

TEST_F(Events, KindsOfOneCollectionMeetOnTheSameVariant) {
    CategoryVariants& variants = Cooks().Categories().Variants;
    // A handler on the collection and a call on a member must name the same category object to
    // meet.
    EXPECT_EQ(&variants.Get<BarrelCategories>(),
              &Cooks().AddChild().Categories().Variants.Get<BarrelCategories>());
}

} // namespace
} // namespace Saltwake::BL
