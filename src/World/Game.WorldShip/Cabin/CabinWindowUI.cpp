/*
 * Runs the cabin window: it lists the job slots, shows the selected job and turns button clicks
 * into commands on the job model. OnInitialize fetches the model objects first, since the Update
 * methods read them. Handlers then tend to follow one path: change the model or the hero choice,
 * then call the Update methods, which read that state back and redraw. The selected job slot, the
 * worker entries and the select-hero mode are the shared state these methods branch on. OnUpdate
 * covers what changes with time alone, and job results come in through an observer.
 */
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"

#include "Base/Numbers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Jobs/JobUtil.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/JobCommands.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "World/Game.World/ViewDescriptions/JobViewDescription.h"
#include "World/Game.World/Views/JobsViewUtil.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"
#include "World/Game.WorldShip/Cabin/JobItemUI.h"

#include <algorithm>

namespace Saltwake::WorldShip {
namespace {

// Switching the object off first makes an effect that is already active go through activation
// again; a plain SetActive(true) would change nothing for it.
void Restart(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

void ShowButton(Button& button, bool shown) {
    button.GetSceneObject().SetActive(shown);
}

/// The full duration, rounded up to whole minutes.
std::string DurationText(int durationMs) {
    // Adding 59999 before the division rounds up: 60000 ms gives 1 minute, 60001 ms gives 2, and 0
    // stays 0. The cast to 64 bits comes before the addition, so a duration near the int limit
    // cannot overflow.
    const int64_t minutes = (static_cast<int64_t>(durationMs) + 59999) / 60000;
    return TimeFormatsUtil::DHM(minutes * 60, true);
}

int ChanceOf(const Job& job, const std::vector<Ref<Hero>>& heroes) {
    const double chance = JobUtil::CalcChance(*GlobalState::Context(), job.Description(), heroes);
    return std::min(100, Numbers::Truncate(chance * 100));
}

} // namespace

// Ties each member to the string key it is looked up by. A key and its member are matched only by
// this list, so a new view member needs its own entry here.
void CabinWindowUIView::Describe(Fields& fields) {
    fields.Required("JobsRoot", JobsRoot);
    fields.Required("HeroesRoot", HeroesRoot);
    fields.Required("JobInfoPanel", JobInfoPanel);
    fields.Required("LockedJobInfoPanel", LockedJobInfoPanel);
    fields.Required("JobChancePanel", JobChancePanel);
    fields.Required("EffectPanel", EffectPanel);
    fields.Required("LegendWindow", LegendWindow);
    fields.Required("CancelWindow", CancelWindow);
    fields.Required("JobSuccessWindow", JobSuccessWindow);
    fields.Required("JobFailWindow", JobFailWindow);
    fields.Required("JobsContainer", JobsContainer);
    fields.Required("HeroesContainer", HeroesContainer);
    fields.Required("WorkersContainer", WorkersContainer);
    fields.Required("RecommendationContainer", RecommendationContainer);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("JobSuccessItemsContainer", JobSuccessItemsContainer);
    fields.Required("CabinLevel", CabinLevel);
    fields.Required("JobName", JobName);
    fields.Required("JobDescription", JobDescription);
    fields.Required("UpdateTimerText", UpdateTimerText);
    fields.Required("JobTimerText", JobTimerText);
    fields.Required("ChanceText", ChanceText);
    fields.Required("LockedPanelText", LockedPanelText);
    fields.Required("JobTimerPanel", JobTimerPanel);
    fields.Required("JobDone", JobDone);
    fields.Required("ProgressLine", ProgressLine);
    fields.Required("FullChance", FullChance);
    fields.Required("BorderFullChance", BorderFullChance);
    fields.Required("UpVFX", UpVFX);
    fields.Required("UpArrow", UpArrow);
    fields.Required("DownVFX", DownVFX);
    fields.Required("DownArrow", DownArrow);
    fields.Required("BlockedWorker", BlockedWorker);
    // The two colours can be optional because the struct gives them default values; the object
    // references above and below have no such fallback.
    fields.Optional("LowChanceColor", LowChanceColor);
    fields.Optional("HighChanceColor", HighChanceColor);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackButton", BackButton);
    fields.Required("LegendButton", LegendButton);
    fields.Required("CloseLegendWindowButton", CloseLegendWindowButton);
    fields.Required("RefreshButton", RefreshButton);
    fields.Required("DisableRefreshButton", DisableRefreshButton);
    fields.Required("StartJobButton", StartJobButton);
    fields.Required("StopJobButton", StopJobButton);
    fields.Required("FinishJobButton", FinishJobButton);
    fields.Required("AddWorkerButton", AddWorkerButton);
    fields.Required("ChangeWorkerButton", ChangeWorkerButton);
    fields.Required("DeleteWorkerButton", DeleteWorkerButton);
    fields.Required("CancelWindowApproveButton", CancelWindowApproveButton);
    fields.Required("CancelWindowCancelButton", CancelWindowCancelButton);
    fields.Required("SuccessWindowButton", SuccessWindowButton);
    fields.Required("FailWindowButton", FailWindowButton);
}

// ---- Opening and closing
// -------------------------------------------------------------------------------------

void CabinWindowUI::OnInitialize() {
    // The order matters here: containers are emptied before children are created in them, and the
    // model references and atlas are set before UpdateJobs, which uses them without null checks.
    CanvasInteractableUIObject::OnInitialize();
    // Switches the common UI off while this window is open; OnDrop switches it back on, so the two
    // calls must stay paired.
    UIActivityController::ActivateCommonUI(false);
    const CabinWindowUIView& view = View();
    for (UIRect* container :
         {view.JobsContainer.Get(), view.HeroesContainer.Get(), view.RecommendationContainer.Get(),
          view.RareMarkerContainer.Get(), view.ResourcesContainer.Get(), view.WorkersContainer.Get()})
        container->GetSceneObject().DestroyChildren();

    IContext& context = *GlobalState::Context();
    _activeJobs = &context.GetChild<ActiveJobs>(BlEntityId::ActiveJobs);
    auto& jobs = context.GetChild<JobCollection>(BlEntityId::Jobs);
    // OnFinishJobClick only issues a command. This observer is what leads to the success or fail
    // window.
    Observe(jobs, jobs.Categories().GetReward, &CabinWindowUI::OnJobGetReward);
    _cabin = &context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).Item(ActiveJobs::Cabin);
    _atlas = AssetManager::GetAsset<SpriteAtlas>(Atlas);
    // The stored grade is text counted from zero, so grade "2" is shown as level 3, followed by
    // the localized label. The number is captured by value here, so a grade that changes later
    // does not reach this text by itself.
    view.CabinLevel->SetComposed([level = Numbers::ParseInt(_cabin->CurrentGrade()) + 1] {
        return fmt::format("{}{}", level, Locale::GetString(BuildingLevelId));
    });

