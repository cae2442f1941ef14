/*
 * Turns tutorial flags into chains of highlighted buttons. Flags arrive from the save data in
 * UpdateAllUI or from a UIStateUpdate event, and Arm looks each up in the Steps table and makes a
 * Waiter for it. The Waiter listens for window creation, takes the first window of its step's
 * class, then hooks one button at a time, moving the highlight at each click. After the last click
 * it deletes the flag from the save data.
 */
#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Story/TutorialUIDescription.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.WorldShip/Boiler/BoilerWindowUI.h"
#include "World/Game.WorldShip/Buildings/ShipBuildingWindowUI.h"
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"

namespace Saltwake::WorldShip {

namespace {

constexpr std::string_view Global = "Global";
constexpr std::string_view Close = "CloseButtonHighlightShow";

} // namespace

/// One armed step: it waits for its window, then follows that window's clicks.
class UIStateUpdateShipService::Waiter final : public DroppableObjectBase {
public:
    // The step is kept by address, which relies on the table in Steps() being static and never
    // changed.
    Waiter(const Step& step, UIManager& ui) : _step(&step), _ui(&ui) {
        GEvent::Attach(UIManager::UICreateWindow, {this, &Waiter::OnWindow}, this);
    }

    const Step& GetStep() const { return *_step; }
    bool IsWaitingForWindow() const { return _waitingForWindow; }

    // Gives every window class a handler with the exact parameter type its signal needs; all of
    // them lead to the one OnClick below.
    template <class TWindow>
    void OnClickOf(TWindow& window) {
        OnClick(window);
    }

private:
    void OnWindow(Object* argument) {
        auto* window = dynamic_cast<UIObjectBase*>(argument);
        if (!window || !_step->IsWindow(argument)) return;
        // Detaching here ties the step to the first matching window; a later one of the same class
        // would otherwise restart the highlight in the middle of the chain.
        GEvent::Detach(UIManager::UICreateWindow, {this, &Waiter::OnWindow});
        _waitingForWindow = false;
        _ui->Interact({{std::string(_step->Flag), true}});
        _highlight = _step->Flag;
        Follow(*window);
    }

    // Hooks the click at _next. The hook comes back empty if the window is of another class, and
    // callers test _unfollow for that.
    void Follow(UIObjectBase& window) {
        if (_next < _step->Clicks.size()) _unfollow = _step->Clicks[_next].Follow(window, *this);
    }

    // Moves the chain one button on. In the cabin step, the first click swaps
    // CabinPlusHeroButtonHighlightShow for CabinStartJobButtonHighlightShow and follows
    // StartJobButtonClicked; the second lights the close button, _next becomes 2, the size of the
    // list, and the flag is deleted.
    void OnClick(UIObjectBase& window) {
        // Ends the hook on the button just clicked, so pressing it again does not advance the
        // chain. _next is in range below because Follow checked it before setting this hook.
        if (const auto unfollow = std::exchange(_unfollow, nullptr)) unfollow();
        const std::string_view next = _step->Clicks[_next].Next;
        _ui->Interact({{std::string(_highlight), false}});
        _ui->Interact({{std::string(next), true}});
        _highlight = next;
        ++_next;
        if (_next < _step->Clicks.size()) Follow(window);
        else SaveDataService::DeleteKey(Global, Tutorial, _step->Flag);
    }

    void OnDrop() override {
        if (const auto unfollow = std::exchange(_unfollow, nullptr)) unfollow();
        DroppableObjectBase::OnDrop();
    }

