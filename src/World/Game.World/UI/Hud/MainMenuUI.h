#pragma once

#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Text;
class TextField;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ActiveTriggers;
class PlayerSettings;
} // namespace Saltwake::Models

namespace Saltwake::World {

class IHudBadge;

struct MainMenuUIView : Component, IView {
    Weak<Button> CharacterButton;
    Weak<Button> CreateTeamButton;
    Weak<Button> InventoryButton;
    Weak<Button> QuestsButton;
    Weak<Button> ArchiveButton;
    Weak<Button> ShopButton;
    Weak<Button> SettingsButton;
    Weak<Button> ShipMapButton;
    Weak<Button> ExitButton;
    Weak<Button> BackButton;
    Weak<Button> TransparentBackButton;
    Weak<Button> CopyButton;

    Weak<SceneObject> CharacterButtonNotification;
    Weak<SceneObject> CreateTeamButtonNotification;
    Weak<SceneObject> InventoryButtonNotification;
    Weak<SceneObject> QuestsButtonNotification;
    Weak<SceneObject> ArchiveButtonNotification;
    Weak<SceneObject> ShopButtonNotification;
    Weak<SceneObject> SettingsButtonNotification;
    Weak<SceneObject> ShipMapButtonNotification;

    Weak<Engine::Text> UserId;
    Weak<Engine::TextField> NickName;

    void Describe(Fields& fields) override;
};

/// The panel that the HUD's menu button opens: the big windows, the party, the comics, the settings and the
/// exit, with the player's name to edit and the account's id to copy. The hero stands still while it is open.
class MainMenuUI final : public InteractableUIObject<MainMenuUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MainUI/MainMenu"};

    MainMenuUI() = default;

    /// With the party window that was opened.
    Signal<MainMenuUI&> CreateTeamButtonClicked;

    void UpdateButtons();
    void UpdateNotifications();
    void CloseMainMenu();
    /// The character to insert, or '\0' to insert nothing.
    static char32_t ValidateNickName(const std::string& text, int index, char32_t addedChar);

private:
    void OnInitialize() override;
    void OnShowStart() override;
    void OnDrop() override;

    void OnNameEdited(const std::string& name);
    void OnCopy();
    void OnExit();
    void OnSettings();
    /// Closes the menu behind a window that was opened.
    void Opened(bool isOpened);

    Ref<ActiveTriggers> _activeTriggers;
    Ref<PlayerSettings> _settings;
    Ref<IHudBadge> _shopButtonBadge;
};

} // namespace Saltwake::World