    OnClick(view.CloseButton, [this] { UIManager::Instance().CloseWindow(this, true, false); });
    OnClick(view.BackButton, {this, &CabinWindowUI::OnBackClick});
    OnClick(view.LegendButton, [this] { View().LegendWindow->SetActive(true); });
    OnClick(view.CloseLegendWindowButton, [this] { View().LegendWindow->SetActive(false); });
    OnClick(view.RefreshButton, {this, &CabinWindowUI::OnRefreshClick});
    OnClick(view.StartJobButton, {this, &CabinWindowUI::OnStartJobClick});
    // Stopping takes two steps: this click only opens the confirmation window, and the job is
    // cancelled in OnCancelApproveClick.
    OnClick(view.StopJobButton, [this] { View().CancelWindow->SetActive(true); });
    OnClick(view.CancelWindowApproveButton, {this, &CabinWindowUI::OnCancelApproveClick});
    OnClick(view.CancelWindowCancelButton, [this] { View().CancelWindow->SetActive(false); });
    OnClick(view.FinishJobButton, {this, &CabinWindowUI::OnFinishJobClick});
    // Closing a result window also empties the worker places, so the heroes of the collected job
    // are not left chosen for the next one. The buttons are refreshed last because they depend on
    // the state before them.
    OnClick(view.SuccessWindowButton, [this] {
        View().JobSuccessWindow->SetActive(false);
        ClearAddWorkers();
        UpdateJobButtons();
    });
    OnClick(view.FailWindowButton, [this] {
        View().JobFailWindow->SetActive(false);
        ClearAddWorkers();
        UpdateJobButtons();
    });
    OnClick(view.AddWorkerButton, {this, &CabinWindowUI::OnAddWorkerButtonClick});
    OnClick(view.ChangeWorkerButton, {this, &CabinWindowUI::OnChangeWorkerButtonClick});
    OnClick(view.DeleteWorkerButton, {this, &CabinWindowUI::OnDeleteWorkerButtonClick});

