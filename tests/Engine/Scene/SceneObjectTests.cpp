/*
 * Checks the tree of scene objects: world placement worked out from local ones, the notices sent
 * when something moves, the order of children, destruction and searches. World placements are kept
 * until a change above or on the object makes them stale, and are worked out again when read. A
 * move is therefore reported only to objects that were read since the last one, so many tests read
 * an object first to make the next move count. Destroyed objects leave their parent at once but
 * last until Step ends the frame.
 */
#include "tests/Engine/Scene/Probe.h"

#include <cmath>
#include <numbers>
#include <random>

namespace Saltwake::Engine {
namespace {

using SceneObjects = ProbeTest;

// Compares x and y only; z needs its own check. The casts let a test pass whole numbers or
// doubles.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - static_cast<float>(x)) < 1e-4f && std::abs(arg.y - static_cast<float>(y)) < 1e-4f;
}

// Joins the names in sibling order with nothing between them, so "DCB" stands for three children.
std::string ChildNames(const SceneObject& parent) {
    std::string names;
    for (const auto& child : parent.Children()) names += child->Name();
    return names;
}

TEST_F(SceneObjects, WorldPlacementFollowsRotatedAndMirroredAncestors) {
    const auto root = Spawn(R"({"position": [10, 0, 1], "scale": [-2, 2],
        "+Arm": {"position": [1, 0], "rotation": 90, "+Hand": {"position": [1, 0, 2]}}})");
    SceneObject& hand = *root->Find("Arm/Hand");
    // In the root's space the hand is at (1, 0) plus (1, 0) turned by 90 degrees, which is (1, 1).
    // Scaled by (-2, 2) and moved by 10 that gives (8, 2). Depths just add up: 1 + 0 + 2.
    EXPECT_THAT(hand.Position(), IsAt(8, 2));
    EXPECT_EQ(hand.Position().z, 3);
    // The root's mirroring reverses the sense of the arm's turn, so 90 becomes -90.
    EXPECT_EQ(hand.Rotation(), -90);
    EXPECT_THAT(hand.Scale(), IsAt(-2, 2));

    root->SetLocalPosition({0, 5, 0});
    EXPECT_THAT(hand.Position(), IsAt(-2, 7));
    hand.SetPosition({3, 4, 0});
    EXPECT_THAT(hand.Position(), IsAt(3, 4));
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const auto root = Spawn(R"({"+Deck": {"position": [4, 0], "rotation": 30, "scale": [-2, 2]},
        "+Crate": {"position": [1, 2], "rotation": 10}})");
    SceneObject& crate = *root->Find("Crate");
    // A point away from the crate's origin is compared, so a wrong rotation or scale shows as well
    // as a wrong position. The deck scales both axes by the same size, so no shear arises that a
    // local placement could not undo.
    const Vector2 corner = crate.WorldTransform().Apply(Vector2(1, 1));
    crate.SetParent(root->Find("Deck"));
    EXPECT_THAT(crate.WorldTransform().Apply(Vector2(1, 1)), IsAt(corner.x, corner.y));

    const Vector3 local = crate.LocalPosition();
    crate.SetParent(nullptr, false);
    // Passing false keeps the local numbers, and without a parent these are the world position.
    // The crate joins the roots at the end.
    EXPECT_EQ(crate.Position(), local);
    EXPECT_EQ(Scenes::Active().Roots().back(), &crate);
    EXPECT_FAILS_WITH(root->SetParent(root->Find("Deck")), "child of itself");
}

struct Watcher : Component {
    int Moves = 0;
    int ParentChanges = 0;
    int ChildChanges = 0;

    void OnTransformChanged() override { ++Moves; }
    void OnParentChanged() override { ++ParentChanges; }
    void OnChildrenChanged() override { ++ChildChanges; }
};

/// Reads its placement again whenever it is told that it moved.
struct Reader : Component {
    void OnTransformChanged() override { GetSceneObject().Position(); }
};

