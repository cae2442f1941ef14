/*
 * Binds the named references of the settings template to the view's fields, and passes on the
 * moment when the application regains focus. `SettingsWindowUI` reads the fields and listens to
 * the signal; no settings logic lives here.
 */
#include "Shell/Game/Screens/SettingsWindowUIUIView.h"

#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {

// The strings are the keys for the template's data. Renaming a field in C++ leaves its key as it
// is, while changing a key means changing the template too. A new field needs a line here, or it
// stays unset.
void SettingsWindowUIUIView::Describe(Fields& fields) {
    fields.Required("MusicSlider", MusicSlider);
    fields.Required("SfxSlider", SfxSlider);
    fields.Required("MusicButton", MusicButton);
    fields.Required("SfxButton", SfxButton);
    fields.Required("MusicMute", MusicMute);
    fields.Required("SfxMute", SfxMute);
    fields.Required("SfxLow", SfxLow);
    fields.Required("SfxMiddle", SfxMiddle);
    fields.Required("SfxMax", SfxMax);
    fields.Required("EcoEnergyButton", EcoEnergyButton);
    fields.Required("EcoEnergyActive", EcoEnergyActive);
    fields.Required("EcoEnergyNonActive", EcoEnergyNonActive);
    fields.Required("EcoEnergyHelpButton", EcoEnergyHelpButton);
    fields.Required("EcoEnergyTooltip", EcoEnergyTooltip);
    fields.Required("NotificationsButton", NotificationsButton);
    fields.Required("NotificationsActive", NotificationsActive);
    fields.Required("NotificationsNonActive", NotificationsNonActive);
    fields.Required("LangDropdown", LangDropdown);
    fields.Required("AccountActive", AccountActive);
    fields.Required("AccountNotActive", AccountNotActive);
    fields.Required("AddGoogleButton", AddGoogleButton);
    fields.Required("ExitGoogleButton", ExitGoogleButton);
    fields.Required("Id", Id);
    fields.Required("CopyIdButton", CopyIdButton);
    fields.Required("IdNotification", IdNotification);
    fields.Required("DeleteAccButton", DeleteAccButton);
    fields.Required("SupportButton", SupportButton);
    fields.Required("PrivacyButton", PrivacyButton);
    fields.Required("RulesButton", RulesButton);
    // These three are plain text rather than references, so the template decides which pages the
    // buttons open.
    fields.Required("SupportUrl", SupportUrl);
    fields.Required("PrivacyUrl", PrivacyUrl);
    fields.Required("RulesUrl", RulesUrl);
    fields.Required("Overlay", Overlay);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackgroundButton", BackgroundButton);
}

// Losing focus is ignored. Regaining it matters because the player may come back from the system's
// settings with another notification permission.
void SettingsWindowUIUIView::OnApplicationFocus(bool focused) {
    if (focused) FocusRegained();
}

} // namespace Saltwake::Game
