#pragma once

#include "Base/Signal.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Game {
class UIObjectBase;
using IUIObject = UIObjectBase;
class UIManager;
} // namespace Saltwake::Game

namespace Saltwake::World {

class MainButtonsUI;
class MainMenuUI;

/// What the party window tells the tutorial: its steps of setting up a party. The window raises them; nothing
/// hears them unless the tutorial waits for that step.
struct CreatePartyTutorialEvents {
    static CreatePartyTutorialEvents& Instance();

    Signal<> AddHeroButton3Clicked;
    Signal<> AddButtonClicked;
    Signal<> AirDashClicked;
    Signal<> Consumable1Clicked;
    Signal<> BackButtonClicked;
};

/// The tutorial's hold on the interface: flags, each kept as a key of the save data under "Global/Tutorial",
/// that hide parts of the HUD ("…Hide") or light up the control to press next ("…HighlightShow"), and the
/// guided presses that clear them. Each guided press is announced as "UIStateUpdateServicePress".
class UIStateUpdateService final : public Object, public IDestroyable {
public:
    static constexpr std::string_view Tutorial = "Tutorial";
    using Pairs = std::vector<std::pair<std::string, bool>>;

    UIStateUpdateService();

    /// Sets or clears the flag of each entry of "tutorial-ui" by its requirement.
    void RefreshTutorialState();
    /// Refreshes, then applies every flag that is set.
    void UpdateAllUI();
    void UpdateUI(const Pairs& pairs);
    /// Applies each name, on exactly when its flag is set.
    void UpdateUI(const std::vector<std::string>& names);

    /// The flags that hide a control of the HUD.
    static const std::vector<std::string>& HideFlags();
    /// Hides again each control whose "…Hide" flag is set. A part of the HUD that shows itself, or lays out
    /// its buttons anew, shows every control it has: it calls this afterwards, or is watched for it.
    void KeepHidden();

    // The developer's shortcuts past parts of the tutorial.
    void SetShipTutorialUIState();
    void SetTownTutorialUIState();
    void SetNormalUIState();

    void Destroy() override;

private:
    void OnUIStateUpdate(Object* argument);
    void WatchParts();
    void ShowWholePart(std::string_view name);
    void OnPartShowed(IUIObject&) { KeepHidden(); }
    void Apply(const std::string& name, bool state);
    void Interface(std::string_view name, bool state);
    void Clear(const std::vector<std::string_view>& names);

    void OnSlidePress();
    void OnPowerAttackPress();
    void OnHeroSlotSelect(int index);
    void OnSlotClick(int index);
    void OnMainMenuButtonClick(MainButtonsUI& mainButtonsUI, MainMenuUI& mainMenuUI);
    void OnCreateTeamButtonClick(MainMenuUI& mainMenuUI);
    void OnAddHeroButton3Click() { OnPartyStepPressed(0); }
    void OnAddButtonClick() { OnPartyStepPressed(1); }
    void OnAirDashButtonClick() { OnPartyStepPressed(2); }
    void OnConsumableButtonClick() { OnPartyStepPressed(3); }
    void OnBackButtonClick() { OnPartyStepPressed(4); }

    struct PartyStep {
        std::string_view Step;
        Signal<> CreatePartyTutorialEvents::* Pressed;
        void (UIStateUpdateService::*Handler)();
        /// The control that is lit while the step is awaited.
        std::string_view Light;
    };
    static const PartyStep PartySteps[5];
    void WaitForPartyStep(size_t index);
    void OnPartyStepPressed(size_t index);
    void OnQuestsButtonClick(MainButtonsUI& mainButtonsUI);

    UIManager* _uiManager;
    std::vector<Weak<IUIObject>> _watchedParts;
};

} // namespace Saltwake::World
