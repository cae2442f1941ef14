#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/Common/Suspendable.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

/// A part of the main screen that can stand still while a window is over it.
class IUISuspendable {
public:
    virtual ~IUISuspendable() = default;

    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

/// The main screen: a set of parts, each a free UI object under a flag of its own, that are shown and hidden
/// by mask. The screen itself is never switched off. Game code reaches it through the UIManager.
class ScreenUIObjectBase : public UIObjectBase {
public:
    /// Makes the part from its template, in the place that was registered for the flag.
    void CreateUIObject(int typesBitMask, IUIObject* uiObject, bool immediately);
    void CloseUIObject(int typesBitMask, bool immediately);
    /// The part under exactly that flag, or null.
    IUIObject* GetScreenUIObject(int typesBitMask) const;

    Routine ShowUIObjects(bool immediately) { return ShowUIObjects(AllParts, immediately); }
    Routine ShowUIObjects(int typesBitMask, bool immediately);
    Routine HideUIObjects(bool immediately) { return HideUIObjects(AllParts, immediately); }
    Routine HideUIObjects(int typesBitMask, bool immediately);

protected:
    void AddToScreen(int flag, IUIObject* uiObject, bool isShow);
    void RegisterUIObject(int flag, AnySceneObject parent);

    void OnDrop() override;

private:
    static constexpr int AllParts = ~0;

    /// Starts the show or the hide of each part in the mask that is marked otherwise.
    Ref<IFuture> SwitchParts(int typesBitMask, bool isShow, bool immediately);

    /// A closed part leaves an empty entry, so that the next one takes its place in the order.
    OrderedMap<int, Ref<IUIObject>> _uiObjects;
    /// The screen's own marks: a part that somebody else shows or hides keeps its mark.
    OrderedMap<Ref<IUIObject>, bool> _showedUiObjects;
    OrderedMap<int, Weak<SceneObject>> _registeredUiObjects;
};

using IUIScreen = ScreenUIObjectBase;

template <class TView, class TEnum>
class ScreenUIObject : public UIObject<TView, ScreenUIObjectBase> {
    static_assert(sizeof(TEnum) == sizeof(int), "The flags of a screen are 32 bits wide");

protected:
    /// For a part that already exists.
    void AddToScreen(TEnum flag, IUIObject* uiObject, bool isShow) {
        ScreenUIObjectBase::AddToScreen(static_cast<int>(flag), uiObject, isShow);
    }
    /// Says where a part that is made on demand will go.
    void RegisterUIObject(TEnum flag, AnySceneObject parent) {
        ScreenUIObjectBase::RegisterUIObject(static_cast<int>(flag), parent);
    }
};

} // namespace Saltwake::Game
