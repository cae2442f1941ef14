#include "Shell/Game/UI/UIManager.h"

#include "Base/FirstFailure.h"
#include "Base/Lists.h"
#include "Base/Log.h"
#include "Base/ScopeExit.h"
#include "Engine/Application.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Template.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Audio/AudioComponents.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/UI/UIInteractableComponent.h"
#include "Shell/Game/UI/UIRegistry.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

ApplicationStatic<UIManager> instance;
ApplicationStatic<bool> isDisposedOnQuit;

const std::type_info& ClassOf(const IUIObject& uiObject) {
    return typeid(uiObject);
}

void MuffleAudio() {
    AudioMixerGroups::MuffleForWindows(true);
}

void RestoreAudio() {
    AudioMixerGroups::MuffleForWindows(false);
}

} // namespace

UIManager& UIManager::Instance() {
    return *instance;
}

Template& UIManager::GetPrefab(const IUIObject& uiObject) {
    return *AssetManager::GetAsset<Template>(UIRegistry::PrefabPathOf(typeid(uiObject)));
}

SceneObject& UIManager::InstantiatePrefab(const IUIObject& uiObject, AnySceneObject parent) {
    return *GetPrefab(uiObject).Instantiate(parent.Get());
}

Ref<IFuture> UIManager::RunBound(Routine routine, IUIObject& owner) {
    // Bound first, because the very first steps may close the owner.
    return FutureExtension::Bind(New<CoroutineFuture>(std::move(routine)), &owner)->Run();
}

void UIManager::Attach(IUIObject& uiObject, SceneObject& sceneObject) {
    uiObject.SetSceneObject(sceneObject);
    uiObject.SetUIManager(*this);
    if (!std::exchange(*isDisposedOnQuit, true))
        Application::Current().Quitting.Add({this, &UIManager::Dispose});
}

void UIManager::Dismantle(IUIObject& uiObject) {
    // Its scene object goes even where its own drop fails part of the way, so that nothing of it is left on
    // the screen to catch taps once the manager has let go of it.
    const ScopeExit destroy([&] { Log::Guarded([&] { uiObject.GetSceneObject().Destroy(); }); });
    // Nor does a child whose drop fails keep its parent alive.
    FirstFailure failure;
    failure.Run([&] { DestroyDependentObjects(uiObject); });
    RemoveInteractable(uiObject);
    failure.Run([&] { uiObject.Drop(); });
    failure.Rethrow();
}

void UIManager::DismantleUnmade(IUIObject& uiObject) {
    // Its drop may stumble over what its initialisation never made. That is logged, and the error that
    // stopped the making is the one that goes on to whoever asked for it.
    Log::Guarded([&] { Dismantle(uiObject); });
}

// Windows.

WindowInfo* UIManager::FindEntry(const std::type_info& type) const {
    const auto found =
        std::ranges::find_if(_windows, [&](const WindowInfo* entry) { return entry->Type == type; });
    return found == _windows.end() ? nullptr : found->Get();
}

bool UIManager::Open(IUIObject& window, bool hidePrevWindow, bool immediately) {
    if (FindEntry(typeid(window))) {
        Log::Error("you are trying to create existing window: {}", FullTypeName(typeid(window)));
        return false;
    }
    IUiSortable& sortable = *Cast<IUiSortable>(&window);
    Attach(window, InstantiatePrefab(window, CanvasHelper::GetCurrentCanvas().RectTransform()));
    window._isWindow = true;
    try {
        window.Initialize();
    } catch (...) {
        // One that cannot be made never joins the stack, so it must not stay on the screen either, where it
        // would cover what lies below it with nothing to close it.
        DismantleUnmade(window);
        throw;
    }

    int order = 0;
    for (const WindowInfo* entry : _windows) order = std::max(order, entry->Order + 1);
    sortable.SetSortingOrder(order + BaseWindowSortingOrder);
    AddInteractable(window);

    // The show starts before the entry joins the stack: that is how it finds the previous window on top.
    const auto entry = New<WindowInfo>(window, order);
    RunBound(ShowWindowInternal(entry, hidePrevWindow, immediately), window);
    _windows.push_back(entry);
    GEvent::Call(UICreateWindow, &window);
    return true;
}