TEST_F(SceneObjects, AMoveIsReportedOnceUntilItHasBeenRead) {
    const auto root = Spawn(R"({"+A": {"+B": {}}})");
    SceneObject& leaf = *root->Find("A/B");
    const Watcher& watcher = leaf.AddComponent<Watcher>();
    // Asking for the version counts as reading the placement, so the leaf is up to date here and
    // hears of the next move.
    const uint32_t version = leaf.TransformVersion();
    EXPECT_EQ(leaf.TransformVersion(), version);

    root->SetLocalPosition({1, 0, 0});
    root->SetLocalRotation(5);
    // The second change finds the leaf still stale and tells it nothing. The version check below
    // reads it again, which is why the reparenting then counts as a second move.
    EXPECT_EQ(watcher.Moves, 1);
    EXPECT_NE(leaf.TransformVersion(), version);
    root->Find("A")->SetParent(nullptr, false);
    EXPECT_EQ(watcher.Moves, 2);
    // The leaf's own parent is still A. It is told because a parent further up has changed.
    EXPECT_EQ(watcher.ParentChanges, 1);
}

TEST_F(SceneObjects, PuttingAnObjectBackWhereItStandsMovesNothingBelowIt) {
    const auto root = Spawn(R"({"position": [2, 3], "scale": [2, 2], "+A": {"+B": {}}})");
    SceneObject& leaf = *root->Find("A/B");
    const Watcher& watcher = leaf.AddComponent<Watcher>();
    // The leaf has to be fresh here, or it would stay silent about a real move and the zero below
    // would prove nothing.
    const uint32_t version = leaf.TransformVersion();

    root->SetLocalPosition(root->LocalPosition());
    root->SetPosition(root->Position());
    root->SetLocalScale(root->LocalScale());
    EXPECT_EQ(watcher.Moves, 0);
    EXPECT_EQ(leaf.TransformVersion(), version);

    // A zero that turns negative is a change, however equal the two compare.
    root->Find("A")->SetLocalPosition({-0.0f, 0, 0});
    EXPECT_EQ(watcher.Moves, 1);
    EXPECT_NE(leaf.TransformVersion(), version);

    // Below a turned and scaled parent, the way back to a local position is not exact, so the world
    // position is what is compared.
    SceneObject& arm = *root->Find("A");
    arm.SetLocalRotation(33);
    arm.SetLocalScale({0.7f, 1.3f, 1});
    leaf.SetLocalPosition({0.1f, 0.3f, 0});
    const Vector3 local = leaf.LocalPosition();
    const uint32_t turned = leaf.TransformVersion();
    // Counted after the version was read, so the leaf is fresh and a needless move would raise the
    // number.
    const int moves = watcher.Moves;
    leaf.SetPosition(leaf.Position());
    EXPECT_EQ(watcher.Moves, moves);
    EXPECT_EQ(leaf.TransformVersion(), turned);
    // The local position must stay exactly as it was. Converting the world position back could
    // change its last digits, and repeated calls would let the object drift.
    EXPECT_EQ(leaf.LocalPosition(), local);
}