    // UpdateJobs comes first because it selects the first slot, and the two calls after it work on
    // the selected job.
    UpdateJobs();
    UpdateJobInfo();
    UpdateJobButtons();
    // With callNow set, OnUpdate also runs once right here, so the timers and refresh buttons are
    // already correct before the first loop tick. It needs the model references set above.
    LoopOn(Loops::Update, {this, &CabinWindowUI::OnUpdate}, /*callNow=*/true);
    Play();
}

// Undoes OnInitialize's change to the common UI and drops the subscribers of the window's own
// signals before the base class does its teardown.
void CabinWindowUI::OnDrop() {
    UIActivityController::ActivateCommonUI(true);
    AddWorkerSlotClicked.Clear();
    AddWorkerButtonClicked.Clear();
    StartJobButtonClicked.Clear();
    CanvasInteractableUIObject::OnDrop();
}

// Null has two causes: no slot is selected, or the selected slot holds no job, which the window
// treats as locked. Callers must handle both.
Job* CabinWindowUI::SelectedJob() const {
    return _currentSelectedJobSlot ? _currentSelectedJobSlot->GetJob() : nullptr;
}

// Empty links are skipped, so a list with no jobs, or with only pending ones, gives false and
// OnUpdate then disables the refresh button.
bool CabinWindowUI::AnyJobIdle() const {
    return std::any_of(_activeJobs->Jobs().begin(), _activeJobs->Jobs().end(),
                       [](const Link<Job>& job) { return job && !job->Pending(); });
}

// A missing requirement counts as passed.
bool CabinWindowUI::RefreshRequirementPasses() const {
    IRequirement* requirement = _activeJobs->Description().RefreshRequirement.Get();
    return !requirement || requirement->Check();
}

// ---- The job list
// --------------------------------------------------------------------------------------------

void CabinWindowUI::UpdateJobs() {
    const std::vector<Link<Job>>& jobs = _activeJobs->Jobs();
    // The entries are created once, one for each cabin slot, and are only updated afterwards. If
    // the cabin has no slots the list stays empty and the next call tries again.
    if (_jobItems.empty()) {
        const int slots = static_cast<int>(_cabin->Slots().GetSortedCollection().ToVector().size());
        for (int i = 0; i < slots; ++i) {
            // There can be more slots than jobs. With 5 slots and 3 jobs, entries 3 and 4 are
            // created with a null job and appear as locked.
            Job* job = i < static_cast<int>(jobs.size()) ? jobs[static_cast<size_t>(i)].Get() : nullptr;
            Ref<JobItemUI> item = CreateChild<JobItemUI>(View().JobsContainer, job, _atlas);
            Listen(item, &JobItemUI::SlotSelected, {this, &CabinWindowUI::OnJobSlotSelect});
            _jobItems.push_back(item);
        }
        if (!_jobItems.empty()) {
            // The slot is made current before it is told to select itself, so OnJobSlotSelect sees
            // no change and returns early. The first details are therefore drawn by OnInitialize,
            // not by that handler.
            _currentSelectedJobSlot = _jobItems.front();
            _jobItems.front()->SelectSlot(true);
        }
        return;
    }
    // Stops at the shorter of the two lists; entries past the last job keep what they had.
    for (size_t i = 0; i < jobs.size() && i < _jobItems.size(); ++i) _jobItems[i]->UpdateJob(jobs[i].Get());
}

// Moves the selection to another slot and shows either the job details or the locked panel.
// Selecting the current slot again does nothing, which also stops repeated events from rebuilding
// the details.
void CabinWindowUI::OnJobSlotSelect(JobItemUI& slot) {
    if (_currentSelectedJobSlot.Get() == &slot) return;
    // The old entry hears its own event while it is still the selected one, and so ignores it.
    if (_currentSelectedJobSlot) _currentSelectedJobSlot->SelectSlot(false);
    // This must be set before UpdateJobInfo and UpdateJobButtons, which find their job through it.
    _currentSelectedJobSlot = &slot;
    const CabinWindowUIView& view = View();
    view.LockedJobInfoPanel->SetActive(!slot.GetJob());
    view.JobInfoPanel->SetActive(slot.GetJob());
    if (slot.GetJob()) {
        UpdateJobInfo();
    } else {
        // The entry's position doubles as the index of its slot description, which relies on both
        // lists having the same sorted order. An entry that is not found yields the list size, and
        // the bounds check below guards the lookup.
        const auto index = static_cast<size_t>(
            std::find_if(_jobItems.begin(), _jobItems.end(),
                         [&](const Ref<JobItemUI>& item) { return item.Get() == &slot; }) -
            _jobItems.begin());
        const std::vector<Ref<ProductionSlotDescription>> slots =
            _cabin->Description().Slots->GetSortedCollection().ToVector();
        if (index < slots.size())
            view.LockedPanelText->SetText(
                RequirementParser::ParseRequirement(slots[index]->Requirement.Get()));
        // UpdateJobInfo would normally set this panel, but it is not called for a locked slot, so
        // the panel is hidden here.
        view.JobChancePanel->SetActive(false);
    }
    UpdateJobButtons();
}

// Redraws all details of the selected job. Without a job it returns at once and leaves the old
// content in place, so callers must hide the panel themselves. The worker entries are rebuilt from
// the job's own heroes, which drops any choice not yet sent to the model.
void CabinWindowUI::UpdateJobInfo() {
    Job* job = SelectedJob();
    if (!job) return;
    const CabinWindowUIView& view = View();
    const auto& jobView = ViewBag::Get<JobViewDescription>(job->Description());
    jobView.Name.ShowIn(*view.JobName);
    jobView.Description.ShowIn(*view.JobDescription);

    // The member is emptied before the old marker is closed, so it never refers to a closed
    // object.
    if (_jobRareMarkerUI) GetUIManager().CloseUiObject(std::exchange(_jobRareMarkerUI, nullptr).Get());
    _jobRareMarkerUI = GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(jobView.Rarity),
                                                     view.RareMarkerContainer, this);

    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs) GetUIManager().CloseUiObject(worker.Get());
    _addWorkerUIs.clear();
    // The selected worker entry was one of those just closed, so the reference has to go with
    // them.
    _currentSelectedAddWorkerSlot = nullptr;
    for (const Ref<Hero>& hero : job->Heroes()) {
        Ref<AddWorkerUI> worker = CreateChild<AddWorkerUI>(view.WorkersContainer, hero.Get());
        Listen(worker, &AddWorkerUI::Clicked, {this, &CabinWindowUI::OnAddWorkerClick});
        _addWorkerUIs.push_back(worker);
    }

    for (const Ref<SkillMarkerUIBase>& marker : _jobSkillMarkersUI)
        GetUIManager().CloseUiObject(marker.Get());
    _jobSkillMarkersUI.clear();
    for (const SkillMarkerType type : JobsViewUtil::GetSkillMarkerTypes(job->Description())) {
        Ref<SkillMarkerUIBase> marker = GetUIManager().CreateUiObject(SkillMarkerUIFactory::Create(type),
                                                                      view.RecommendationContainer, this);
        marker->ShowBorder(true);
        _jobSkillMarkersUI.push_back(marker);
    }

    // Stays empty when the job has no reward. The empty list is still passed on, which clears the
    // rewards of the job shown before.
    std::vector<Ref<IReward>> rewards;
    if (job->Description().Reward) rewards = RewardUtil::Decompose(*job->Description().Reward);
    if (_rewardsUI) {
        _rewardsUI->UpdateRewards(rewards);
    } else {
        _rewardsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(rewards, view.ResourcesContainer, false, false, false, false),
            view.ResourcesContainer, this);
    }

    view.JobChancePanel->SetActive(job->Pending());
    // The chance must be computed before the bonus rewards, because UpdateBonusRewards reads
    // _currentChance.
    UpdateChanceText();
    UpdateBonusRewards();
    UpdateProgressBar();
    UpdateSkillMarkers();
}