Routine UIManager::ShowWindowInternal(Ref<WindowInfo> entry, bool hidePrevWindow, bool immediately) {
    UIManager& manager = entry->Window->GetUIManager();
    if (hidePrevWindow && !manager._windows.empty()) {
        const Ref<IFuture> hiding = manager.HideCoveredWindow(manager._windows.back(), immediately);
        if (!hiding->HasEnded()) entry->Window->PrepareShowAnimation();
        co_yield hiding;
    }
    co_yield New<CoroutineFuture>(entry->Window->Show(immediately))->Run();
    // A hide that began meanwhile, as by a close, has the last word.
    if (!entry->Window->IsShowed()) co_return;
    GEvent::Call(UIShowWindowEnd, entry->Window);
    // A listener may have closed the window, and nothing would restore the audio after that.
    if (!entry->Window->Alive()) co_return;
    MuffleAudio();
    entry->IsHidden = false;
}

Routine UIManager::HideWindowInternal(Ref<WindowInfo> entry, bool immediately) {
    co_yield New<CoroutineFuture>(entry->Window->Hide(immediately))->Run();
    if (entry->Window->IsShowed()) co_return;
    entry->IsHidden = true;
    entry->Window->GetUIManager().RestoreAudioIfAllHidden();
}

Ref<IFuture> UIManager::HideCoveredWindow(Ref<WindowInfo> entry, bool immediately) {
    // The hide is cancelled when the window above is closed first, as by the second tap of a double one. The
    // covered window has faded by then, and could never return unless it counts as hidden.
    return New<CoroutineFuture>(HideWindowInternal(entry, immediately))
        ->Run()
        ->AddListener(FutureCompletionState::Cancelled, [this, entry] {
            if (!entry->Window->Alive() || entry->Window->IsShowed()) return;
            entry->Window->SetActive(false);
            entry->IsHidden = true;
            RestoreAudioIfAllHidden();
        });
}

void UIManager::RestoreAudioIfAllHidden() const {
    if (std::ranges::all_of(_windows, [](const WindowInfo* entry) { return entry->IsHidden; }))
        RestoreAudio();
}

void UIManager::ShowWindow(const IUIObject* window, bool immediately) {
    ShowWindow(ClassOf(Deref(window)), true, immediately);
}

void UIManager::ShowWindow(const std::type_info& type, bool hidePrevWindow, bool immediately) {
    WindowInfo* entry = FindEntry(type);
    if (!entry) return Log::Error("you are trying to show not existing window: {}", FullTypeName(type));
    if (!entry->IsHidden)
        return Log::Warning("you are trying to show an already open window: {}", FullTypeName(type));
    RunBound(ShowWindowInternal(entry, hidePrevWindow, immediately), *entry->Window);
}

void UIManager::HideWindow(const IUIObject* window, bool immediately) {
    HideWindow(ClassOf(Deref(window)), immediately);
}

void UIManager::HideWindow(const std::type_info& type, bool immediately) {
    WindowInfo* entry = FindEntry(type);
    if (!entry) return Log::Error("you are trying to hide not existing window: {}", FullTypeName(type));
    if (entry->IsHidden) return Log::Warning("{} already hidden", FullTypeName(type));
    RunBound(HideWindowInternal(entry, immediately), *entry->Window);
}

void UIManager::CloseWindow(const IUIObject* window, bool showPreviousWindow, bool immediately) {
    CloseWindow(ClassOf(Deref(window)), showPreviousWindow, immediately);
}

void UIManager::CloseWindow(const std::type_info& type, bool showPreviousWindow, bool immediately) {
    const Ref<WindowInfo> entry = FindEntry(type);
    if (!entry) return Log::Error("you are trying to close not existing window: {}", FullTypeName(type));
    // Closed again while it fades out: only a close at once changes anything, and ends it now.
    if (std::exchange(entry->Window->_isClosing, true) && !immediately) return;
    // A window that the player sees fade out is heard going; one that goes at once, as in a teardown, is not.
    if (!immediately)
        if (const auto* sound = entry->Window->GetSceneObject().GetComponent<AudioUIComponent>())
            sound->PlayClose();

    RunBound(HideWindowInternal(entry, immediately), *entry->Window)
        ->AddListener(FutureCompletionState::Done, [=, this] {
            // The window has left the stack even where its drop fails, and the one below comes back.
            Log::Guarded([&] { CloseWindowImmediately(*entry); });
            GEvent::Call(UICloseWindow);
            if (showPreviousWindow) ShowPreviousWindow(immediately);
        });
}