TEST_F(SceneObjects, ChildrenFollowAParentMovedAgainWhicheverOfThemWereReadBetween) {
    const auto root =
        Spawn(R"({"+A": {"position": [1, 0], "+Leaf": {"position": [0, 1]}}, "+B": {"position": [2, 0]}})");
    SceneObject& a = *root->Find("A");
    SceneObject& leaf = *root->Find("A/Leaf");
    const Watcher& watcher = leaf.AddComponent<Watcher>();
    EXPECT_THAT(leaf.Position(), IsAt(1, 1));

    root->SetLocalPosition({10, 0, 0});
    // The root is fresh again while both children stay stale, so the next move must not conclude
    // from one that the other is up to date.
    EXPECT_THAT(root->Position(), IsAt(10, 0)) << "the parent alone is read";
    root->SetLocalPosition({20, 0, 0});
    EXPECT_THAT(a.Position(), IsAt(21, 0)) << "one child is read, the other and the leaf are not";
    root->SetLocalPosition({30, 0, 0});
    EXPECT_THAT(leaf.Position(), IsAt(31, 1));
    EXPECT_THAT(root->Find("B")->Position(), IsAt(32, 0));
    EXPECT_EQ(watcher.Moves, 1) << "the leaf was not read between the moves";

    // A child that was read elsewhere joins a parent whose children are all stale.
    const auto loose = SceneObject::Create("Loose");
    loose->SetLocalPosition({5, 5, 0});
    EXPECT_THAT(loose->Position(), IsAt(5, 5));
    root->SetLocalPosition({40, 0, 0});
    EXPECT_THAT(root->Position(), IsAt(40, 0));
    // Loose is now the only fresh child among stale ones. If the root went on taking all its
    // children for stale, the move to 50 would pass Loose by and leave it at 45.
    loose->SetParent(root.Get(), false);
    EXPECT_THAT(loose->Position(), IsAt(45, 5));
    root->SetLocalPosition({50, 0, 0});
    EXPECT_THAT(loose->Position(), IsAt(55, 5));
    EXPECT_THAT(leaf.Position(), IsAt(51, 1));
    // The leaf was read at 30 and then not until 50, so the moves to 40 and 50 are one report.
    EXPECT_EQ(watcher.Moves, 2);

    // A child that works itself out again as soon as it is told it moved, while its parent marks the rest.
    a.AddComponent<Reader>();
    EXPECT_THAT(a.Position(), IsAt(51, 0));
    root->SetLocalPosition({60, 0, 0});
    EXPECT_THAT(a.Position(), IsAt(61, 0));
    // A became fresh during the previous marking. If the root had noted all its children as stale
    // when that ended, this move would leave A at 61.
    root->SetLocalPosition({70, 0, 0});
    EXPECT_THAT(a.Position(), IsAt(71, 0));
    EXPECT_THAT(leaf.Position(), IsAt(71, 1));
}

// Lets the error grow with the expected value, because scales multiply down a deep tree: near zero
// 0.0001 is allowed, at 999 it is 0.1.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << " rather than " << expected.x << ", "
                     << expected.y;
    const auto near = [](float left, float right) {
        return std::abs(left - right) <= 1e-4f * (1 + std::abs(right));
    };
    return near(arg.x, expected.x) && near(arg.y, expected.y);
}

/// The world position that the local placements from the root down give.
Vector3 PositionFromLocals(const SceneObject& object) {
    Transform world;
    // Goes from the object up to its root and puts each ancestor's transform on the left, so the
    // outermost is applied last. Only local values are used, so a stale world placement cannot get
    // into the expected result.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const double radians = at->LocalRotation() * std::numbers::pi / 180;
        const auto cos = static_cast<float>(std::cos(radians));
        const auto sin = static_cast<float>(std::sin(radians));
        const Vector3 scale = at->LocalScale();
        // The first two members are the images of the x and y axes: with a turn of 90 degrees and
        // a scale of 2, x becomes (0, 2).
        world =
            Transform{{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, at->LocalPosition()} *
            world;
    }
    return world.Origin;
}