// Works out two chances: one with the heroes now displayed in the places and one with the heroes
// already fixed there. The first is shown and stored; the second serves only as the base for the
// up and down marks. Places with no hero are left out of either list.
void CabinWindowUI::UpdateChanceText() {
    Job* job = SelectedJob();
    if (!job) return;
    const CabinWindowUIView& view = View();
    std::vector<Ref<Hero>> shown;
    std::vector<Ref<Hero>> fixed;
    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs) {
        if (Hero* hero = worker->CurrentHero()) shown.emplace_back(hero);
        if (Hero* hero = worker->FixedHero()) fixed.emplace_back(hero);
    }
    _currentChance = ChanceOf(*job, shown);
    const int fixedChance = ChanceOf(*job, fixed);

    view.ChanceText->SetText(fmt::format("{}%", _currentChance));
    // Blends each colour channel between the low and high colours. With the default colours and a
    // chance of 50, t is 0.5 and red lies midway between 255 and 140, at about 198. The clamp
    // keeps t in range even if the chance were negative.
    const float t = std::clamp(static_cast<float>(_currentChance) / 100.f, 0.f, 1.f);
    const Color low = view.LowChanceColor;
    const Color high = view.HighChanceColor;
    view.ChanceText->SetColor({low.r + (high.r - low.r) * t, low.g + (high.g - low.g) * t,
                               low.b + (high.b - low.b) * t, low.a + (high.a - low.a) * t});
    // Switched off first so that a chance of 100 activates the object anew on each call, while the
    // border below is simply set to its state.
    view.FullChance->SetActive(false);
    if (_currentChance == 100) view.FullChance->SetActive(true);
    view.BorderFullChance->SetActive(_currentChance == 100);

    // A comparison makes sense only while choosing heroes and only if the selected place already
    // has a fixed hero to replace. With a fixed chance of 60 and a displayed one of 75 the up mark
    // appears; with equal chances all marks are hidden.
    const bool comparable =
        _isSelectHeroMode && _currentSelectedAddWorkerSlot && _currentSelectedAddWorkerSlot->FixedHero();
    if (comparable && _currentChance > fixedChance) {
        view.DownArrow->SetActive(false);
        view.UpArrow->SetActive(true);
        Restart(*view.UpVFX);
    } else if (comparable && _currentChance < fixedChance) {
        view.UpArrow->SetActive(false);
        view.DownArrow->SetActive(true);
        Restart(*view.DownVFX);
    } else {
        for (SceneObject* mark :
             {view.UpArrow.Get(), view.UpVFX.Get(), view.DownArrow.Get(), view.DownVFX.Get()})
            mark->SetActive(false);
    }
}

