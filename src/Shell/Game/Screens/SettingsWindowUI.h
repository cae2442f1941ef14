#pragma once

#include "Shell/Game/Screens/MessageType.h"
#include "Shell/Game/Screens/SettingsWindowUIUIView.h"

namespace Saltwake::Game {

class ClientSettingsService;
class NotificationOverlayUIBase;

/// Sound, energy saving, reminders, language and account. It is a free UI object under the current canvas,
/// and needs the overlays' templates loaded. Every change is applied and stored at once; one of language or
/// account restarts the game.
class SettingsWindowUI final : public UIObject<SettingsWindowUIUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MainUI/SettingsWindow"};

    SettingsWindowUI();
    ~SettingsWindowUI() override;

private:
    void OnInitialize() override;
    void ListLanguages();
    void ListenToButtons();

    void UpdateMusic();
    void UpdateSfx();
    void UpdateEcoEnergy();
    void UpdateNotifications();
    void UpdateId();
    void UpdateGoogleAccount();
    void ClosePopups();
    void SetBlocked(bool blocked);
    /// Asks, and calls `onApproved` once the overlay has closed after its OK.
    NotificationOverlayUIBase& Confirm(OverlayUIType type, MessageType question, Action onApproved);

    void OnMusicSlider(float value);
    void OnSfxSlider(float value);
    void OnMusicButton();
    void OnSfxButton();
    void OnEcoEnergy();
    void OnNotifications();
    void OnFocusRegained();
    void OnCopyId();
    void OpenPage(const std::string& address);

    void OnLanguageChosen(int index);
    Routine ChangeLanguage(std::string locale);
    void OnLanguageCancelled();

    void OnAddGoogle();
    void OnExitGoogle();
    void OnDeleteAccount();
    void ConfirmDeletionAgain();
    void DeleteAccount();
    void OnAccountActionFailed();

    Ref<ClientSettingsService> _clientSettingsService;
    std::vector<std::string> _locales;
    int _localeIndex = 0;
};

} // namespace Saltwake::Game