TEST_F(SceneObjects, EveryObjectFollowsItsAncestorsHoweverTheTreeWasReadAndRearrangedBetween) {
    // Marking a parent stale passes by the children that are stale already, and stops after the last one
    // that is not: whatever reads, moves, rearranges or destroys them, none may be left behind.
    std::minstd_rand random(7);
    // Gives 0 to count - 1. The count must not be zero, which is why make tests for an empty list
    // before it picks a parent.
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Quarters from -5 to 5, which a float holds exactly, so the inputs add no rounding of their
    // own.
    const auto coordinate = [&] { return static_cast<float>(pick(41) - 20) / 4; };
    std::vector<Ref<SceneObject>> objects;
    const auto make = [&] {
        SceneObject* parent =
            objects.empty() || pick(4) == 0 ? nullptr : objects[pick(static_cast<int>(objects.size()))].Get();
        const Ref<SceneObject> object = SceneObject::Create(fmt::format("O{}", objects.size()), parent);
        object->SetLocalPosition({coordinate(), coordinate(), 0});
        // Some work themselves out again as soon as they hear that they moved, while their parent is marked.
        if (pick(4) == 0) object->AddComponent<Reader>();
        return object;
    };
    for (int count = 0; count < 12; ++count) objects.push_back(make());

    // The generator has a fixed seed, so a failing step number can be reached again by running the
    // test once more.
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        SceneObject& object = *objects[pick(static_cast<int>(objects.size()))];
        SceneObject& other = *objects[pick(static_cast<int>(objects.size()))];
        // Cases 0 to 6 change the tree and the remaining two picks only read. Reading seldom
        // leaves a mixture of stale and fresh objects behind, which is what the marking has to
        // cope with.
        switch (pick(9)) {
        case 0: object.SetLocalPosition({coordinate(), coordinate(), 0}); break;
        case 1: object.SetPosition({coordinate(), coordinate(), 0}); break;
        case 2: object.SetLocalRotation(static_cast<float>(pick(8) * 45)); break;
        // Neither scale is zero, so the world positions set in case 1 can be turned back into
        // local ones.
        case 3: object.SetLocalScale({pick(2) == 0 ? -1.0f : 2.0f, 1, 1}); break;
        case 4:
            // A parent from the object's own subtree would close a loop, which SetParent refuses
            // with an error.
            if (!other.IsWithin(object)) object.SetParent(pick(3) == 0 ? nullptr : &other, pick(2) == 0);
            break;
        case 5: object.SetSiblingIndex(pick(4)); break;
        case 6:
            object.Destroy();
            Step();
            // Destroying an object dooms everything below it as well, so several entries may go.
            // The references object and other may be dead after this and must not be used again in
            // this step.
            std::erase_if(objects, [](const Ref<SceneObject>& held) { return held->IsDoomed(); });
            while (objects.size() < 12) objects.push_back(make());
            break;
        default: ASSERT_THAT(object.Position(), IsNear(PositionFromLocals(object))) << object.Path();
        }
    }
    // The loop checks one object at a time, so the last changes may still be unread on the others.
    for (const auto& object : objects)
        EXPECT_THAT(object->Position(), IsNear(PositionFromLocals(*object))) << object->Path();
}

TEST_F(SceneObjects, AWorldScaleFollowsEveryChangeAboveItAfterItWasRead) {
    const auto root = Spawn(R"({"scale": [2, 2], "+A": {"scale": [3, 1], "+Leaf": {"scale": [-1, 5]}},
        "+B": {"scale": [0.5, 4]}})");
    SceneObject& a = *root->Find("A");
    SceneObject& leaf = *root->Find("A/Leaf");
    // Each change comes after the leaf's placement and scale were read, so that they are kept.
    const auto read = [&] {
        // Reading the position first brings the placement up to date, so the scale is taken from a
        // fresh object. The check marked "read while stale" leaves this out on purpose.
        leaf.Position();
        return leaf.Scale();
    };
    EXPECT_THAT(read(), IsAt(-6, 10));
    EXPECT_THAT(read(), IsAt(-6, 10));
    root->SetLocalScale({1, 1, 1});
    EXPECT_THAT(read(), IsAt(-3, 5));
    a.SetParent(root->Find("B"), false);
    // The scales multiply down the new chain: 1 * 0.5 * 3 * -1 = -1.5 and 1 * 4 * 1 * 5 = 20.
    EXPECT_THAT(read(), IsAt(-1.5, 20));
    root->SetLocalScale({2, 2, 2});
    EXPECT_THAT(leaf.Scale(), IsAt(-3, 40)) << "read while stale";
    EXPECT_THAT(read(), IsAt(-3, 40));

    // A destroyed object has left its parent's children, but is below it until the frame ends.
    a.Destroy();
    root->SetLocalScale({1, 1, 1});
    // A is no longer among B's children, but the change at the root still has to reach the leaf
    // through it.
    EXPECT_THAT(read(), IsAt(-1.5, 20));

    // One whose parent is freed has none left.
    Ref<SceneObject> loose = New<SceneObject>("Loose");
    loose->SetLocalScale({4, 4, 1});
    const Ref<SceneObject> child = SceneObject::Create("Child", loose.Get());
    const Ref<SceneObject> grandchild = SceneObject::Create("Grandchild", child.Get());
    grandchild->SetLocalScale({1, 3, 1});
    // Makes the grandchild keep a placement that includes the loose parent's scale. Freeing that
    // parent must make it stale, two levels down, or (4, 12) would remain.
    grandchild->Position();
    EXPECT_THAT(grandchild->Scale(), IsAt(4, 12));
    loose = nullptr;
    Object::Collect();
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_THAT(grandchild->Scale(), IsAt(1, 3));
}