void UIManager::CloseWindowImmediately(const IUIObject* window) {
    CloseWindowImmediately(ClassOf(Deref(window)));
}

void UIManager::CloseWindowImmediately(const std::type_info& type) {
    WindowInfo* entry = FindEntry(type);
    if (!entry) return Log::Error("you are trying to close not existing window: {}", FullTypeName(type));
    CloseWindowImmediately(*entry);
}

void UIManager::CloseWindowImmediately(WindowInfo& entry) {
    const Ref<WindowInfo> closing = &entry;
    const ScopeExit leave([&] { RemoveFirst(_windows, closing); });
    Dismantle(*entry.Window);
}

void UIManager::ShowPreviousWindow(bool immediately) {
    // One that is closing too would answer taps again while it fades out.
    if (_windows.empty() || !_windows.back()->IsHidden || _windows.back()->Window->IsClosing()) return;
    const Ref<WindowInfo> top = _windows.back();
    RunBound(ShowWindowInternal(top, false, immediately), *top->Window);
}

void UIManager::CloseAllWindows(bool immediately) {
    for (const Ref<WindowInfo>& entry : Snapshot(_windows)) {
        if (Contains(_windows, entry)) CloseWindow(entry->Type, false, immediately);
    }
}

// Free objects.

void UIManager::AddUiObject(IUIObject& uiObject, SceneObject& sceneObject, IUIObject* parentUiObject,
                            bool immediately) {
    Attach(uiObject, sceneObject);
    if (parentUiObject) AddDependency(*parentUiObject, uiObject);
    try {
        uiObject.Initialize();
    } catch (...) {
        // As a window that cannot be made: nothing of it is kept, or left on the screen.
        RemoveFromDependents(uiObject);
        DismantleUnmade(uiObject);
        throw;
    }
    if (uiObject.Alive()) AddInteractable(uiObject);
    ShowUiObject(&uiObject, immediately);
    // One that has nothing to show may have closed itself by now.
    if (uiObject.Alive()) _uiObjects.emplace_back(&uiObject);
}

IUIObject* UIManager::FindUiObject(const std::type_info& type) const {
    IUIObject* found = nullptr;
    for (IUIObject* uiObject : _uiObjects) {
        if (typeid(*uiObject) != type) continue;
        if (found) throw InvalidOperationError("There is more than one " + TypeName(type));
        found = uiObject;
    }
    return found;
}

void UIManager::ShowUiObject(IUIObject* uiObject, bool immediately) {
    RunBound(Deref(uiObject).Show(immediately), *uiObject);
}

void UIManager::HideUiObject(IUIObject* uiObject, bool immediately) {
    RunBound(Deref(uiObject).Hide(immediately), *uiObject);
}

void UIManager::SetUiObjectIndex(IUIObject* uiObject, int index) {
    Deref(uiObject).GetSceneObject().SetSiblingIndex(index);
}

void UIManager::CloseUiObject(IUIObject* uiObject, bool immediately) {
    const Ref<IUIObject> closing = uiObject;
    if (std::exchange(closing->_isClosing, true) && !immediately) return;
    // Its panels go with it, in its dismantling.
    RunBound(closing->Hide(immediately), *closing)->AddListener(FutureCompletionState::Done, [this, closing] {
        // As a window: it is let go of even where its drop fails, and the failure is told, not thrown into
        // the future that ended.
        Log::Guarded([&] { CloseUiObjectImmediately(*closing); });
    });
}

void UIManager::CloseUiObjectImmediately(IUIObject& uiObject) {
    const Ref<IUIObject> closing = &uiObject;
    const ScopeExit leave([&] { RemoveFirst(_uiObjects, closing); });
    // One that goes without its parent, as in a teardown of its own canvas, is not closed again with it.
    RemoveFromDependents(uiObject);
    Dismantle(uiObject);
}

void UIManager::AddDependency(IUIObject& parent, IUIObject& child) {
    _dependentUIObjects[&parent].emplace_back(&child);
    child.SetParentUIObject(&parent);
}

void UIManager::RemoveFromDependents(IUIObject& child) {
    const auto siblings = _dependentUIObjects.find(child.ParentUIObject());
    if (siblings != _dependentUIObjects.end()) RemoveFirst(siblings->second, &child);
}

void UIManager::CloseAllDependentUIObjects(IUIObject* uiObject) {
    DestroyDependentObjects(Deref(uiObject));
}

