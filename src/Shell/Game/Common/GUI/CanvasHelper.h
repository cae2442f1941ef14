#pragma once

#include "Base/Object.h"
#include "Shell/Game/Library.h"

#include <string_view>

namespace Saltwake::Engine {
class Canvas;
class SceneObject;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// A canvas of a section, known by name. Each copy finds the object for itself, so a canvas that was made
/// anew is found without being registered again.
class CanvasData {
public:
    explicit CanvasData(std::string canvasName) : _canvasName(std::move(canvasName)) {}

    /// Finds the first active object of that name, and throws when there is none.
    void Initialize();

    SceneObject& GetSceneObject();
    UIRect& RectTransform();
    /// What the last look-up through this copy found; it makes none of its own.
    Canvas* GetCanvas() const { return _canvas; }

private:
    std::string _canvasName;
    Weak<SceneObject> _sceneObject;
    Weak<UIRect> _rectTransform;
    Weak<Canvas> _canvas;
};

/// The canvases of the running sections, which add theirs when they start and remove them when they end.
namespace CanvasHelper {

/// Throws for a name that is already there.
void Add(std::string_view canvasName);
void Remove(std::string_view id);
void ClearAll();
/// Throws for an unknown name.
CanvasData Get(std::string_view id);

/// The name of the canvas on which new windows open.
const std::string& CurrentCanvas();
void SetCurrentCanvas(std::string_view canvasName);
CanvasData GetCurrentCanvas();

} // namespace CanvasHelper

} // namespace Saltwake::Game