// Shows the bonus only when the displayed heroes bring the chance to 100 and the bonus has a type.
// In other cases an empty list goes to the same widget, which removes a bonus shown earlier.
// Relies on UpdateChanceText having run for the current choice.
void CabinWindowUI::UpdateBonusRewards() {
    Job* job = SelectedJob();
    if (!job) return;
    std::vector<Ref<IReward>> rewards;
    IReward* bonus = job->Description().BonusReward.Get();
    if (_currentChance >= 100 && bonus && !bonus->Type().empty()) rewards = RewardUtil::Decompose(*bonus);
    if (_bonusRewardsUI) {
        _bonusRewardsUI->UpdateRewards(rewards);
    } else {
        _bonusRewardsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(rewards, View().ResourcesContainer, false, false, false, false),
            View().ResourcesContainer, this);
    }
    // Marks the cells after each update, since the update may have changed which cells there are.
    for (const Ref<SharedItemUIBase>& cell : _bonusRewardsUI->GetRewardsUI()) cell->ShowBonusBlock(true);
}

void CabinWindowUI::UpdateProgressBar() {
    const CabinWindowUIView& view = View();
    Job* job = SelectedJob();
    // While heroes are being chosen the job has not started, so the full duration and an empty bar
    // are shown whatever the timer state.
    if (_isSelectHeroMode && job) {
        view.JobTimerText->SetComposed([ms = job->Description().DurationMs] { return DurationText(ms); });
        view.ProgressLine->SetFillAmount(0);
        return;
    }
    if (!job) return;
    view.JobDone->SetActive(job->IsCompleted());
    view.JobTimerPanel->SetActive(!job->IsCompleted());
    // For a running job OnUpdate writes the time left and the bar, so writing the full duration
    // here would briefly overwrite them.
    if (job->IsJobRunning()) return;
    view.JobTimerText->SetComposed([ms = job->Description().DurationMs] { return DurationText(ms); });
    view.ProgressLine->SetFillAmount(job->IsCompleted() ? 1.f : 0.f);
}