void UIManager::DestroyDependentObjects(IUIObject& parent) {
    // Looked up anew each time, because a child's drop may close others. One that fails keeps none of its
    // siblings.
    FirstFailure failure;
    while (_dependentUIObjects.contains(&parent) && !_dependentUIObjects[&parent].empty()) {
        UIObjectList& children = _dependentUIObjects[&parent];
        const Ref<IUIObject> child = children.back();
        children.pop_back();
        failure.Run([&] { CloseUiObjectImmediately(*child); });
    }
    _dependentUIObjects.erase(&parent);
    failure.Rethrow();
}

// Teardown.

bool UIManager::ForgetIfInconsistent(IUIObject& uiObject) {
    if (Weak(&uiObject.GetSceneObject())) return false;
    Log::Error("UIManager error: {} is not consistent", TypeName(typeid(uiObject)));
    const Ref<IUIObject> forgotten = &uiObject;
    RemoveFromDependents(uiObject);
    RemoveFirst(_uiObjects, forgotten);

    // Nothing of it may run on over a template that is gone: its panels go as they would with it, each
    // found out as this one was when its own template went too, and its drop ends its loops, handlers and
    // futures.
    while (_dependentUIObjects.contains(&uiObject) && !_dependentUIObjects[&uiObject].empty()) {
        UIObjectList& children = _dependentUIObjects[&uiObject];
        const Ref<IUIObject> child = children.back();
        children.pop_back();
        if (!ForgetIfInconsistent(*child)) Log::Guarded([&] { CloseUiObjectImmediately(*child); });
    }
    _dependentUIObjects.erase(&uiObject);
    RemoveInteractable(uiObject);
    // The drop may stumble over the parts that are gone, which has just been told.
    try {
        uiObject.Drop();
    } catch (const std::exception& error) {
        Log::Warning("{} was dropped without its template: {}", TypeName(typeid(uiObject)), error.what());
    }
    return true;
}

void UIManager::CloseAllUIObjects(AnySceneObject parentCanvas) {
    const auto isOnCanvas = [canvas = parentCanvas.Get()](const IUIObject& uiObject) {
        return !canvas || uiObject.GetSceneObject().Parent() == canvas;
    };

    // One whose drop fails does not keep the others: all go, and then the first failure is passed on. One
    // that has gone with an earlier one, as its panel, is passed over.
    FirstFailure failure;
    for (const Ref<IUIObject>& uiObject : Snapshot(_uiObjects)) {
        if (!Contains(_uiObjects, uiObject) || ForgetIfInconsistent(*uiObject)) continue;
        if (isOnCanvas(*uiObject)) failure.Run([&] { CloseUiObjectImmediately(*uiObject); });
    }

    bool hasRemovedWindow = false;
    for (const Ref<WindowInfo>& entry : Snapshot(_windows)) {
        if (!Contains(_windows, entry)) continue;
        if (ForgetIfInconsistent(*entry->Window)) RemoveFirst(_windows, entry);
        else if (isOnCanvas(*entry->Window)) failure.Run([&] { CloseWindowImmediately(*entry); });
        else continue;
        hasRemovedWindow = true;
    }
    if (hasRemovedWindow) RestoreAudioIfAllHidden();
    failure.Rethrow();
}

void UIManager::DropAllUI() {
    // Everything goes, whatever fails on the way, and then the first failure is passed on.
    FirstFailure failure;
    if (_mainScreen) failure.Run([&] { _mainScreen->Drop(); });
    // One that goes may make others as it goes, as a window does that rebuilds its view when a panel of it
    // is dropped before it: those go too, or nothing would ever drop them.
    const auto dropFreeObjects = [&] {
        for (int pass = 0; pass < 8; ++pass) {
            bool dropped = false;
            for (const Ref<IUIObject>& uiObject : Snapshot(_uiObjects)) {
                if (!uiObject->Alive()) continue;
                failure.Run([&] { uiObject->Drop(); });
                dropped = true;
            }
            if (!dropped) return;
        }
    };
    dropFreeObjects();
    const std::vector<Ref<WindowInfo>> windows = _windows;
    for (auto entry = windows.rbegin(); entry != windows.rend(); ++entry)
        failure.Run([&] { (*entry)->Window->Drop(); });
    dropFreeObjects();
    _uiObjects.clear();

    *this = {};
    if (!windows.empty()) RestoreAudio();
    failure.Rethrow();
}

