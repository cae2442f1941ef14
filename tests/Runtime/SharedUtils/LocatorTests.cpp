/*
 * Checks a global registry of containers that hand out services by type, either as a stored
 * instance or through a factory. Containers are asked in the order they were registered. The
 * registry is shared by the whole process, so the fixture empties it after each test. The last two
 * tests cover a cached handle, which must agree with a fresh lookup after each change.
 */
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "tests/Support/Expect.h"

namespace Saltwake::SharedUtils {
namespace {

struct Service : Object, IDestroyable {
    void Destroy() override { Destroyed(); }
    // Does nothing by default, so a service can be destroyed without a handler; tests replace it
    // to record the call.
    Action Destroyed = [] {};
};
struct Compass final : Service {};
struct Sextant final : Service {};

class LocatorTest : public testing::Test {
protected:
    // Services are not destroyed here, since their handlers may refer to locals of a test that has
    // already returned.
    ~LocatorTest() override { Locator::UnregisterAll(false); }

    static Ref<ILocatorContainer> Add(std::string id) { return Locator::Register(New<DefaultContainer>(id)); }
};

TEST_F(LocatorTest, TheEarliestContainerWithTheExactTypeAnswers) {
    EXPECT_FALSE(Locator::Resolve<Compass>());
    const auto first = Add("Static");
    const auto second = Add("Main")->Register<Compass>();
    EXPECT_EQ(Locator::Resolve<Compass>(), second);

    // Held as the base class but registered under its real type. It is therefore found as Compass,
    // ahead of the one in the later container, and not as Service.
    const Ref<Service> instance = New<Compass>();
    first->Register(instance);
    EXPECT_EQ(Locator::Resolve<Compass>().Get(), instance.Get());
    EXPECT_FALSE(Locator::Resolve<Service>());
}

TEST_F(LocatorTest, AFactoryRunsForEveryRequest) {
    const auto container = Add("Main");
    container->Register<IDestroyable>([] { return New<Compass>(); });
    const auto made = Locator::Resolve<IDestroyable>();
    EXPECT_TRUE(Is<Compass>(made));
    // A factory's product is not stored: each request makes another object.
    EXPECT_NE(Locator::Resolve<IDestroyable>(), made);

    container->Unregister<IDestroyable>();
    EXPECT_FALSE(container->Contains<IDestroyable>());
}

TEST_F(LocatorTest, RefusesDuplicates) {
    const auto container = Add("Main");
    const auto compass = container->Register<Compass>();
    // A type has either an instance or a factory in a container, not both, and each kind of clash
    // has its own message.
    container->Register<Sextant>([] { return New<Sextant>(); });

    EXPECT_FAILS_WITH(container->Register<Sextant>(), "Type has already registered in factories");
    EXPECT_FAILS_WITH(container->Register<Compass>([] { return New<Compass>(); }),
                      "Type has already registered in instances");
    EXPECT_FAILS_WITH(container->Register<Compass>(), "Compass is already registered in Main");
    EXPECT_THROW(Add("Main"), ArgumentError);
    EXPECT_EQ(Locator::Resolve<Compass>(), compass);
}

TEST_F(LocatorTest, DestroysServicesInOrderWhileAllCanStillBeResolved) {
    std::string trace;
    const auto container = Add("Main");
    container->Register<Sextant>()->Destroyed = [&] { trace += "sextant "; };
    container->Register<Compass>()->Destroyed = [&] {
        // Resolving another service while being destroyed still works, although the sextant was
        // destroyed first: services are removed only after all of them have been notified.
        trace += Locator::Resolve<Sextant>() ? "compass" : "?";
    };
    Add("Kept")->Register<Service>()->Destroyed = [&] { trace += "kept"; };

    Locator::Unregister("Kept", /*destroy=*/false);
    Locator::Unregister("Main", /*destroy=*/true);
    // Unregistering an unknown id is ignored, so the trace does not grow, whereas Get() throws for
    // it.
    Locator::Unregister("Main", /*destroy=*/true);
    EXPECT_EQ(trace, "sextant compass");
    EXPECT_FALSE(container->Contains<Compass>());
    EXPECT_THROW(Locator::Get("Main"), KeyNotFoundError);
}

TEST_F(LocatorTest, AResolvedServiceFollowsEveryChangeOfTheRegistrations) {
    Locator::Resolved<Compass> resolved;
    // Compares the cached handle with a fresh lookup. Each call also fills the cache, so the next
    // step shows whether a change makes it look again.
    const auto check = [&](std::string_view step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(resolved.Get(), Locator::Resolve<Compass>().Get());
    };
    check("none");
    const auto early = Add("Static");
    const auto main = Add("Main");
    const auto own = main->Register<Compass>();
    check("registered");
    // Reading through the handle must not count as a change, or each read would make every cached
    // result stale.
    const std::uint64_t revision = Locator::Revision();
    EXPECT_EQ(resolved.Get(), own.Get());
    EXPECT_EQ(Locator::Revision(), revision) << "Nothing was registered";

    early->Register<Compass>();
    check("registered in an earlier container");
    early->Unregister<Compass>();
    check("unregistered there again");
    const Ref<Compass> made = New<Compass>();
    // Returns the same object each time; otherwise the handle and the fresh lookup would hold
    // different ones and could not be compared.
    early->Register<Compass>([made] { return made; });
    check("made there by a factory");
    early->Unregister<Compass>();
    main->Register<Sextant>();
    check("another type registered");
    // The container leaves the registry but keeps its services, which is why it can be registered
    // again below with its Compass.
    Locator::Unregister("Main", /*destroy=*/false);
    check("its container unregistered");
    Locator::Register(main);
    check("its container registered again, with the service still in it");
    // Empties the container directly and not through the registry, yet the handle has to notice.
    main->Destroy();
    check("its container emptied where it stands");
    early->Register<Compass>();
    check("registered anew");
    Locator::UnregisterAll(/*destroy=*/false);
    check("all unregistered");
}

TEST_F(LocatorTest, AResolvedServiceKeepsWhatAFactoryMadeUntilTheRegistrationsChange) {
    const auto container = Add("Main");
    int made = 0;
    container->Register<Compass>([&made] {
        ++made;
        return New<Compass>();
    });
    Locator::Resolved<Compass> resolved;
    // A bare pointer, so during the collection below only the handle itself can keep the object.
    Compass* const first = resolved.Get();
    ASSERT_TRUE(first);
    Object::Collect();
    EXPECT_EQ(resolved.Get(), first) << "Nobody else holds what the factory made";
    EXPECT_EQ(made, 1);

    // Registering an unrelated type is enough to drop the cached object, so the next read calls
    // the factory a second time.
    container->Register<Sextant>();
    EXPECT_TRUE(resolved.Get());
    EXPECT_EQ(made, 2) << "Made anew once the registrations changed";
    container->Unregister<Compass>();
    EXPECT_FALSE(resolved.Get());
}

} // namespace
} // namespace Saltwake::SharedUtils
