/*
 * Measures what a window with a long list costs the main thread, once while the list scrolls and
 * once while its cells are replaced. The fixture builds the window from the shipped template and
 * makes one cell by hand, which AddCells copies and RemoveCells leaves in place. RunFrame then
 * steps the application and collects the overlay into a batcher, with no display to draw to.
 */
#include "Engine/Application.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Grid.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Registration.h"

#include <benchmark/benchmark.h>

namespace Saltwake::Engine {
namespace {

/// A window whose list holds cells, each with a frame, an icon and an amount.
class Inventory {
public:
    Inventory() {
        Game::RegisterGameComponents();
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject& body = *Assets::Load<Template>("UI/Kit/Window")->Instantiate(canvas)->Find("Frame/Body");
        const Ref<SceneObject> list = AddNode(body, "fill");
        const Ref<SceneObject> cells = AddNode(*list, "top *xauto");
        cells->AddComponent<Grid>();
        _list = &list->AddComponent<ScrollView>();
        _list->SetContent(UIRect::Of(*cells));

        // This cell stays in the list as the pattern for the others, so a list of 500 holds 501.
        _cell = AddNode(*cells, "80");
        for (const char* sprite : {"Kit_Cell", "Icon_Gold", "Kit_CellFrame"}) {
            AddNode(*_cell, "fill")->AddComponent<Image>().SetSprite(Theme::Current().GetSprite(sprite));
        }
        AddNode(*_cell, "bottom *x24")->AddComponent<Text>();
    }

    void AddCells(int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            Instantiate(*_cell, _cell->Parent())->GetComponentInChildren<Text>()->SetText(std::to_string(i));
        }
    }

    void RemoveCells() {
        SceneObject& cells = *_cell->Parent();
        while (cells.ChildCount() > 1) cells.Children().back()->Destroy();
    }

    ScrollView& List() const { return *_list; }

    /// All that a frame asks of the main thread, rasterising aside.
    void RunFrame() {
        _application.Step();
        _batcher.Begin({{0, 0}, CanvasScaler::DesignResolution});
        Graphics::Instance().Overlay(_batcher);
    }

private:
    static Ref<SceneObject> AddNode(SceneObject& parent, std::string_view placement) {
        Ref<SceneObject> node = SceneObject::Create("Node", &parent);
        UIRect::Of(*node).SetPlacement(Placement::Parse(placement));
        return node;
    }

    // Declared first, so that the application runs before the constructor's body makes any object
    // and outlives the other members.
    Application _application{{.Display = DisplayMode::None, .Sound = SoundMode::None}};
    Weak<ScrollView> _list;
    Weak<SceneObject> _cell;
    Batcher _batcher;
};

void FrameOfAScrollingList(benchmark::State& state) {
    Inventory inventory;
    inventory.AddCells(state.range(0));
    float position = 0;
    for (auto _ : state) {
        // A step of 0.002 passes through the whole list in about 500 frames and then starts again
        // from the top of the range.
        position = Math::Repeat(position + 0.002f, 1);
        inventory.List().SetNormalizedPosition({0, position});
        inventory.RunFrame();
    }
}
BENCHMARK(FrameOfAScrollingList)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void RefillingAListOf500Cells(benchmark::State& state) {
    Inventory inventory;
    for (auto _ : state) {
        // The first pass finds only the pattern and removes nothing; each later one removes the
        // 500 cells of the pass before.
        inventory.RemoveCells();
        inventory.AddCells(500);
        inventory.RunFrame();
    }
}
BENCHMARK(RefillingAListOf500Cells)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Engine
