#pragma once

#include "Engine/UI/UIRect.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "Shell/Game/Common/GUI/AnySceneObject.h"

namespace Saltwake::BL {
class EventBinder;
}

namespace Saltwake::Engine {
class Button;
}

namespace Saltwake::Game {

class AnimationUIBase;
class UIManager;
class UIObjectBase;

/// Derive from one of the UIObject templates; hold and pass this name.
using IUIObject = UIObjectBase;

/// Marks the component that holds a template's references for its UI class.
struct IView {};
/// The view of a UI class that has none.
struct EmptyView : IView {};

/// The address of a UI class's template. A subclass inherits it or declares its own, and RegisterUI reads it:
///
///     static constexpr UIPrefabAttribute Prefab{"UI/Shop/ShopWindow"};
struct UIPrefabAttribute {
    std::string_view PrefabPath;
};

/// The logic of one window, overlay, HUD part or widget. The UIManager gives it its scene object, initialises
/// and shows it, and holds it until it is closed; dropping it destroys the scene object.
///
/// An override of OnInitialize calls its base class's first, and one of OnDrop calls it last.
class UIObjectBase : public ControlLoopBehaviour {
public:
    ~UIObjectBase() override;

    /// At the end of a show and of a hide.
    Signal<IUIObject&> Showed;
    Signal<IUIObject&> Hidden;

    UIManager& GetUIManager() const { return Deref(_uiManager); }
    void SetUIManager(UIManager& manager) { _uiManager = &manager; }
    /// Stays readable after the drop.
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    void SetSceneObject(SceneObject& object) { _sceneObject = &object; }
    UIRect& RectTransform() const { return *_rectTransform; }
    void SetRectTransform(UIRect& rect) { _rectTransform = &rect; }
    /// The object whose closing closes this one, if any.
    IUIObject* ParentUIObject() const { return _parentUIObject; }
    void SetParentUIObject(IUIObject* parent) { _parentUIObject = parent; }

    /// From the start of a show to the start of the next hide. Only then do its controls, and those of the
    /// objects inside it, answer taps; while it fades out, it still keeps taps from what lies below it.
    bool IsShowed() const { return _isShowed; }
    /// From the start of its closing: closing it again changes nothing, unless that is done at once.
    bool IsClosing() const { return _isClosing; }

    /// The object is switched on or off only after its animation. A show or a hide that begins while the
    /// other still waits has the last word: the earlier one then ends without its switch, its finishing hook
    /// and its event, so that the object ends as IsShowed says.
    Routine Show(bool immediately);
    Routine Hide(bool immediately);
    virtual void SetActive(bool isActive);

    /// Has the manager hide and close it, as the window or the free object that it is.
    void Close();
    /// Keeps its place on the screen, and leaves it active.
    void ChangeParent(AnySceneObject parent);

protected:
    UIObjectBase();

    void OnInitialize() override;
    void OnDrop() override;
    /// Nothing would ever drop it again, so it ends all the same.
    bool EndAfterFailedDrop() final;
    virtual void OnShowStart() {}
    virtual void OnShowFinish() {}
    virtual void OnHideStart() {}
    virtual void OnHideFinish() {}

    void CallShowedEvent() { Showed(*this); }
    void CallHiddenEvent() { Hidden(*this); }

    // What the following begin ends when this object is closed.

    void OnClick(Button* button, Action handler);

    ///     Listen(cell, &ItemCellUI::Clicked, {this, &HoldWindowUI::OnCellClicked});
    template <class Handle, class Source, class... Args>
    void Listen(const Handle& source, Signal<Args...> Source::* member,
                typename Signal<Args...>::Handler handler) {
        Signal<Args...>& signal = (*source).*member;
        signal.Add(handler);
        AddSubscription(&*source, [&signal, handler] { signal.Remove(handler); });
    }

    ///     Observe(*resources, resources->Categories().Changed, &ShopWindowUI::OnResourceChange);
    template <class Model, class Category, class Self, class Method>
    void Observe(Model& model, const Category& category, Method Self::* method) {
        DetachOnDrop(model.Attach(category, static_cast<Self*>(this), method));
    }

    /// Makes a T from its template under `container`, and shows it.
    template <class T, class... Args>
    Ref<T> CreateChild(AnySceneObject container, Args&&... args) {
        Ref<T> child = New<T>(std::forward<Args>(args)...);
        AdoptChild(*child, container, false);
        return child;
    }

    /// The same on a part of this object's own template.
    template <class T, class... Args>
    Ref<T> CreateChildOn(AnySceneObject part, Args&&... args) {
        Ref<T> child = New<T>(std::forward<Args>(args)...);
        AdoptChild(*child, part, true);
        return child;
    }

private:
    friend class UIManager;
    template <class, class>
    friend class UIObject;

    struct Subscription {
        Weak<const Object> Source;
        Action End;
    };

    virtual Component* FindView() const = 0;

    void AddSubscription(const Object* source, Action end);
    void EndSubscriptions();
    void DetachOnDrop(const BL::EventBinder& binder);
    void AdoptChild(IUIObject& child, AnySceneObject place, bool isExisting);
    /// Keeps it out of sight while its show waits for something else.
    void PrepareShowAnimation();
    void SetAnswersTaps(bool answers);

    UIManager* _uiManager = nullptr;
    Ref<SceneObject> _sceneObject;
    Ref<UIRect> _rectTransform;
    Ref<Component> _view;
    Weak<AnimationUIBase> _animationComponent;
    Weak<IUIObject> _parentUIObject;
    std::vector<Subscription> _subscriptions;
    /// Counts the shows and hides that have begun, so that one that waited can tell whether another came
    /// after.
    int _turn = 0;
    bool _isShowed = false;
    bool _isWindow = false;
    bool _isClosing = false;
};

/// A UI object whose view is the TView on the root of its template. TBase is for the variants of this class.
template <class TView, class TBase = UIObjectBase>
class UIObject : public TBase {
public:
    using ViewType = TView;

protected:
    bool HasView() const { return this->_view; }
    /// Throws when the scene object has none.
    TView& View() const { return static_cast<TView&>(*this->_view); }
    void SetView(TView* view) { this->_view = view; }

private:
    Component* FindView() const final {
        if constexpr (std::is_same_v<TView, EmptyView>) return nullptr;
        else return this->GetSceneObject().template GetComponent<TView>();
    }
};

} // namespace Saltwake::Game