/// Notes its name when it is told that its object moved, and may switch another component then, or add
/// one more of its kind.
struct Listener : Component {
    // Shared by all listeners, so that it records their order among each other.
    static inline std::string Heard;
    char Name = '?';
    Component* Toggles = nullptr;
    char Adds = 0;

    void OnTransformChanged() override {
        Heard += Name;
        if (Toggles) Toggles->SetEnabled(!Toggles->IsEnabled());
        // The right side of an assignment is evaluated first, so Adds is read and cleared before
        // the new component exists. Only one is added, however many moves follow.
        if (Adds) GetSceneObject().AddComponent<Listener>().Name = std::exchange(Adds, 0);
    }
};

struct Plain : Component {};

TEST_F(SceneObjects, AMoveIsToldToTheRunningWatchersInTheirOrderAsEachIsReached) {
    const auto object = SceneObject::Create("Ship");
    const auto listener = [&](char name) -> Listener& {
        Listener& added = object->AddComponent<Listener>();
        added.Name = name;
        return added;
    };
    const auto move = [&] {
        // Without this read the object would still be stale from the last move, and nobody would
        // be told of the next one.
        object->Position();
        Listener::Heard.clear();
        object->SetLocalPosition(object->LocalPosition() + Vector3(1, 0, 0));
        return Listener::Heard;
    };
    Listener& a = listener('a');
    object->AddComponent<Plain>();
    Listener& b = listener('b');
    Listener& c = listener('c');
    EXPECT_EQ(move(), "abc");
    b.SetEnabled(false);
    EXPECT_EQ(move(), "ac");
    a.DestroyNow();
    EXPECT_EQ(move(), "c");
    b.SetEnabled(true);
    EXPECT_EQ(move(), "bc");

    // A watcher that switches a later one off, or on again, is followed by it as it is then.
    b.Toggles = &c;
    // The first move switches c off before its turn, so it misses it. The second switches c on
    // again, just in time to be told.
    EXPECT_EQ(move(), "b");
    EXPECT_EQ(move(), "bc");
    b.Toggles = nullptr;

    // Far down a long list, and back within the first places as those before it leave.
    std::vector<Plain*> plains;
    for (int count = 0; count < 70; ++count) plains.push_back(&object->AddComponent<Plain>());
    // Plain, b and c and the seventy fillers put d at index 73. Destroying twenty of them brings
    // it back to 53.
    listener('d');
    EXPECT_EQ(move(), "bcd");
    for (int count = 0; count < 20; ++count) plains[static_cast<std::size_t>(count)]->DestroyNow();
    EXPECT_EQ(move(), "bcd");
    // The object has not been read since the last move, so another move would go unheard. A change
    // of layer is told all the same.
    Listener::Heard.clear();
    object->SetLayer(3);
    EXPECT_EQ(Listener::Heard, "bcd") << "a stale object hears of its new layer";
}

TEST_F(SceneObjects, AWatcherAddedWhileAMoveIsToldHearsOnlyOfTheNextMove) {
    // First, in the last of the places that are marked, and last of a long list that has to grow for it.
    for (const int before : {0, 63, 127}) {
        SCOPED_TRACE(before);
        const auto object = SceneObject::Create("Ship");
        for (int count = 0; count < before; ++count) object->AddComponent<Plain>();
        // Its index equals before: with 63 in front it takes place 63 and the listener it adds
        // takes place 64.
        Listener& adder = object->AddComponent<Listener>();
        adder.Name = 'a';
        adder.Adds = 'n';
        const auto move = [&] {
            object->Position();
            Listener::Heard.clear();
            object->SetLocalPosition(object->LocalPosition() + Vector3(1, 0, 0));
            return Listener::Heard;
        };
        // The new listener is named as soon as it is added, so if it were told of this move an n
        // would show up here.
        EXPECT_EQ(move(), "a");
        EXPECT_EQ(move(), "an");
    }
}

