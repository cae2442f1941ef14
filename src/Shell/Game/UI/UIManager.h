#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/ScreenUIObject.h"

#include <unordered_map>

namespace Saltwake::Engine {
class Template;
}

namespace Saltwake::Game {

/// One entry of the window stack.
struct WindowInfo final : Object {
    WindowInfo(IUIObject& window, int order) : Type(typeid(window)), Window(&window), Order(order) {}

    /// The window's exact class. The stack has at most one entry for each.
    const std::type_info& Type;
    const Ref<IUIObject> Window;
    /// Changes when a show or a hide has finished, so a window that is still opening counts as hidden.
    bool IsHidden = true;
    const int Order;
};

/// The owner of every UI object: the stack of windows, the free objects (HUD parts, widgets, list cells) and
/// the main screen. An object's template must have been loaded through the AssetManager.
///
/// Misuse of a window or of the main screen is logged and ignored. Wherever a new object is taken, it may be
/// a Ref or a pointer, and comes back as a Ref of its own class.
class UIManager {
public:
    /// Belongs to the tutorial; the manager never raises it.
    static inline const std::string UIStateUpdate = GEvent::GetUniqueCategory();
    /// Without an argument.
    static inline const std::string UICloseWindow = GEvent::GetUniqueCategory();
    /// These two carry the window. A show that needs no waiting ends before the window joins the stack, and
    /// so before UICreateWindow.
    static inline const std::string UICreateWindow = GEvent::GetUniqueCategory();
    static inline const std::string UIShowWindowEnd = GEvent::GetUniqueCategory();

    static constexpr int BaseWindowSortingOrder = 15;

    using UIObjectList = std::vector<Ref<IUIObject>>;

    /// Whatever is still open when the application quits is dropped then.
    static UIManager& Instance();

    /// Bottom first.
    const std::vector<Ref<WindowInfo>>& Windows() const { return _windows; }
    const UIObjectList& UIObjects() const { return _uiObjects; }
    const std::unordered_map<Ref<IUIObject>, UIObjectList>& DependentUIObjects() const {
        return _dependentUIObjects;
    }
    const OrderedMap<std::string, UIInteractableList>& InteractableUIElements() const {
        return _interactableUIElements;
    }

    // Windows. One is named by its class, or by any object of that class.

    /// Opens it on the current canvas. Gives none when a window of its class is already there.
    template <class Handle>
    auto CreateWindow(const Handle& window, bool hidePrevWindow = true, bool immediately = false) {
        return Ref(Open(Deref<IUIObject>(window), hidePrevWindow, immediately) ? &*window : nullptr);
    }

    template <class T>
    bool CheckWindowExists() const {
        return FindEntry(typeid(T));
    }

    template <class T>
    void ShowWindow(bool hidePrevWindow = true, bool immediately = false) {
        ShowWindow(typeid(T), hidePrevWindow, immediately);
    }
    void ShowWindow(const IUIObject* window, bool immediately = false);

    template <class T>
    void HideWindow(bool immediately = false) {
        HideWindow(typeid(T), immediately);
    }
    void HideWindow(const IUIObject* window, bool immediately = false);

    template <class T>
    void CloseWindow(bool showPreviousWindow = true, bool immediately = false) {
        CloseWindow(typeid(T), showPreviousWindow, immediately);
    }
    void CloseWindow(const IUIObject* window, bool showPreviousWindow = true, bool immediately = false);
    /// At once, without its hide or any event, and without showing the window below: for a window that a new
    /// one of its class replaces.
    template <class T>
    void CloseWindowImmediately() {
        CloseWindowImmediately(typeid(T));
    }
    void CloseWindowImmediately(const IUIObject* window);
    void CloseAllWindows(bool immediately = false);

    // Free objects. One that has a parent UI object is closed along with it.

    /// Instantiates the object's template under `parent`, and shows it.
    template <class Handle>
    auto CreateUiObject(const Handle& uiObject, AnySceneObject parent, IUIObject* parentUiObject = nullptr,
                        bool immediately = false) {
        return CreateUiObjectOn(uiObject, InstantiatePrefab(Deref<IUIObject>(uiObject), parent),
                                parentUiObject, immediately);
    }

    /// The same on a scene object that already exists, which it then owns.
    template <class Handle>
    auto CreateUiObjectOn(const Handle& uiObject, AnySceneObject uiSceneObject,
                          IUIObject* parentUiObject = nullptr, bool immediately = false) {
        AddUiObject(Deref<IUIObject>(uiObject), uiSceneObject.Require(), parentUiObject, immediately);
        return Ref(&*uiObject);
    }

    /// By exact class: nothing happens when there is no such object, and more than one is an error.
    template <class T>
    void ShowUiObject(bool immediately = false) {
        if (IUIObject* uiObject = FindUiObject(typeid(T))) ShowUiObject(uiObject, immediately);
    }
    template <class T>
    void HideUiObject(bool immediately = false) {
        if (IUIObject* uiObject = FindUiObject(typeid(T))) HideUiObject(uiObject, immediately);
    }
    void ShowUiObject(IUIObject* uiObject, bool immediately = false);
    void HideUiObject(IUIObject* uiObject, bool immediately = false);
    void SetUiObjectIndex(IUIObject* uiObject, int index);
    void CloseUiObject(IUIObject* uiObject, bool immediately = false);

    // Closing without hiding, and without events.

    /// Its children, the last linked first.
    void CloseAllDependentUIObjects(IUIObject* uiObject);
    /// The free objects and windows that lie directly under the canvas; all of them when there is none.
    void CloseAllUIObjects(AnySceneObject parentCanvas = nullptr);
    void DropAllUI();
    void Dispose() { DropAllUI(); }

