#include "World/Game.WorldShip/Chart/UIStateUpdateShipService.h"

#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Story/TutorialUIDescription.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.WorldShip/Chart/ShipTutorialWindow.h"

namespace Saltwake::WorldShip {

namespace {

constexpr std::string_view Global = "Global";
constexpr std::string_view Close = "CloseButtonHighlightShow";

} // namespace

const std::vector<UIStateUpdateShipService::Step>& UIStateUpdateShipService::Steps() {
    static const std::vector<Step> steps = {
        {"EditorBuildingModeNewBuildingButtonHighlightShow",
         "ShipBuildingWindowUI",
         {{"BuildButtonClicked", "NewBuildingNewBuildingButtonHighlightShow"},
          {"NewBuildingBuildButtonClicked", "BuildingApproveButtonHighlightShow"},
          {"ApproveButtonClicked", Close}}},
        {"CabinPlusHeroButtonHighlightShow",
         "CabinWindowUI",
         {{"AddWorkerSlotClicked", "CabinStartJobButtonHighlightShow"}, {"StartJobButtonClicked", Close}}},
        {"ShipMapGoToButtonHighlightShow", "ShipMapWindowUI", {{"GoToButtonClicked", Close}}},
        {"BoilerAddButtonHighlightShow", "BoilerWindowUI", {{"AddButtonClicked", Close}}},
    };
    return steps;
}

/// One armed step: it waits for its window, then follows that window's clicks.
class UIStateUpdateShipService::Waiter final : public DroppableObjectBase {
public:
    Waiter(const Step& step, UIManager& ui) : _step(&step), _ui(&ui) {
        GEvent::Attach(UIManager::UICreateWindow, {this, &Waiter::OnWindow}, this);
    }

    const Step& GetStep() const { return *_step; }
    bool IsWaitingForWindow() const { return _waitingForWindow; }

private:
    void OnWindow(Object* argument) {
        auto* window = dynamic_cast<UIObjectBase*>(argument);
        auto* tutorial = dynamic_cast<IShipTutorialWindow*>(argument);
        if (!window || !tutorial || tutorial->TutorialWindowName() != _step->Window) return;
        GEvent::Detach(UIManager::UICreateWindow, {this, &Waiter::OnWindow});
        _waitingForWindow = false;
        _window = window;
        _ui->Interact({{std::string(_step->Flag), true}});
        _highlight = _step->Flag;
        Follow(*tutorial);
    }

    void Follow(IShipTutorialWindow& window) {
        if (_next >= _step->Clicks.size()) return;
        _signal = window.TutorialClick(_step->Clicks[_next].first);
        if (_signal) _signal->Add({this, &Waiter::OnClick});
    }

    void OnClick(UIObjectBase& window) {
        if (_signal) std::exchange(_signal, nullptr)->Remove({this, &Waiter::OnClick});
        const std::string_view next = _step->Clicks[_next].second;
        _ui->Interact({{std::string(_highlight), false}});
        _ui->Interact({{std::string(next), true}});
        _highlight = next;
        ++_next;
        if (_next < _step->Clicks.size()) {
            if (auto* tutorial = dynamic_cast<IShipTutorialWindow*>(&window)) Follow(*tutorial);
            return;
        }
        SaveDataService::DeleteKey(Global, Tutorial, _step->Flag);
    }

    void OnDrop() override {
        if (_signal && _window && _window->Alive()) _signal->Remove({this, &Waiter::OnClick});
        _signal = nullptr;
        _window = nullptr;
        DroppableObjectBase::OnDrop();
    }

    const Step* _step;
    UIManager* _ui;
    Weak<UIObjectBase> _window;
    Signal<UIObjectBase&>* _signal = nullptr;
    std::string_view _highlight;
    size_t _next = 0;
    bool _waitingForWindow = true;
};

UIStateUpdateShipService::UIStateUpdateShipService() : _uiManager(&UIManager::Instance()) {
    GEvent::Attach(UIManager::UIStateUpdate, {this, &UIStateUpdateShipService::OnUIStateUpdate}, this);
}

void UIStateUpdateShipService::RefreshTutorialState() {
    auto& descriptions =
        GlobalState::Context()->GetDataSources().GetChild<TutorialUIDataSource>(BlEntityId::TutorialUI);
    for (TutorialUIDescription& description : descriptions.GetSortedCollection()) {
        if (description.Requirement && !description.Requirement->Check())
            SaveDataService::DeleteKey(Global, Tutorial, description.Key());
        else SaveDataService::CreateKey(Global, Tutorial, description.Key());
    }
}

void UIStateUpdateShipService::UpdateAllUI() {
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
        _waiters.push_back(New<Waiter>(step, *_uiManager));
        return;
    }
}

void UIStateUpdateShipService::OnDrop() {
    for (const Ref<Waiter>& waiter : _waiters) waiter->Drop();
    _waiters.clear();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::WorldShip