// Sets which job buttons are visible and usable. The start button is visible for any job that is
// not pending, but it can be pressed only in select-hero mode with a fixed hero in each place.
void CabinWindowUI::UpdateJobButtons() {
    const CabinWindowUIView& view = View();
    view.RefreshButton->SetInteractable(RefreshRequirementPasses());
    if (_isSelectHeroMode) {
        // An empty worker list also counts as all fixed, as std::all_of returns true for it.
        const bool all = std::all_of(_addWorkerUIs.begin(), _addWorkerUIs.end(),
                                     [](const Ref<AddWorkerUI>& worker) { return worker->FixedHero(); });
        ShowButton(*view.StartJobButton, true);
        view.StartJobButton->SetInteractable(all);
        ShowButton(*view.StopJobButton, false);
        ShowButton(*view.FinishJobButton, false);
        return;
    }
    Job* job = SelectedJob();
    view.StartJobButton->SetInteractable(false);
    ShowButton(*view.StartJobButton, job && !job->Pending());
    // The tutorial job can be running and show its stop button, but the button cannot be pressed.
    view.StopJobButton->SetInteractable(job && job->Key() != Job::TutorialKey);
    ShowButton(*view.StopJobButton, job && job->IsJobRunning());
    ShowButton(*view.FinishJobButton, job && job->IsCompleted());
}

void CabinWindowUI::OnUpdate() {
    const CabinWindowUIView& view = View();
    const int64_t now = GlobalState::Context()->UtcNow();
    // The refresh wait counts from the timestamp held by the active jobs. Until it has passed, the
    // disabled button stands in for the real one and the remaining time is shown.
    const int64_t elapsed = now - _activeJobs->Ts();
    const int refreshTime = _activeJobs->Description().RefreshTimeMs;
    if (elapsed < refreshTime) {
        ShowButton(*view.RefreshButton, false);
        ShowButton(*view.DisableRefreshButton, true);
        // Whole seconds left plus the offset: 90500 ms left gives 90 + 60 = 150 seconds. The value
        // is therefore at least 60 for as long as the wait lasts.
        view.UpdateTimerText->SetText(
            TimeFormatsUtil::DHM((refreshTime - elapsed) / 1000 + SecondsOffset, false));
    } else {
        ShowButton(*view.RefreshButton, true);
        ShowButton(*view.DisableRefreshButton, false);
        // Overrides the state set by UpdateJobButtons, adding the condition that some job is not
        // pending. If the requirement fails, the button keeps the disabled state from that method.
        if (RefreshRequirementPasses()) view.RefreshButton->SetInteractable(AnyJobIdle());
    }

    Job* job = SelectedJob();
    const bool running = job && job->IsJobRunning();
    if (running) {
        const int duration = job->Description().DurationMs;
        const int64_t left = job->Ts() + duration - now;
        view.JobTimerText->SetText(TimeFormatsUtil::DHM(left / 1000 + SecondsOffset, true));
        // The bar shows the share already done: with 150000 ms left of 600000 the fill is 1 - 0.25
        // = 0.75.
        view.ProgressLine->SetFillAmount(1.f - static_cast<float>(left) / static_cast<float>(duration));
    }
    // Catches the moment a job ends while the window is open. UpdateProgressBar switches JobDone
    // on, so the condition turns false and the redraw is not repeated on each tick.
    if (job && job->IsCompleted() && !view.JobDone->IsActive()) {
        UpdateProgressBar();
        UpdateJobButtons();
    }
    // Touches the panel only when its state differs, as this runs on each update.
    if (view.EffectPanel->IsActive() != running) view.EffectPanel->SetActive(running);
}

// ---- Job actions
// ---------------------------------------------------------------------------------------------

void CabinWindowUI::OnStartJobClick() {
    Job* job = SelectedJob();
    if (!job) return;
    std::vector<Ref<Hero>> heroes;
    // Takes the fixed heroes, not merely displayed ones. The start button is enabled only once
    // each place has one, so this method expects no empty place. They are gathered before
    // UpdateJobInfo closes these entries.
    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs) heroes.emplace_back(worker->FixedHero());
    StartJobCommand::Create(*job, heroes);
    _currentSelectedJobSlot->UpdateState();
    // The mode must be left before the two updates below, because the progress bar and the buttons
    // take a different branch while heroes are being chosen.
    SetHeroMode(false);
    UpdateJobInfo();
    UpdateJobButtons();
    // Raised last, so listeners find the window already showing the new state.
    StartJobButtonClicked(*this);
}

void CabinWindowUI::OnCancelApproveClick() {
    Job* job = SelectedJob();
    // The job may finish while the confirmation window is open. In that case nothing is cancelled
    // and only the window closes, so the finished job can still be collected.
    if (job && !job->IsCompleted()) {
        CancelJobCommand::Create(*job);
        ClearAddWorkers();
        UpdateJobButtons();
        UpdateProgressBar();
    }
    View().CancelWindow->SetActive(false);
}