    const Step* _step;
    UIManager* _ui;
    std::function<void()> _unfollow;
    // The highlight now lit, as a view into the step table; the next click must switch off exactly
    // this one.
    std::string_view _highlight;
    size_t _next = 0;
    bool _waitingForWindow = true;
};

namespace {

template <class TWindow>
bool IsA(Object* window) {
    return dynamic_cast<TWindow*>(window) != nullptr;
}

/// Follows a click event that a window raises with itself.
template <class TWindow>
UIStateUpdateShipService::Hook On(Signal<TWindow&> TWindow::* event) {
    // Builds the hook without touching a window: the member pointer says which signal to use, and
    // the window arrives only when the Waiter calls the hook.
    return [event](UIObjectBase& window, UIStateUpdateShipService::Waiter& waiter) -> std::function<void()> {
        auto* typed = dynamic_cast<TWindow*>(&window);
        if (!typed) return {};
        const typename Signal<TWindow&>::Handler handler{
            &waiter, &UIStateUpdateShipService::Waiter::OnClickOf<TWindow>};
        (typed->*event).Add(handler);
        // The window may be gone by the time the hook ends, leaving typed dangling, so the weak
        // owner is checked before typed is used. The same handler value is kept because Remove has
        // to match what Add received.
        return [owner = Weak<UIObjectBase>(&window), typed, event, handler] {
            if (owner.Get() && owner->Alive()) (typed->*event).Remove(handler);
        };
    };
}

} // namespace

const std::vector<UIStateUpdateShipService::Step>& UIStateUpdateShipService::Steps() {
    // Clicks are listed in the order the player must make them, and each Next names the highlight
    // for the button of the following row. Arm compares steps by address, so there must be just
    // this one table.
    static const std::vector<Step> steps = {
        {"EditorBuildingModeNewBuildingButtonHighlightShow",
         IsA<ShipBuildingWindowUI>,
         {{"BuildButtonClicked", "NewBuildingNewBuildingButtonHighlightShow",
           On(&ShipBuildingWindowUI::BuildButtonClicked)},
          {"NewBuildingBuildButtonClicked", "BuildingApproveButtonHighlightShow",
           On(&ShipBuildingWindowUI::NewBuildingBuildButtonClicked)},
          {"ApproveButtonClicked", Close, On(&ShipBuildingWindowUI::ApproveButtonClicked)}}},
        {"CabinPlusHeroButtonHighlightShow",
         IsA<CabinWindowUI>,
         {{"AddWorkerSlotClicked", "CabinStartJobButtonHighlightShow",
           On(&CabinWindowUI::AddWorkerSlotClicked)},
          {"StartJobButtonClicked", Close, On(&CabinWindowUI::StartJobButtonClicked)}}},
        {"ShipMapGoToButtonHighlightShow",
         IsA<ShipMapWindowUI>,
         {{"GoToButtonClicked", Close, On(&ShipMapWindowUI::GoToButtonClicked)}}},
        {"BoilerAddButtonHighlightShow",
         IsA<BoilerWindowUI>,
         {{"AddButtonClicked", Close, On(&BoilerWindowUI::AddButtonClicked)}}},
    };
    return steps;
}

UIStateUpdateShipService::UIStateUpdateShipService() : _uiManager(&UIManager::Instance()) {
    GEvent::Attach(UIManager::UIStateUpdate, {this, &UIStateUpdateShipService::OnUIStateUpdate}, this);
}

void UIStateUpdateShipService::RefreshTutorialState() {
    auto& descriptions =
        GlobalState::Context()->GetDataSources().GetChild<TutorialUIDataSource>(BlEntityId::TutorialUI);
    for (TutorialUIDescription& description : descriptions.GetSortedCollection()) {
        // The requirement alone decides: a description without one, or with one that is met, has
        // its key created, and the others have theirs deleted.
        if (description.Requirement && !description.Requirement->Check())
            SaveDataService::DeleteKey(Global, Tutorial, description.Key());
        else SaveDataService::CreateKey(Global, Tutorial, description.Key());
    }
}

void UIStateUpdateShipService::UpdateAllUI() {
    // Must come before the read below, so that steps are armed from flags that match the current
    // requirements. Flags with no entry in Steps() pass through Arm without effect.
    RefreshTutorialState();
    for (const SaveDataService::Entry& entry : SaveDataService::ReadAllKey(Global, Tutorial)) Arm(entry.Name);
}

void UIStateUpdateShipService::OnUIStateUpdate(Object* argument) {
    using Pairs = std::vector<std::pair<std::string, bool>>;
    for (const auto& [name, state] : Unbox<Pairs>(argument))
        if (state) Arm(name);
}

void UIStateUpdateShipService::Arm(std::string_view name) {
    for (const Step& step : Steps()) {
        if (step.Flag != name) continue;
        // A step that already waits for its window is not armed twice.
        for (const Ref<Waiter>& waiter : _waiters)
            if (&waiter->GetStep() == &step && waiter->Alive() && waiter->IsWaitingForWindow()) return;
        // Only a Waiter still without its window blocks a new one. Once it follows clicks, the
        // same flag can arm the step again for the next window.
        _waiters.push_back(New<Waiter>(step, *_uiManager));
        return;
    }
}

void UIStateUpdateShipService::OnDrop() {
    // Dropping each Waiter ends its hook on a window's button; clearing the list alone would only
    // release the references.
    for (const Ref<Waiter>& waiter : _waiters) waiter->Drop();
    _waiters.clear();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::WorldShip