// The main screen.

bool UIManager::SetUpMainScreen(IUIScreen& mainScreen, AnySceneObject parent) {
    if (_mainScreen) {
        Log::Error("You are trying to create MainScreen, but one already exists: {}",
                   TypeName(typeid(mainScreen)));
        return false;
    }
    Attach(mainScreen, InstantiatePrefab(mainScreen, parent));
    mainScreen.Initialize();
    _mainScreen = &mainScreen;
    return true;
}

IUIScreen* UIManager::ShowMainScreen(bool immediately) {
    RunBound(_mainScreen->ShowUIObjects(immediately), *_mainScreen);
    return _mainScreen;
}

IUIScreen* UIManager::HideMainScreen(bool immediately) {
    RunBound(_mainScreen->HideUIObjects(immediately), *_mainScreen);
    return _mainScreen;
}

IUIScreen* UIManager::CloseMainScreen(const std::type_info& type, bool immediately) {
    const Ref<IUIScreen> screen = _mainScreen;
    if (!screen) {
        Log::Error("You are trying to close empty MainScreen: {}", FullTypeName(type));
        return nullptr;
    }
    RunBound(screen->HideUIObjects(immediately), *screen)
        ->AddListener(FutureCompletionState::Done, [this, screen] {
            // It is gone even where its drop fails, or no section could make another.
            const ScopeExit forget([&] { _mainScreen = nullptr; });
            FirstFailure failure;
            failure.Run([&] { DestroyDependentObjects(*screen); });
            failure.Run([&] { screen->Drop(); });
            failure.Rethrow();
        });
    return _mainScreen;
}

void UIManager::CreateMainScreenUIObject(Flags flag, IUIObject* uiObject, bool immediately) {
    _mainScreen->CreateUIObject(flag.Mask, uiObject, immediately);
}

void UIManager::CloseMainScreenUIObject(Flags flag, bool immediately) {
    _mainScreen->CloseUIObject(flag.Mask, immediately);
}

IUIScreen* UIManager::ShowMainScreenUIObjects(Flags flags, bool immediately) {
    RunBound(_mainScreen->ShowUIObjects(flags.Mask, immediately), *_mainScreen);
    return _mainScreen;
}

IUIScreen* UIManager::HideMainScreenUIObjects(Flags flags, bool immediately) {
    RunBound(_mainScreen->HideUIObjects(flags.Mask, immediately), *_mainScreen);
    return _mainScreen;
}

void UIManager::SuspendMainScreenUIObject(Flags flags) {
    if (auto* part = GetScreenUIObject<IUISuspendable>(flags)) part->Suspend();
}

void UIManager::ResumeMainScreenUIObject(Flags flags) {
    if (auto* part = GetScreenUIObject<IUISuspendable>(flags)) part->Resume();
}

// Named elements.

void UIManager::AddInteractable(const IUIObject& uiObject) {
    const auto* interactable = As<IInteractable>(&uiObject);
    if (!interactable) return;
    for (const auto& element : interactable->InteractableComponents()) {
        _interactableUIElements[element->UIElementName()].push_back(element);
    }
}

void UIManager::RemoveInteractable(const IUIObject& uiObject) {
    const auto* interactable = As<IInteractable>(&uiObject);
    if (!interactable) return;
    for (const auto& element : interactable->InteractableComponents()) {
        UIInteractableList* namesakes = _interactableUIElements.Find(element->UIElementName());
        if (!namesakes) continue;
        RemoveFirst(*namesakes, element);
        if (namesakes->empty()) _interactableUIElements.Remove(element->UIElementName());
    }
}

void UIManager::Interact(const std::vector<std::pair<std::string, bool>>& elements) {
    for (const auto& [name, savedInData] : elements) {
        for (UIInteractableComponent* element : _interactableUIElements.GetOr(name)) {
            if (!element->IsDoomed()) element->Interact(savedInData);
        }
    }
}

void UIManager::ShowPopup(IUIObject*, UIRect&) {
    throw NotImplementedError("UIManager::ShowPopup");
}

void UIManager::ShowPopup(IUIObject*, Vector3) {
    throw NotImplementedError("UIManager::ShowPopup");
}

void UIManager::ClosePopup(const std::type_info&) {
    throw NotImplementedError("UIManager::ClosePopup");
}

} // namespace Saltwake::Game
