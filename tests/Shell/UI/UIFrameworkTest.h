/*
 * Common ground for the UI tests: objects that write each step of their life to one global list,
 * and a fixture that sets up a canvas and a small template for them. A test acts through the
 * manager, then takes the list and compares the order of the steps.
 */
#pragma once

#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the UI objects under test have been through, in order.
inline std::vector<std::string> trace;

/// Notes each step of its life in `trace`, under its name.
template <class TBase>
class Traced : public TBase {
public:
    explicit Traced(std::string name) : _name(std::move(name)) {}

    void Note(std::string_view step) const { trace.push_back(_name + ' ' + std::string(step)); }

protected:
    void OnShowStart() override { Note("showing"); }
    void OnShowFinish() override { Note("shown"); }
    void OnHideStart() override { Note("hiding"); }
    void OnHideFinish() override { Note("hidden"); }
    // Noted before the base's drop, so whatever that drops in turn is listed after it.
    void OnDrop() override {
        Note("dropped");
        TBase::OnDrop();
    }

private:
    std::string _name;
};

struct WidgetUI : Traced<InteractableUIObject<EmptyView>> {
    static constexpr UIPrefabAttribute Prefab{"Trial/Widget"};
    using Traced::CreateChild;
    using Traced::Traced;
};

/// A current canvas, and the template of WidgetUI.
class UIFrameworkTest : public ShellTest {
protected:
    // The members below are initialised before this body runs, so the canvas is already spawned
    // when it is added by name. The trace is global and may hold lines of an earlier test.
    explicit UIFrameworkTest(DisplayMode display = DisplayMode::None) : ShellTest(display) {
        trace.clear();
        CanvasHelper::Add("Canvas");
        CanvasHelper::SetCurrentCanvas("Canvas");
        RegisterUI<WidgetUI>("Trial");
        Provide("Trial/Widget", R"({"Rect": 100})");
    }

    // The file must be written before the preload reads it.
    void Provide(const std::string& address, std::string_view json) {
        Write(address + ".template.json", json);
        Preload(address);
    }

    static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    UIManager& ui = UIManager::Instance();
    Ref<SceneObject> canvas = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Canvas"})");
};

} // namespace Saltwake::Game
