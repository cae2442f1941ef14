#pragma once

#include "Shell/Game/Common/GUI/CanvasOrderingManager.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

/// What the manager asks of a window.
class IUiSortable {
public:
    virtual ~IUiSortable() = default;

    virtual void SetSortingLayerId(int id) = 0;
    virtual void SetSortingOrder(int order) = 0;
};

/// A UI object with a canvas on its root, so that it can be stacked above others. Showing and hiding switch
/// its canvases, and leave its scene object active.
class CanvasUIObjectBase : public UIObjectBase, public IUiSortable {
public:
    Canvas& GetCanvas() const { return *_canvas; }

    void SetActive(bool isActive) override;
    void SetSortingLayerId(int id) final;
    void SetSortingOrder(int order) final;

protected:
    void OnInitialize() override;
    /// For canvases that were added after the initialisation.
    void RegisterOverrideSortingCanvases(const SceneObject& root);

private:
    Ref<Canvas> _canvas;
    CanvasOrderingManager _canvasOrderingManager;
};

template <class TView>
class CanvasUIObject : public UIObject<TView, CanvasUIObjectBase> {};

} // namespace Saltwake::Game
