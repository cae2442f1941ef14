/*
 * Holds what the settings window needs from its template: controls, the icons that show their
 * state, page addresses and a focus signal. The references are weak, so the view does not keep the
 * scene's parts alive.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/DropDown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::Game {

/// The references that the template "UI/MainUI/SettingsWindow" provides.
struct SettingsWindowUIUIView : Component, IView {
    Weak<Slider> MusicSlider;
    Weak<Slider> SfxSlider;
    Weak<Button> MusicButton;
    Weak<Button> SfxButton;
    Weak<Image> MusicMute;
    Weak<Image> SfxMute;
    // Shown cumulatively as the volume rises, not one at a time.
    Weak<Image> SfxLow;
    Weak<Image> SfxMiddle;
    Weak<Image> SfxMax;

    Weak<Button> EcoEnergyButton;
    // `SettingsWindowUI` shows exactly one of this pair, as it does with the notification pair
    // below.
    Weak<Image> EcoEnergyActive;
    Weak<Image> EcoEnergyNonActive;
    Weak<Button> EcoEnergyHelpButton;
    Weak<SceneObject> EcoEnergyTooltip;
    Weak<Button> NotificationsButton;
    Weak<Image> NotificationsActive;
    Weak<Image> NotificationsNonActive;
    Weak<DropDown> LangDropdown;

    // Shown in turn, together with the matching button: the exit button when active, the add
    // button when not.
    Weak<SceneObject> AccountActive;
    Weak<SceneObject> AccountNotActive;
    Weak<Button> AddGoogleButton;
    Weak<Button> ExitGoogleButton;
    Weak<Text> Id;
    Weak<Button> CopyIdButton;
    // Switched off and on again at each copy to replay its clip.
    Weak<SceneObject> IdNotification;
    Weak<Button> DeleteAccButton;

    Weak<Button> SupportButton;
    Weak<Button> PrivacyButton;
    Weak<Button> RulesButton;
    std::string SupportUrl;
    std::string PrivacyUrl;
    std::string RulesUrl;

    /// Blocks the window while the account or the language is being changed.
    Weak<SceneObject> Overlay;
    Weak<Button> CloseButton;
    Weak<Button> BackgroundButton;

    /// The application has come to the front again.
    Signal<> FocusRegained;

    void Describe(Fields& fields) override;
    void OnApplicationFocus(bool focused) override;
};

} // namespace Saltwake::Game
