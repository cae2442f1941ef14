#pragma once

#include "Base/TypeName.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/UI/CanvasUIObject.h"

namespace Saltwake::Game {

/// What a UI class that has a template declares.
struct UIDeclaration {
    const std::type_info& Class;
    /// The library that it belongs to, such as "Game.WorldShip".
    std::string Module;
    std::string_view PrefabPath;
    /// Whether the root of a template carries the view that the class reads.
    bool (*HasView)(const SceneObject& root);
    bool NeedsCanvas;
};

/// The templates of all UI classes: for the manager to instantiate, for a section to preload and for the
/// content checker to verify. Like the components' registry it holds no state of a game, and lasts for the
/// process.
namespace UIRegistry {

/// Adding a class again is harmless.
void Add(UIDeclaration declaration);
const std::vector<UIDeclaration>& All();

/// Throws for a class that declares none or was not registered.
std::string_view PrefabPathOf(const std::type_info& uiClass);
/// Each address once, in the order of registration.
std::vector<std::string> PrefabPaths(std::string_view module);

template <class TView>
bool HasView(const SceneObject& root) {
    return std::is_same_v<TView, EmptyView> || root.GetComponent<TView>();
}

template <std::derived_from<UIObjectBase> T>
void Add(std::string_view module) {
    using View = T::ViewType;
    if constexpr (std::derived_from<View, Component> && !std::is_abstract_v<View>) {
        RegisterComponent<View>(TypeName<View>());
    }
    if constexpr (requires { T::Prefab; }) {
        Add({typeid(T), std::string(module), T::Prefab.PrefabPath, HasView<View>,
             std::derived_from<T, IUiSortable>});
    }
}

} // namespace UIRegistry

/// Makes UI classes known, each with its template and its view component. A feature's registration function
/// lists every class of it that is instantiated, subclasses too.
template <class... T>
void RegisterUI(std::string_view module) {
    (UIRegistry::Add<T>(module), ...);
}

/// The components of the UI framework itself.
void RegisterUIFrameworkComponents();

} // namespace Saltwake::Game
