/*
 * Draws one job slot and keeps it in step with its job. UpdateState paints the whole entry from
 * the job and its view description, while three job events and the per-frame OnUpdate change parts
 * of it between repaints. A null job means a locked slot, for which no job events are bound and no
 * view description is looked up. UpdateJob swaps the job in place and moves the event bindings
 * along with it.
 */
#include "World/Game.WorldShip/Cabin/JobItemUI.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/JobViewDescription.h"

namespace Saltwake::WorldShip {

void JobItemUIView::Describe(Fields& fields) {
    fields.Required("Selected", Selected);
    fields.Required("ContentRoot", ContentRoot);
    fields.Required("Locked", Locked);
    fields.Required("EndJob", EndJob);
    fields.Required("Worker2", Worker2);
    fields.Required("Timer", Timer);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
    fields.Required("Button", Button);
    fields.Required("JobName", JobName);
    fields.Required("TimerText", TimerText);
    fields.Required("JobIcon", JobIcon);
    fields.Required("WorkerIcon1", WorkerIcon1);
    fields.Required("WorkerIcon2", WorkerIcon2);
}

JobItemUI::JobItemUI(Job* job, Ref<SpriteAtlas> atlas) : _job(job), _atlas(std::move(atlas)) {}

bool JobItemUI::IsSelected() const {
    return View().Selected->IsActive();
}

void JobItemUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().Button, [this] { SelectSlot(true); });
    // A slot without a job ends here, before anything below reads _job; only the click handler
    // stays attached.
    if (!_job) {
        View().ContentRoot->SetActive(false);
        View().Locked->SetActive(true);
        return;
    }
    // Has to come before UpdateState, which creates the rarity marker inside this container.
    View().RareMarkerContainer->GetSceneObject().DestroyChildren();
    _jobView = &ViewBag::Get<JobViewDescription>(_job->Description());
    Subscribe();
    UpdateState();
    LoopOn(Loops::Update, {this, &JobItemUI::OnUpdate});
    Play();
}

void JobItemUI::OnDrop() {
    SlotSelected.Clear();
    Unsubscribe();
    UIObject::OnDrop();
}

// The binders are kept because Unsubscribe can detach only what is stored here. Cancelling and
// collecting the reward share one handler, as both end the job.
void JobItemUI::Subscribe() {
    const JobCategories& categories = _job->Categories();
    _jobBinders.push_back(_job->Attach(categories.StartJob, this, &JobItemUI::OnStartJob));
    _jobBinders.push_back(_job->Attach(categories.CancelJob, this, &JobItemUI::OnJobEnded));
    _jobBinders.push_back(_job->Attach(categories.GetReward, this, &JobItemUI::OnJobEnded));
}

void JobItemUI::Unsubscribe() {
    for (const EventBinder& binder : _jobBinders) binder.Detach();
    _jobBinders.clear();
}

// The signal is raised for false as well as for true, so a listener has to read IsSelected to tell
// them apart.
void JobItemUI::SelectSlot(bool isSelected) {
    View().Selected->SetActive(isSelected);
    SlotSelected(*this);
}

void JobItemUI::UpdateState() {
    if (!_job) return;
    const JobItemUIView& view = View();
    view.JobIcon->SetSprite(SharedIcons::Find(*_atlas, _jobView->Icon));
    _jobView->Name.ShowIn(*view.JobName);
    view.Worker2->SetActive(_job->Description().Slots > 1);
    view.Timer->SetActive(_job->IsJobRunning());
    view.EndJob->SetActive(_job->IsCompleted());
    // Repeated calls would otherwise stack up markers, so the old one is closed first; the
    // exchange empties the field before the close runs.
    if (_rareMarker) GetUIManager().CloseUiObject(std::exchange(_rareMarker, nullptr).Get());
    _rareMarker = GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(_jobView->Rarity),
                                                View().RareMarkerContainer, this);
    UpdateHeroIcons();
}

// Both icons are shown only while the job is pending. The second sprite is set only if the job has
// more than one slot and the list really holds a second hero, so heroes[1] is never read past the
// end.
void JobItemUI::UpdateHeroIcons() {
    const JobItemUIView& view = View();
    const bool pending = _job->Pending();
    view.WorkerIcon1->GetSceneObject().SetActive(pending);
    view.WorkerIcon2->GetSceneObject().SetActive(pending);
    if (!pending) return;
    const std::vector<Ref<Hero>> heroes = _job->Heroes();
    const auto iconOf = [this](const Ref<Hero>& hero) -> Ref<Sprite> {
        if (!hero) return nullptr;
        return SharedIcons::Find(*_atlas,
                                 ViewBag::Get<CharacterViewDescription>(hero->Description()).IconInventory);
    };
    if (!heroes.empty()) view.WorkerIcon1->SetSprite(iconOf(heroes[0]));
    if (_job->Description().Slots > 1 && heroes.size() > 1) view.WorkerIcon2->SetSprite(iconOf(heroes[1]));
}

void JobItemUI::OnStartJob(const CoreParams&) {
    View().Timer->SetActive(true);
}

void JobItemUI::OnJobEnded(const CoreParams&) {
    View().Timer->SetActive(false);
    View().EndJob->SetActive(false);
    UpdateHeroIcons();
}

void JobItemUI::OnUpdate() {
    if (!_job || !_job->Pending()) return;
    if (_job->IsCompleted()) {
        // UpdateState rebuilds the rarity marker, so this flag limits the repaint at completion to
        // a single frame.
        if (!_jobCompleted) {
            _jobCompleted = true;
            UpdateState();
        }
        return;
    }
    // Ts plus the duration is the end time, in milliseconds. With Ts 1,000,000, a duration of
    // 600,000 and now at 1,510,000, 90,000 are left and the formatter gets 90 + 60 = 150 seconds.
    // The added minute means that even the last second is passed on as at least 60.
    const int64_t left = _job->Ts() + _job->Description().DurationMs - GlobalState::Context()->UtcNow();
    View().TimerText->SetText(TimeFormatsUtil::DHM(left / 1000 + SecondsOffset, true));
}

void JobItemUI::UpdateJob(Job* newJob) {
    // The bindings belong to the old job, so they are detached before _job is replaced; clearing
    // the flag lets the new job have its own repaint at completion.
    Unsubscribe();
    _jobCompleted = false;
    _job = newJob;
    View().ContentRoot->SetActive(_job != nullptr);
    View().Locked->SetActive(_job == nullptr);
    if (!_job) return;
    _jobView = &ViewBag::Get<JobViewDescription>(_job->Description());
    Subscribe();
    UpdateState();
}

} // namespace Saltwake::WorldShip