TEST_F(SceneObjects, DestroyedChildrenLeaveAtOnceAndCanBeReadUntilTheFrameEnds) {
    const auto root = Spawn(R"({"position": [5, 0], "+A": {"+Inner": {}}, "+B": {}, "+C": {}, "+D": {}})");
    const Watcher& watcher = root->AddComponent<Watcher>();
    // The weak reference goes empty when the object is destroyed, while held keeps the memory
    // readable after that.
    const Weak<SceneObject> inner = root->Find("A/Inner");
    const Ref<SceneObject> held = inner;
    root->Find("A")->Destroy();
    root->Find("D")->SetSiblingIndex(0);
    root->Find("B")->SetSiblingIndex(99);
    root->Find("B")->SetActive(false);
    EXPECT_EQ(ChildNames(*root), "DCB");
    // One each for A leaving, D moving, B moving and B being switched off. An index beyond the
    // end, such as 99, means the last place.
    EXPECT_EQ(watcher.ChildChanges, 4);
    EXPECT_THAT(inner->Position(), IsAt(5, 0));

    Step();
    EXPECT_FALSE(inner);
    EXPECT_THAT(held->Position(), IsAt(5, 0));
    // Destroying an object that has already ended does nothing.
    held->Destroy();
    root->DestroyChildren();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneObjects, EveryChildFindsItsPlaceAmongItsSiblingsAndLeavesFromIt) {
    for (const int count : {1, 2, 3, 7, 8, 9, 12, 17, 30}) {
        const auto parent = SceneObject::Create("Parent");
        for (int index = 0; index < count; ++index) SceneObject::Create(std::to_string(index), parent.Get());
        for (int index = 0; index < count; ++index) EXPECT_EQ(parent->Child(index).SiblingIndex(), index);
        std::string left;
        for (int index = 0; index < count; ++index)
            if (index % 3 != 1) left += std::to_string(index);
        // Takes out 1, 4, 7 and so on, the same ones that left skips: seven children become
        // "02356". Each removal shifts the later ones, so 4 stands at index 3 by the time it goes.
        for (int index = 1; index < count; index += 3) parent->Find(std::to_string(index))->Destroy();
        EXPECT_EQ(ChildNames(*parent), left) << count << " children";
        parent->Destroy();
    }
}

TEST_F(SceneObjects, AChildGivenToADoomedParentEndsWithIt) {
    const auto root = SceneObject::Create("Root");
    root->Destroy();
    // Until the frame ends a doomed parent still accepts children, but their components get no
    // hooks at all. Once it is destroyed, Spawn fails instead.
    const Weak<SceneObject> child = Spawn(R"({"Probe": {}})", root);
    Step();
    EXPECT_FALSE(child);
    EXPECT_EQ(Journal(), "");
    EXPECT_FAILS_WITH(Spawn(R"({"Probe": {}})", root), "has been destroyed");
}

TEST_F(SceneObjects, SearchesGoDepthFirstAndMatchBaseClasses) {
    const auto root = Spawn(R"({"+Off": {"active": false, "Probe": {}},
        "+A": {"+Deep": {"Probe": {}, "+Leaf": {}}}, "+B": {"Probe": {}}})");
    // B's component is nearer to the root, but the search goes all the way down A first. Off comes
    // before both and is skipped for being inactive, unless true is passed as below.
    EXPECT_EQ(root->GetComponentInChildren<Component>()->GetSceneObject().Name(), "Deep");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true)->GetSceneObject().Name(), "Off");
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    // Leaf has no Probe, so the search climbs to Deep, which is also the first active one in the
    // scene.
    EXPECT_EQ(root->Find("A/Deep/Leaf")->GetComponentInParent<Probe>(), Scenes::FindComponent<Probe>());
    // A path given to FindObject may start at any depth, not just at a root. It passes over
    // inactive objects, which Find on a parent does not.
    EXPECT_EQ(Scenes::FindObject("Deep/Leaf"), root->Find("A/Deep/Leaf"));
    EXPECT_FALSE(Scenes::FindObject("Off"));
    EXPECT_TRUE(root->Find("Off"));
}

} // namespace
} // namespace Saltwake::Engine
