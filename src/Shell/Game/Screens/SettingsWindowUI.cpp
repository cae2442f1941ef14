/*
 * Connects the controls of the settings window to the settings service, the locale and the account
 * actions. Each control follows one path: a handler writes the new value to the service, and an
 * Update method then reads it back and redraws, so the window shows what the service holds.
 * Changes of language and account first block the window or ask in an overlay, and run as
 * coroutines. Their callbacks can arrive after the window has closed, which is why several methods
 * test `Alive()` before they touch the view.
 */
#include "Shell/Game/Screens/SettingsWindowUI.h"

#include "Base/Lists.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Services.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Screens/AccountActions.h"
#include "Shell/Game/Screens/NotificationOverlayUI.h"
#include "Shell/Game/Screens/NotificationsComponent.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Settings/ClientSettingsService.h"

namespace Saltwake::Game {
namespace {

using namespace AudioMixerGroups;

// The slider's values above which the sound icon shows its second and its third wave.
constexpr float MiddleWaveFrom = 0.3f;
// The comparison is strict: a slider at exactly this value still shows two waves.
constexpr float MaxWaveFrom = 0.7f;

// Maps a volume to 0..1, with anything at or below MinVolume giving 0. If MinVolume were -40 and
// maxVolume 0, a volume of -10 would give 30 / 40 = 0.75. `maxVolume` must differ from MinVolume,
// or this divides by zero.
float SliderValueOf(float volume, float maxVolume) {
    return Math::Clamp01((volume - MinVolume) / (maxVolume - MinVolume));
}

// The inverse of `SliderValueOf`, except at the left end: exactly 0 gives MuteVolume, while the
// smallest step above it starts near MinVolume. With the range -40 to 0, a slider at 0.75 gives
// -10 again.
float VolumeOf(float sliderValue, float maxVolume) {
    return sliderValue == 0 ? MuteVolume : Math::Lerp(MinVolume, maxVolume, sliderValue);
}

void SetShown(Component* part, bool shown) {
    Deref(part).GetSceneObject().SetActive(shown);
}

} // namespace

SettingsWindowUI::SettingsWindowUI() = default;
SettingsWindowUI::~SettingsWindowUI() = default;

void SettingsWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    // Comes first, as the Update methods below and the handlers all read through this service.
    Locator::Resolve(_clientSettingsService);
    ListLanguages();
    ListenToButtons();
    Listen(&View(), &SettingsWindowUIUIView::FocusRegained, {this, &SettingsWindowUI::OnFocusRegained});

    UpdateMusic();
    UpdateSfx();
    UpdateEcoEnergy();
    UpdateNotifications();
    UpdateId();
    UpdateGoogleAccount();
    Listen(View().MusicSlider, &Slider::Changed, {this, &SettingsWindowUI::OnMusicSlider});
    Listen(View().SfxSlider, &Slider::Changed, {this, &SettingsWindowUI::OnSfxSlider});
}

// The dropdown gets its names in the order of `_locales`, so an index that it reports can be used
// in `_locales` directly. Sorting or filtering one of the two lists alone would select the wrong
// language.
void SettingsWindowUI::ListLanguages() {
    _locales = Locale::GetAllAvailableLocales();
    std::vector<std::string> names;
    for (const std::string& locale : _locales) names.push_back(Locale::GetLocaleName(locale));
    _localeIndex = IndexOf(_locales, Locale::GetCurrentLocale());
    View().LangDropdown->SetOptions(std::move(names));
    // Selected silently, so that opening the window does not count as the player choosing a
    // language.
    View().LangDropdown->SelectSilently(_localeIndex);
    Listen(View().LangDropdown, &DropDown::Changed, {this, &SettingsWindowUI::OnLanguageChosen});
}

void SettingsWindowUI::ListenToButtons() {
    const SettingsWindowUIUIView& view = View();
    OnClick(view.MusicButton, {this, &SettingsWindowUI::OnMusicButton});
    OnClick(view.SfxButton, {this, &SettingsWindowUI::OnSfxButton});
    OnClick(view.EcoEnergyButton, {this, &SettingsWindowUI::OnEcoEnergy});
    OnClick(view.EcoEnergyHelpButton, [this] { View().EcoEnergyTooltip->SetActive(true); });
    OnClick(view.NotificationsButton, {this, &SettingsWindowUI::OnNotifications});
    OnClick(view.AddGoogleButton, {this, &SettingsWindowUI::OnAddGoogle});
    OnClick(view.ExitGoogleButton, {this, &SettingsWindowUI::OnExitGoogle});
    OnClick(view.CopyIdButton, {this, &SettingsWindowUI::OnCopyId});
    OnClick(view.DeleteAccButton, {this, &SettingsWindowUI::OnDeleteAccount});
    // The address is read from the view at the press, not when the handler is attached.
    OnClick(view.SupportButton, [this] { OpenPage(View().SupportUrl); });
    OnClick(view.PrivacyButton, [this] { OpenPage(View().PrivacyUrl); });
    OnClick(view.RulesButton, [this] { OpenPage(View().RulesUrl); });
    OnClick(view.BackgroundButton, {this, &SettingsWindowUI::ClosePopups});
    OnClick(view.CloseButton, {this, &SettingsWindowUI::Close});
}

