/*
 * Checks how UI is placed, sized and stacked on screen. The tests spawn small JSON trees under the
 * fixture's `canvas`, let a `Step` pass where the layout is worked out by the loop, and compare
 * the resulting positions, anchors, widths or sorting orders with fixed numbers. Some count the
 * children of `canvas`, so nothing else may be left under it, and the last test destroys it and
 * puts a new one in its place.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Shell/Game/Common/GUI/CanvasOrderingManager.h"
#include "Shell/Game/Common/GUI/DynamicUIContainer.h"
#include "Shell/Game/Common/GUI/GUIBehaviour.h"
#include "Shell/Game/Common/GUI/SafeAreaCorrector.h"
#include "tests/Shell/UI/UIFrameworkTest.h"

namespace Saltwake::Game {
namespace {

class ScreenLayout : public UIFrameworkTest {};

TEST_F(ScreenLayout, TheFlexibleGridPlacesItsCells) {
    struct Case {
        const char* Size;
        const char* Settings;
        /// The left and top of each cell, from the grid's upper left.
        std::vector<Vector2> Corners;
    };
    // Cells are 100x100. In the first case two fit into 250, and the fifth is centred under the
    // 200 that they fill, at 50, not in the whole width, at 75. The start corner too is that of
    // the block of cells: three of them make 200x200, so the first lies at (100, 100). Five cells
    // in four fixed rows need two columns, and only the first row fills both. Three expanded
    // columns in 400 leave 100, split into two gaps of 50: 0, 150, 300. Two cells where four fit
    // stay packed unless `m_ChildForceExpandAlways` is set.
    const Case cases[] = {
        {"250x300", R"("m_CenterLastRow": true)", {{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 200}}},
        {"250x300", R"("m_StartCorner": "LowerRight")", {{100, 100}, {0, 100}, {100, 0}}},
        {"300x250", R"("m_StartAxis": "Vertical", "m_Spacing": [10, 20])", {{0, 0}, {0, 120}, {110, 0}}},
        {"400x100",
         R"("m_Constraint": "FixedColumnCount", "m_ConstraintCount": 3, "Align": "center")",
         {{100, 0}, {200, 0}}},
        {"400x400",
         R"("m_Constraint": "FixedRowCount", "m_ConstraintCount": 4)",
         {{0, 0}, {100, 0}, {0, 100}, {0, 200}, {0, 300}}},
        {"400x400",
         R"("m_Constraint": "FixedColumnCount", "m_ConstraintCount": 3, "m_ChildForceExpandWidth": true, "m_ChildForceExpandHeight": true)",
         {{0, 0}, {150, 0}, {300, 0}, {0, 150}}},
        {"400x100", R"("m_ChildForceExpandWidth": true)", {{0, 0}, {100, 0}}},
        {"400x100",
         R"("m_ChildForceExpandWidth": true, "m_ChildForceExpandAlways": true)",
         {{0, 0}, {300, 0}}},
        {"400x100", R"("m_ChildForceExpandWidth": true, "m_ChildForceExpandAlways": true)", {{0, 0}}},
        {"250xauto", R"("Padding": 10)", {{10, 10}, {110, 10}, {10, 110}}},
    };
    for (const auto& [size, settings, expected] : cases) {
        // The number of corners expected is also the number of cells made, so a case needs one
        // corner for each cell.
        const auto grid = Spawn(
            fmt::format(R"({{"Rect": "{}", "FlexibleGridLayoutGroup": {{{}}}, "+Cell": {{"copies": {}}}}})",
                        size, settings, expected.size()),
            canvas);
        Step();
        const Bounds area = UIRect::Of(*grid).WorldBounds();
        std::vector<Vector2> corners;
        for (SceneObject* child : grid->Children()) {
            const Bounds cell = UIRect::Of(*child).WorldBounds();
            EXPECT_EQ(cell.Size(), Vector2(100));
            // World y grows upward, so the top is measured down from the upper edge of the grid.
            corners.emplace_back(cell.min.x - area.min.x, area.max.y - cell.max.y);
        }
        EXPECT_EQ(corners, expected) << settings;
    }
}

TEST_F(ScreenLayout, LinkedRectanglesSettleInOneFrameAndEmptyOnesGetNoGap) {
    const auto root = Spawn(R"({"RectTransformVerticalLinkerContainer": {}, "+A": {"Rect": "top 100x40"},
        "+B": {"Rect": "top 100x8", "RectTransformVerticalLinker": {"target": "A", "padding": 5}},
        "+C": {"Rect": "top 100x40 at 7,0", "RectTransformVerticalLinker": {"target": "B", "padding": 5}}})",
                            canvas);
    Step();
    // A's 40, B's 8 and a single padding of 5 make 53; a gap at both links would give 58. The
    // linker sets y alone, and C keeps its x of 7.
    EXPECT_EQ(UIRect::Of(*root->Find("C")).AnchoredPosition(), Vector2(7, -53));
}

TEST_F(ScreenLayout, AnchorsMoveIntoTheSafeArea) {
    Screen::SetSize(2400, 1080);
    const std::pair<const char*, Vector2> cases[] = {
        {"fill", {0.055f, 0.945f}}, {"left 56", {0.055f, 0.055f}}, {"top 56", {0.945f, 0.945f}}};
    for (const auto& [place, expected] : cases) {
        const auto object =
            Spawn(fmt::format(R"({{"Rect": "{}", "SafeAreaCorrector": {{}}}})", place), canvas);
        const UIRect& rect = UIRect::Of(*object);
        const float top = rect.AnchorMax().y;
        // The area is given as corner and size: its left edge is 132 / 2400 = 0.055 and its right
        // edge (132 + 2136) / 2400 = 0.945. It is inset vertically as well, yet the upper anchor
        // must stay as it was.
        object->GetComponent<SafeAreaCorrector>()->Apply(Bounds::FromCorner({132, 30}, {2136, 1000}));
        EXPECT_EQ(Vector2(rect.AnchorMin().x, rect.AnchorMax().x), expected) << place;
        EXPECT_EQ(rect.AnchorMax().y, top);
    }
}

TEST_F(ScreenLayout, AContainerFollowsTheScreensShape) {
    constexpr auto Container = R"({"DynamicUIContainer": {"maxWidth": 1500, "expandMode": true,
        "values": [{"ratio": 0.45, "padding": 0.05}, {"ratio": 0.55, "padding": 0}]}})";
    const auto first = Spawn(Container, canvas);
    const auto second = Spawn(Container, canvas);
    // The padding is taken from each side and follows height / width between the two ratios. 1440
    // gives 0.5, halfway, so 0.025 a side: 1440 * 0.95 = 1368. 1600 gives 0.45 and the full 0.05:
    // 1440. 2400 is below the lowest ratio and keeps 0.05, which leaves 2160, cut to `maxWidth`.
    for (const auto [screenWidth, width] :
         {std::pair{1280, 1280}, {1440, 1368}, {1600, 1440}, {2400, 1500}}) {
        Screen::SetSize(screenWidth, 720);
        Step();
        EXPECT_NEAR(UIRect::Of(*first).Size().x, width, 0.01) << screenWidth;
    }

    const CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    first->DestroyNow();
    // Both containers ask for expand mode, so the scaler may go back only when the last of them is
    // gone.
    EXPECT_EQ(scaler.MatchMode(), ScreenMatch::Expand);
    second->DestroyNow();
    EXPECT_EQ(scaler.MatchMode(), ScreenMatch::WidthOrHeight);
}

// Can be made in two ways, around an object that exists or from a template path and a parent; what
// `Drop` destroys depends on which.
struct Placard final : GUIBehaviour {
    explicit Placard(SceneObject& wrapped) : GUIBehaviour(wrapped) {}
    Placard(std::string path, AnySceneObject parent) : GUIBehaviour(std::move(path), parent) {}
    using GUIBehaviour::CreateElementsMap;
};

TEST_F(ScreenLayout, AGuiBehaviourMapsItsPartsAndDestroysOnlyWhatItMade) {
    LogCapture log;
    Write("Trial/Placard.template.json",
          R"({"+Frame": {"+Row": {"+_Title": {"Rect": "bottom-left 100x50"}}}})");
    const auto placard = New<Placard>("Trial/Placard", canvas);
    placard->Create();
    placard->Create();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Attempt to Create GUIBehaviour twice"));
    placard->CreateElementsMap();
    // `Row` is in the template but is no element, unlike `_Title`, whose name starts with an
    // underscore.
    EXPECT_FALSE(placard->HasElement("Row"));
    EXPECT_TRUE(GUIBehaviour::IsMouseOverElement(placard->GetRectTransform("_Title"), {0, 0}));
    EXPECT_FALSE(GUIBehaviour::IsMouseOverElement(placard->GetRectTransform("_Title"), {100, 0}));
    placard->Drop();
    EXPECT_EQ(canvas->ChildCount(), 0);

    const auto wrapper = New<Placard>(*Spawn(R"({"+_A": {"+_A": {}}})", canvas));
    wrapper->Create();
    // The two nested objects share a name, and the map takes a key once, at whatever depth it is
    // found.
    EXPECT_FAILS_WITH(wrapper->CreateElementsMap(), "Key _A already exist");
    EXPECT_THROW(wrapper->SetParent(canvas), InvalidOperationError);
    wrapper->Drop();
    // The wrapped object was spawned by the test, so it outlives `Drop`, while the template's
    // object above did not.
    EXPECT_EQ(canvas->ChildCount(), 1);

    EXPECT_ANY_THROW(New<Placard>("Trial/Nowhere", canvas)->Create());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Placard Error : No file at path : Trial/Nowhere")));
    // A file that is there but bad is reported by its loader alone.
    Write("Trial/Torn.template.json", R"({"+Frame": )");
    EXPECT_FAILS_WITH(New<Placard>("Trial/Torn", canvas)->Create(), "Trial/Torn.template.json");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ScreenLayout, ACanvasGroupMovesTogetherAndKeepsItsOffsets) {
    const auto root = Spawn(R"({"Canvas": {"Order": 0}, "+Near": {"Canvas": 3}, "+Far": {"Canvas": 5},
        "+Late": {"Canvas": 2}, "+Plain": {"Canvas": {"Order": 4, "OverrideSorting": false}}})",
                            canvas);
    const auto canvasOf = [&](const char* name) {
        return name[0] ? root->Find(name)->GetComponent<Canvas>() : root->GetComponent<Canvas>();
    };
    const auto orders = [&] {
        std::vector<int> orders;
        for (const char* name : {"", "Near", "Far", "Late", "Plain"})
            orders.push_back(canvasOf(name)->SortingOrder());
        return orders;
    };
    CanvasOrderingManager group;
    // `Far` goes in twice and must still move once; the null after the loop must be ignored.
    for (const char* name : {"", "Near", "Far", "Far", "Plain"}) group.AddCanvas(canvasOf(name));
    group.AddCanvas(nullptr);

    group.SetSortingOrder(16);
    // Each member keeps its distance to the root: 16 + 3 and 16 + 5. `Late` has not joined yet,
    // and `Plain` does not override sorting, so its 4 stays throughout.
    EXPECT_THAT(orders(), ElementsAre(16, 19, 21, 2, 4));
    group.SetSortingLayerId(3);
    group.AddCanvas(canvasOf("Late"));
    // A canvas that joins late is moved at once, by its own order on top of the group's, 16 + 2,
    // and takes over the group's layer.
    EXPECT_THAT(orders(), ElementsAre(16, 19, 21, 18, 4));
    EXPECT_EQ(canvasOf("Late")->SortingLayerId(), 3);
    group.SetSortingOrder(15);
    EXPECT_THAT(orders(), ElementsAre(15, 18, 20, 17, 4));

    group.RemoveCanvas(canvasOf("Near"));
    group.SetSortingOrder(30);
    group.SetActive(false);
    // `Near` has left and keeps the 18 that it had last, while the others follow to 30 + 5 and 30
    // + 2.
    EXPECT_THAT(orders(), ElementsAre(30, 18, 35, 32, 4));
    EXPECT_FALSE(canvasOf("Far")->IsEnabled());
    EXPECT_TRUE(canvasOf("Near")->IsEnabled());
    // Hiding the group switches off the canvas components and leaves their objects active.
    EXPECT_TRUE(root->Find("Far")->IsActive());
}

TEST_F(ScreenLayout, ACanvasThatWasMadeAnewIsFoundAgain) {
    CanvasData data = CanvasHelper::GetCurrentCanvas();
    EXPECT_EQ(&data.GetSceneObject(), canvas);
    canvas->DestroyNow();
    EXPECT_FAILS_WITH(data.RectTransform(), "no active canvas named Canvas");
    canvas = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Canvas"})");
    // The same `data` finds the new canvas by its name, so holding on to it across a rebuild
    // works, though using it in between throws.
    EXPECT_EQ(&data.GetSceneObject(), canvas);
    EXPECT_THROW(CanvasHelper::Add("Canvas"), ArgumentError);
}

} // namespace
} // namespace Saltwake::Game
