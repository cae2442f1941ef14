/*
 * Keeps the parts of a screen by flag, together with a mark for each that says whether the screen
 * has it shown. Parts enter through AddToScreen or CreateUIObject, and SwitchParts compares the
 * marks with the wanted state to start only the shows or hides that are needed.
 */
#include "Shell/Game/UI/ScreenUIObject.h"

#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {

void ScreenUIObjectBase::AddToScreen(int flag, IUIObject* uiObject, bool isShow) {
    _uiObjects.Add(flag, uiObject);
    _showedUiObjects.Add(uiObject, isShow);
    // Hidden directly, because the mark is already false and SwitchParts would pass the part over.
    if (!isShow) FutureExtension::Bind(New<CoroutineFuture>(Deref(uiObject).Hide(true))->Run(), this);
}

void ScreenUIObjectBase::RegisterUIObject(int flag, AnySceneObject parent) {
    _registeredUiObjects.Add(flag, parent.Get());
}

// The flag must have been registered with a parent that still exists.
void ScreenUIObjectBase::CreateUIObject(int typesBitMask, IUIObject* uiObject, bool immediately) {
    GetUIManager().CreateUiObject(uiObject, *_registeredUiObjects.At(typesBitMask), nullptr, immediately);
    _showedUiObjects.Add(uiObject, true);
    _uiObjects.Set(typesBitMask, uiObject);
}

void ScreenUIObjectBase::CloseUIObject(int typesBitMask, bool immediately) {
    // A reference of its own, since the entries in both maps may go while the part is being
    // closed.
    const Ref<IUIObject> part = _uiObjects.At(typesBitMask);
    if (!part)
        throw InvalidOperationError("Part " + std::to_string(typesBitMask) +
                                    " of the screen is already closed");
    _showedUiObjects.Remove(part);
    GetUIManager().CloseUiObject(part, immediately);
    // The part's own drop may have put its successor there.
    if (GetScreenUIObject(typesBitMask) == part) _uiObjects.Set(typesBitMask, nullptr);
}

IUIObject* ScreenUIObjectBase::GetScreenUIObject(int typesBitMask) const {
    return _uiObjects.GetOr(typesBitMask);
}

Routine ScreenUIObjectBase::ShowUIObjects(int typesBitMask, bool immediately) {
    OnShowStart();
    co_yield SwitchParts(typesBitMask, true, immediately);
    OnShowFinish();
    CallShowedEvent();
}

Routine ScreenUIObjectBase::HideUIObjects(int typesBitMask, bool immediately) {
    OnHideStart();
    co_yield SwitchParts(typesBitMask, false, immediately);
    OnHideFinish();
    CallHiddenEvent();
}

Ref<IFuture> ScreenUIObjectBase::SwitchParts(int typesBitMask, bool isShow, bool immediately) {
    const auto switches = New<CompositeFuture>();
    for (const auto& [flag, part] : _uiObjects) {
        // Every bit of the flag must be in the mask: a part under 6 is left out for mask 2, but
        // taken for mask 7.
        if (!part || (flag & typesBitMask) != flag) continue;
        bool* mark = _showedUiObjects.Find(part);
        // The mark changes before the animation has run, so a second show in the meantime finds it
        // true and does not start another.
        if (!mark || std::exchange(*mark, isShow) == isShow) continue;
        switches->AddFuture(New<CoroutineFuture>(isShow ? part->Show(immediately) : part->Hide(immediately)));
    }
    return switches->Run();
}

void ScreenUIObjectBase::OnDrop() {
    UIObjectBase::OnDrop();
    // Goes by the marks, whose keys include the hidden parts too.
    for (const Ref<IUIObject>& part : _showedUiObjects.Keys()) GetUIManager().CloseUiObject(part, true);
    _uiObjects.Clear();
    _showedUiObjects.Clear();
    _registeredUiObjects.Clear();
}

} // namespace Saltwake::Game