void SettingsWindowUI::UpdateMusic() {
    // `true` asks for the volume that is tested for mute; `false`, used by the music button, asks
    // for the one that unmuting goes back to.
    const float value = SliderValueOf(_clientSettingsService->GetMusicVolume(true), MusicMaxVolume);
    // Set silently, or the refresh would come back through `OnMusicSlider` and store the volume
    // once more.
    View().MusicSlider->SetValueSilently(value);
    SetShown(View().MusicMute, value == 0);
}

// The waves of the icon add up. At 0.5 the low and middle ones are shown and the top one is not;
// at 0 all three are hidden and the mute sign stands alone.
void SettingsWindowUI::UpdateSfx() {
    const float value = SliderValueOf(_clientSettingsService->GetSfxVolume(true), SfxMaxVolume);
    View().SfxSlider->SetValueSilently(value);
    SetShown(View().SfxMute, value == 0);
    SetShown(View().SfxLow, value > 0);
    SetShown(View().SfxMiddle, value > MiddleWaveFrom);
    SetShown(View().SfxMax, value > MaxWaveFrom);
}

void SettingsWindowUI::UpdateEcoEnergy() {
    const bool isOn = _clientSettingsService->GetEnergySave();
    SetShown(View().EcoEnergyActive, isOn);
    SetShown(View().EcoEnergyNonActive, !isOn);
}

void SettingsWindowUI::UpdateNotifications() {
    // The system's answer may come after the window has closed.
    if (!Alive()) return;
    // Blocked, Refused and SwitchedOff all look the same here, as off; only `OnNotifications`
    // tells them apart.
    const bool isOn = _clientSettingsService->GetNotificationsStatus() == NotificationStatus::On;
    SetShown(View().NotificationsActive, isOn);
    SetShown(View().NotificationsNonActive, !isOn);
}

void SettingsWindowUI::UpdateId() {
    View().Id->SetComposed([] { return AccountActions::AccountName(); });
}

// Shows either the linked or the unlinked half of the account section, each with its own button.
void SettingsWindowUI::UpdateGoogleAccount() {
    const bool isGoogle = AccountActions::IsGoogleAccount();
    View().AccountActive->SetActive(isGoogle);
    SetShown(View().ExitGoogleButton, isGoogle);
    View().AccountNotActive->SetActive(!isGoogle);
    SetShown(View().AddGoogleButton, !isGoogle);
}

void SettingsWindowUI::ClosePopups() {
    View().EcoEnergyTooltip->SetActive(false);
}

// Does nothing once the window has closed, so late callbacks may call it without a test of their
// own.
void SettingsWindowUI::SetBlocked(bool blocked) {
    if (Alive()) View().Overlay->SetActive(blocked);
}

// Puts a question over the window. `onApproved` hangs on the overlay's Dropped signal, and that
// handler is added only when OK is pressed, so a cancelled overlay never calls it. The returned
// reference owns nothing; callers use it at once to add handlers of their own.
NotificationOverlayUIBase& SettingsWindowUI::Confirm(OverlayUIType type, MessageType question,
                                                     Action onApproved) {
    ClosePopups();
    const auto overlay =
        NotificationsComponent::Instance().ShowNotificationImmediately(type, question, false);
    // Not at the press: a restart would stop the overlay halfway through closing, and leave it over the game.
    overlay->OkButtonClicked.Add([onApproved](NotificationOverlayUIBase& approved) {
        approved.Dropped.Add([onApproved] { onApproved(); });
    });
    return *overlay;
}

void SettingsWindowUI::OnMusicSlider(float value) {
    _clientSettingsService->SetMusicVolume(VolumeOf(value, MusicMaxVolume));
    // Reads the stored volume back, so that the mute sign also follows when the slider is dragged
    // to 0 or away from it.
    UpdateMusic();
    ClosePopups();
}

void SettingsWindowUI::OnSfxSlider(float value) {
    _clientSettingsService->SetSfxVolume(VolumeOf(value, SfxMaxVolume));
    UpdateSfx();
    ClosePopups();
}

// Toggles between MuteVolume and the volume that the service keeps for unmuting, then moves the
// slider to match.
void SettingsWindowUI::OnMusicButton() {
    ClientSettingsService& settings = *_clientSettingsService;
    const bool isMuted = ClientSettingsService::IsMute(settings.GetMusicVolume(true));
    settings.SetMusicVolume(isMuted ? settings.GetMusicVolume(false) : MuteVolume);
    UpdateMusic();
}

void SettingsWindowUI::OnSfxButton() {
    ClientSettingsService& settings = *_clientSettingsService;
    const bool isMuted = ClientSettingsService::IsMute(settings.GetSfxVolume(true));
    settings.SetSfxVolume(isMuted ? settings.GetSfxVolume(false) : MuteVolume);
    UpdateSfx();
}

void SettingsWindowUI::OnEcoEnergy() {
    _clientSettingsService->SetEnergySave(!_clientSettingsService->GetEnergySave());
    UpdateEcoEnergy();
    ClosePopups();
}

