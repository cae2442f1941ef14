#include "Engine/Render/Renderer.h"
#include "tests/Engine/Render/RenderTest.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace Saltwake::Engine {
namespace {

/// Draws nothing, everywhere, and notes the order in which the cameras reach it.
struct Noted : Renderer {
    static inline std::vector<const Renderer*> Drawn;

    Bounds WorldBounds() const override { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }
    void Draw(Batcher&) override { Drawn.push_back(this); }
};

class RenderOrder : public RenderTest {
protected:
    RenderOrder() { RegisterComponent<Noted>("Noted"); }

    struct Made {
        Ref<SceneObject> Object;
        Noted* Drawer = nullptr;
        /// Made after every one before it in the list, so it loses ties to them.
        int Age = 0;
    };

    void Make(SceneObject* parent) {
        const int age = _made.empty() ? 0 : _made.back().Age + 1;
        Ref<SceneObject> object = SceneObject::Create(fmt::format("Noted{}", age), parent);
        Noted& renderer = object->AddComponent<Noted>();
        _made.push_back({object, &renderer, age});
    }

    /// The enabled renderers of live objects, sorted whole by layer, order, depth and age.
    std::vector<const Renderer*> FullSort() const {
        std::vector<const Made*> shown;
        for (const Made& made : _made)
            if (made.Drawer->IsActiveAndEnabled()) shown.push_back(&made);
        const auto key = [](const Made* made) {
            return std::tuple(made->Drawer->GetSortingLayer(), made->Drawer->SortingOrder(),
                              -made->Object->Position().z, made->Age);
        };
        std::ranges::sort(shown, {}, key);
        std::vector<const Renderer*> order;
        for (const Made* made : shown) order.push_back(made->Drawer);
        return order;
    }

    std::vector<Made> _made;
};

TEST_F(RenderOrder, DrawsInTheOrderOfAWholeSortWhileTheSceneChanges) {
    // Holders to move and re-parent under, some of them under one another, and objects under each.
    std::vector<Ref<SceneObject>> holders;
    for (int index = 0; index < 4; ++index)
        holders.push_back(
            SceneObject::Create(fmt::format("Holder{}", index), index == 3 ? holders[0].Get() : nullptr));
    for (int index = 0; index < 40; ++index) Make(index % 3 == 0 ? nullptr : holders[index % 4].Get());

    std::mt19937 random(22);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Few depths, so that ties fall to the layer, the order and the age.
    const float depths[] = {-1, 0, 0.5f, 2};
    const auto depth = [&] { return depths[pick(4)]; };
    for (int frame = 0; frame < 200; ++frame) {
        // Some frames change nothing; the rest a few things each.
        const int changes = frame % 5 == 0 ? 0 : 1 + pick(4);
        for (int change = 0; change < changes; ++change) {
            Made& made = _made[static_cast<std::size_t>(pick(static_cast<int>(_made.size())))];
            SceneObject& object = *made.Object;
            switch (pick(11)) {
            case 0: object.SetPosition({static_cast<float>(pick(5)), 0, depth()}); break;
            case 1: object.SetPosition({static_cast<float>(pick(5)), 1, object.Position().z}); break;
            case 2: holders[static_cast<std::size_t>(pick(4))]->SetPosition({0, 0, depth()}); break;
            case 3:
                object.SetParent(pick(3) == 0 ? nullptr : holders[static_cast<std::size_t>(pick(4))].Get());
                break;
            case 4: object.SetActive(!object.IsActive()); break;
            case 5: made.Drawer->SetEnabled(!made.Drawer->IsEnabled()); break;
            case 6:
                made.Drawer->SetSortingLayer(pick(2) == 0 ? SortingLayer::Default : SortingLayer::Character);
                break;
            case 7: made.Drawer->SetSortingOrder(pick(3) - 1); break;
            case 8: Make(pick(2) == 0 ? nullptr : holders[static_cast<std::size_t>(pick(4))].Get()); break;
            case 9:
                // Moved and then put back where it stood, in one frame.
                object.SetPosition(object.Position() + Vector3{0, 0, 1});
                static_cast<void>(object.Position());
                object.SetPosition(object.Position() - Vector3{0, 0, 1});
                break;
            default:
                if (_made.size() > 10) {
                    object.DestroyNow();
                    std::erase_if(_made, [&](const Made& each) { return each.Object.Get() == &object; });
                }
            }
        }
        Noted::Drawn.clear();
        Graphics::Instance().Screenshot();
        ASSERT_EQ(Noted::Drawn, FullSort()) << "frame " << frame;
    }
}

} // namespace
} // namespace Saltwake::Engine