    // The main screen. A flag is a member of the screen's enumeration.

    /// Does not show it. Gives none when there already is one.
    template <class Handle>
    auto CreateMainScreen(const Handle& mainScreen, AnySceneObject parent) {
        return Ref(SetUpMainScreen(Deref<IUIScreen>(mainScreen), parent) ? &*mainScreen : nullptr);
    }
    /// These two need a main screen.
    IUIScreen* ShowMainScreen(bool immediately = false);
    IUIScreen* HideMainScreen(bool immediately = false);
    bool HasMainScreen() const { return _mainScreen != nullptr; }
    /// Gives the screen for as long as its parts are still hiding.
    template <class T>
    IUIScreen* CloseMainScreen(bool immediately = false) {
        return CloseMainScreen(typeid(T), immediately);
    }
    template <class Handle>
        requires std::is_convertible_v<Handle, const IUIScreen*>
    IUIScreen* CloseMainScreen(const Handle& mainScreen, bool immediately = false) {
        return CloseMainScreen<std::remove_reference_t<decltype(*mainScreen)>>(immediately);
    }

    /// Any enumeration's value as a bit mask.
    struct Flags {
        template <class TEnum>
            requires std::is_enum_v<TEnum>
        Flags(TEnum flags) : Mask(static_cast<int>(flags)) {}

        int Mask;
    };

    void CreateMainScreenUIObject(Flags flag, IUIObject* uiObject, bool immediately = false);
    void CloseMainScreenUIObject(Flags flag, bool immediately = false);
    IUIScreen* ShowMainScreenUIObjects(Flags flags, bool immediately = false);
    IUIScreen* HideMainScreenUIObjects(Flags flags, bool immediately = false);
    /// Null unless there is such a part and it is a T.
    template <class T>
    T* GetScreenUIObject(Flags flags) const {
        return _mainScreen ? As<T>(_mainScreen->GetScreenUIObject(flags.Mask)) : nullptr;
    }
    void SuspendMainScreenUIObject(Flags flags);
    void ResumeMainScreenUIObject(Flags flags);

    /// Switches the elements of each name, by whether the tutorial has saved its key.
    void Interact(const std::vector<std::pair<std::string, bool>>& elements);

    // The game has no pop-ups: each of these throws NotImplementedError.

    [[noreturn]] void ShowPopup(IUIObject* popup, UIRect& attachTo);
    [[noreturn]] void ShowPopup(IUIObject* popup, Vector3 worldPosition);
    [[noreturn]] void ClosePopup(const std::type_info& popupClass);
    template <class T>
    [[noreturn]] void ClosePopup() {
        ClosePopup(typeid(T));
    }

private:
    /// The loaded template at the address that the object's class declares.
    static Template& GetPrefab(const IUIObject& uiObject);
    static SceneObject& InstantiatePrefab(const IUIObject& uiObject, AnySceneObject parent);
    /// Runs a routine that is cancelled when the owner is dropped.
    static Ref<IFuture> RunBound(Routine routine, IUIObject& owner);
    void Attach(IUIObject& uiObject, SceneObject& sceneObject);
    /// Closes the children, takes the named elements off the list and drops the object.
    void Dismantle(IUIObject& uiObject);
    /// The same for one whose initialisation failed, where a failing drop is only logged.
    void DismantleUnmade(IUIObject& uiObject);
    /// If its scene object was destroyed behind the manager's back, tells of it and lets go of all that
    /// belongs to it: its panels are closed and it is dropped, so that nothing of it runs on.
    bool ForgetIfInconsistent(IUIObject& uiObject);

    WindowInfo* FindEntry(const std::type_info& type) const;
    bool Open(IUIObject& window, bool hidePrevWindow, bool immediately);
    void ShowWindow(const std::type_info& type, bool hidePrevWindow, bool immediately);
    void HideWindow(const std::type_info& type, bool immediately);
    void CloseWindow(const std::type_info& type, bool showPreviousWindow, bool immediately);
    void CloseWindowImmediately(const std::type_info& type);
    void CloseWindowImmediately(WindowInfo& entry);
    void ShowPreviousWindow(bool immediately);
    static Routine ShowWindowInternal(Ref<WindowInfo> entry, bool hidePrevWindow, bool immediately);
    static Routine HideWindowInternal(Ref<WindowInfo> entry, bool immediately);
    Ref<IFuture> HideCoveredWindow(Ref<WindowInfo> entry, bool immediately);
    void RestoreAudioIfAllHidden() const;

    void AddUiObject(IUIObject& uiObject, SceneObject& sceneObject, IUIObject* parentUiObject,
                     bool immediately);
    IUIObject* FindUiObject(const std::type_info& type) const;
    void CloseUiObjectImmediately(IUIObject& uiObject);
    void AddDependency(IUIObject& parent, IUIObject& child);
    void RemoveFromDependents(IUIObject& child);
    void DestroyDependentObjects(IUIObject& parent);

    bool SetUpMainScreen(IUIScreen& mainScreen, AnySceneObject parent);
    IUIScreen* CloseMainScreen(const std::type_info& type, bool immediately);

    /// Both pass over an object that is no IInteractable.
    void AddInteractable(const IUIObject& uiObject);
    void RemoveInteractable(const IUIObject& uiObject);

    Ref<IUIScreen> _mainScreen;
    std::vector<Ref<WindowInfo>> _windows;
    UIObjectList _uiObjects;
    std::unordered_map<Ref<IUIObject>, UIObjectList> _dependentUIObjects;
    OrderedMap<std::string, UIInteractableList> _interactableUIElements;
};

} // namespace Saltwake::Game