void CabinWindowUI::OnFinishJobClick() {
    if (Job* job = SelectedJob()) GetJobRewardCommand::Create(*job);
}

// Opens the success or fail window for a collected job. The job is taken from the event's path
// rather than from the selection, so the rewards belong to the job that was really collected.
void CabinWindowUI::OnJobGetReward(const CoreParams& params, const JobHandlerArgs& args) {
    const CabinWindowUIView& view = View();
    Job& job = params.ModelPath.GetSelf<Job>();
    if (args.RewardResult) {
        view.JobSuccessWindow->SetActive(true);
        std::vector<Ref<IReward>> rewards;
        if (job.Description().Reward) rewards = RewardUtil::Decompose(*job.Description().Reward);
        // The first list is passed in, so that the bonus is added to the normal rewards and the
        // window shows both together.
        if (args.BonusRewardResult && job.Description().BonusReward)
            rewards = RewardUtil::Decompose(*job.Description().BonusReward, rewards);
        if (_successItemRewards) {
            _successItemRewards->UpdateRewards(rewards);
        } else {
            // This container is not among those emptied in OnInitialize, so its content is cleared
            // here, once, before the widget is first created. Later results reuse the widget.
            view.JobSuccessItemsContainer->GetSceneObject().DestroyChildren();
            _successItemRewards = GetUIManager().CreateUiObjectOn(
                New<RewardItemsUI>(rewards, view.JobSuccessItemsContainer, true, true, false, false),
                view.JobSuccessItemsContainer, this);
        }
    } else {
        view.JobFailWindow->SetActive(true);
    }
    UpdateJobs();
    UpdateJobInfo();
    UpdateJobButtons();
}

void CabinWindowUI::OnRefreshClick() {
    RefreshJobsCommand::Create(*_activeJobs);
    // The list always follows the new offer; the details only when a job is selected.
    UpdateJobs();
    if (SelectedJob()) UpdateJobInfo();
    UpdateJobButtons();
}

// Switches between the job list and the hero choice. Setting the current mode again does nothing.
// Entering only swaps the panels, while leaving also closes the hero entries and drops both
// selections.
void CabinWindowUI::SetHeroMode(bool isSelectHeroMode) {
    if (_isSelectHeroMode == isSelectHeroMode) return;
    _isSelectHeroMode = isSelectHeroMode;
    const CabinWindowUIView& view = View();
    view.JobsRoot->SetActive(!isSelectHeroMode);
    ShowButton(*view.CloseButton, !isSelectHeroMode);
    view.HeroesRoot->SetActive(isSelectHeroMode);
    ShowButton(*view.BackButton, isSelectHeroMode);
    if (isSelectHeroMode) {
        view.JobChancePanel->SetActive(true);
        return;
    }
    for (const Ref<HeroSlotUI>& slot : _heroSlots) GetUIManager().CloseUiObject(slot.Get());
    _heroSlots.clear();
    // The worker entry stays open after the mode ends, so its highlight must be removed before the
    // reference is dropped. The hero entries are already closed and need only their reference
    // cleared.
    if (_currentSelectedAddWorkerSlot) _currentSelectedAddWorkerSlot->Select(false);
    _currentSelectedAddWorkerSlot = nullptr;
    _currentSelectedHeroSlot = nullptr;
    view.BlockedWorker->SetActive(false);
    Job* job = SelectedJob();
    view.JobChancePanel->SetActive(job && job->Pending());
}

void CabinWindowUI::OnBackClick() {
    Job* job = SelectedJob();
    View().JobChancePanel->SetActive(job && job->Pending());
    // Leaving the mode first lets the updates below draw the normal view. UpdateJobInfo then
    // rebuilds the places from the job itself, so the abandoned choice is lost.
    SetHeroMode(false);
    ClearAddWorkers();
    UpdateJobInfo();
    UpdateJobButtons();
}

// Empties the places but keeps their entries in the list; only UpdateJobInfo closes and recreates
// them. It redraws no buttons, so callers follow it with UpdateJobButtons.
void CabinWindowUI::ClearAddWorkers() {
    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs) {
        worker->Unfix();
        worker->TryClearSlot();
    }
}

} // namespace Saltwake::WorldShip