// What a press does depends on the present status. On and SwitchedOff swap at once. Refused asks
// the service, which reports back through `UpdateNotifications`. Blocked can only offer the way to
// the app's settings, and any change made there is picked up by `OnFocusRegained`.
void SettingsWindowUI::OnNotifications() {
    ClientSettingsService& settings = *_clientSettingsService;
    switch (settings.GetNotificationsStatus()) {
    case NotificationStatus::Blocked:
        Confirm(OverlayUIType::Approve, MessageType::OpenAppSettings,
                {&settings, &ClientSettingsService::GoToAppSettings});
        break;
    case NotificationStatus::Refused:
        settings.InitNotifications({this, &SettingsWindowUI::UpdateNotifications});
        break;
    case NotificationStatus::SwitchedOff: settings.SetNotifications(NotificationStatus::On); break;
    case NotificationStatus::On: settings.SetNotifications(NotificationStatus::SwitchedOff); break;
    }
    // Redraws at once for the two direct switches; for the other cases the later callback or the
    // return of focus redraws again.
    UpdateNotifications();
    ClosePopups();
}

// The service goes first, because the icons are drawn from the status that it holds.
void SettingsWindowUI::OnFocusRegained() {
    _clientSettingsService->UpdateNotifications();
    UpdateNotifications();
}

void SettingsWindowUI::OnCopyId() {
    // The notice plays its clip whenever it is switched on.
    View().IdNotification->SetActive(false);
    View().IdNotification->SetActive(true);
    // Copies the text on display, so the player gets exactly what the window shows.
    Clipboard::SetText(View().Id->GetText());
    ClosePopups();
}

void SettingsWindowUI::OpenPage(const std::string& address) {
    Browser::Current().Open(address);
    ClosePopups();
}

void SettingsWindowUI::OnLanguageChosen(int index) {
    // Picking the current language again needs neither a question nor a restart.
    if (index == _localeIndex) return;
    // Blocked until the player cancels. After an approval nothing here lifts the block, since a
    // restart follows.
    SetBlocked(true);
    // Holds a Ref to the window and its own copy of the locale, as it runs only after the overlay
    // has closed. `_localeIndex` is left alone: with 0 current and 2 chosen, a cancel finds 0
    // there and puts the dropdown back.
    const auto change = [self = Ref(this), locale = At(_locales, index)] {
        FutureUtil::Coroutine(self->ChangeLanguage(locale))->Run();
    };
    Confirm(OverlayUIType::Approve, MessageType::ChangeLocale, change)
        .CancelButtonClicked.Add({this, &SettingsWindowUI::OnLanguageCancelled});
}

// The order matters. `LoadLocale` takes no argument, so the choice must be saved before it; the
// start screen's captions are read again once the load is done, and the restart comes last.
// `locale` is taken by value because the coroutine outlives the call that started it.
Routine SettingsWindowUI::ChangeLanguage(std::string locale) {
    Locale::SaveLocale(locale);
    co_yield Locale::LoadLocale();
    StartLoadingScreenComponent::Instance().UpdateState();
    GEvent::Call(GlobalEvents::Restart);
}

void SettingsWindowUI::OnLanguageCancelled() {
    if (Alive()) View().LangDropdown->SelectSilently(_localeIndex);
    SetBlocked(false);
}

void SettingsWindowUI::OnAddGoogle() {
    ClosePopups();
    SetBlocked(true);
    // Only a failure comes back to this window, where it lifts the block.
    FutureUtil::Coroutine(AccountActions::BindGoogle({this, &SettingsWindowUI::OnAccountActionFailed}))
        ->Run();
}

void SettingsWindowUI::OnExitGoogle() {
    Confirm(OverlayUIType::Approve, MessageType::ExitGoogleAcc, [] { AccountActions::LeaveGoogle(); });
}

void SettingsWindowUI::OnDeleteAccount() {
    Confirm(OverlayUIType::Warning, MessageType::DeleteAcc1, {this, &SettingsWindowUI::ConfirmDeletionAgain});
}

// Runs when the first overlay has dropped, so the two questions never overlap. If the window
// closed in the meantime, the deletion is given up.
void SettingsWindowUI::ConfirmDeletionAgain() {
    if (!Alive()) return;
    // The block is set at the press of OK, while `DeleteAccount` waits for the overlay to drop;
    // the window therefore takes no input during the closing animation.
    Confirm(OverlayUIType::Warning, MessageType::DeleteAcc2, {this, &SettingsWindowUI::DeleteAccount})
        .OkButtonClicked.Add([self = Ref(this)] { self->SetBlocked(true); });
}

void SettingsWindowUI::DeleteAccount() {
    FutureUtil::Coroutine(AccountActions::DeleteAccount({this, &SettingsWindowUI::OnAccountActionFailed}))
        ->Run();
}

// Gives the window back to the player after a failed link or deletion, and shows the account name
// afresh.
void SettingsWindowUI::OnAccountActionFailed() {
    SetBlocked(false);
    if (Alive()) UpdateId();
}

} // namespace Saltwake::Game
