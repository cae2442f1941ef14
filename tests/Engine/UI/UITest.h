#pragma once

#include "Engine/Input/InputSimulator.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {

/// An application with one scaled canvas, and a hand to work what is put on it.
class UITest : public EngineTest {
protected:
    explicit UITest(DisplayMode display = DisplayMode::None) : EngineTest(display) {
        // The kit's sounds and window animations are components of the game, which is not here.
        Write("UI/Kit/Behaviour.template.json",
              R"({"define": {"Clicks": {}, "Animates": {"OpacityGroup": {}}}})");
    }

    /// Puts a template on the canvas and lays it out.
    void Show(std::string_view json) {
        if (!_canvas) _canvas = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Canvas"})");
        Spawn(json, _canvas);
        Step();
    }

    static SceneObject& Node(std::string_view name) {
        for (UIRect* rect : Scenes::FindComponents<UIRect>(true)) {
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject();
        }
        throw KeyNotFoundError(std::string(name));
    }
    template <class T>
    static T& Get(std::string_view name) {
        return Deref(Node(name).GetComponent<T>());
    }

    /// Left, bottom, width and height on the screen.
    static std::array<float, 4> Place(std::string_view name) {
        const Bounds area = Get<UIRect>(name).WorldBounds();
        return {area.min.x, area.min.y, area.Width(), area.Height()};
    }
    static auto IsAt(float left, float bottom, float width, float height) {
        return testing::Pointwise(testing::FloatNear(0.01f), std::array{left, bottom, width, height});
    }
    static Vector2 Middle(std::string_view name) { return Get<UIRect>(name).WorldBounds().Center(); }

    void Press(Vector2 point) {
        InputSimulator::TouchDown(0, point);
        Step();
    }
    void MoveTo(Vector2 point) {
        InputSimulator::TouchMove(0, point);
        Step();
    }
    void Release(Vector2 point) {
        InputSimulator::TouchUp(0, point);
        Step();
    }
    void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view name) { Tap(Middle(name)); }

private:
    Weak<SceneObject> _canvas;
};

} // namespace Saltwake::Engine
