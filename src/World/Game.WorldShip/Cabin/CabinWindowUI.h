/*
 * Declares the cabin window and the view it draws into. The view holds only references to scene
 * objects, while the window keeps the model references, the child widgets and the current
 * selection. The public Update methods redraw one part each from that state, and the click
 * handlers change the state and then call them. UpdateJobInfo is the broad one: it rebuilds the
 * details and runs the chance, bonus and progress updates in the order they need.
 */
#pragma once

#include "Base/Color.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Button;
class Image;
class SpriteAtlas;
class Text;
class UIRect;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ActiveJobs;
class Hero;
class Job;
class ShipBuilding;
struct JobHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::World {
class HeroSlotUI;
class RareMarkerUIBase;
class RewardItemsUI;
class SkillMarkerUIBase;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

class AddWorkerUI;
class JobItemUI;

// The references are weak, so the view does not keep the scene objects alive. Describe fills them,
// and a member added here must be added there too.
struct CabinWindowUIView : Component, IView {
    Weak<SceneObject> JobsRoot;
    Weak<SceneObject> HeroesRoot;
    Weak<SceneObject> JobInfoPanel;
    Weak<SceneObject> LockedJobInfoPanel;
    Weak<SceneObject> JobChancePanel;
    Weak<SceneObject> EffectPanel;
    Weak<SceneObject> LegendWindow;
    Weak<SceneObject> CancelWindow;
    Weak<SceneObject> JobSuccessWindow;
    Weak<SceneObject> JobFailWindow;

    Weak<UIRect> JobsContainer;
    Weak<UIRect> HeroesContainer;
    Weak<UIRect> WorkersContainer;
    Weak<UIRect> RecommendationContainer;
    Weak<UIRect> RareMarkerContainer;
    Weak<UIRect> ResourcesContainer;
    Weak<UIRect> JobSuccessItemsContainer;

    Weak<Engine::Text> CabinLevel;
    Weak<Engine::Text> JobName;
    Weak<Engine::Text> JobDescription;
    Weak<Engine::Text> UpdateTimerText;
    Weak<Engine::Text> JobTimerText;
    Weak<Engine::Text> ChanceText;
    Weak<Engine::Text> LockedPanelText;

    // Shown in turn: the timer panel until the job is completed, JobDone afterwards. OnUpdate also
    // reads JobDone's state to notice a completion that has not been drawn yet.
    Weak<SceneObject> JobTimerPanel;
    Weak<SceneObject> JobDone;
    Weak<Engine::Image> ProgressLine;

    Weak<SceneObject> FullChance;
    Weak<SceneObject> BorderFullChance;
    Weak<SceneObject> UpVFX;
    Weak<SceneObject> UpArrow;
    Weak<SceneObject> DownVFX;
    Weak<SceneObject> DownArrow;
    Weak<SceneObject> BlockedWorker;
    // Ends of the blend for the chance text: the first at 0 percent, the second at 100.
    Color LowChanceColor = Color::FromBytes(255, 112, 112);
    Color HighChanceColor = Color::FromBytes(140, 220, 120);

    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> LegendButton;
    Weak<Engine::Button> CloseLegendWindowButton;
    Weak<Engine::Button> RefreshButton;
    // Takes the place of RefreshButton while the refresh wait runs; OnInitialize gives it no click
    // handler.
    Weak<Engine::Button> DisableRefreshButton;
    Weak<Engine::Button> StartJobButton;
    Weak<Engine::Button> StopJobButton;
    Weak<Engine::Button> FinishJobButton;
    Weak<Engine::Button> AddWorkerButton;
    Weak<Engine::Button> ChangeWorkerButton;
    Weak<Engine::Button> DeleteWorkerButton;
    Weak<Engine::Button> CancelWindowApproveButton;
    Weak<Engine::Button> CancelWindowCancelButton;
    Weak<Engine::Button> SuccessWindowButton;
    Weak<Engine::Button> FailWindowButton;

    void Describe(Fields& fields) override;
};

/// The cabin's jobs: the job of each slot, the selected one in full (its rewards, recommended skills, time
/// and chance of success), the choice of heroes for it, and starting, cancelling, collecting and refreshing
/// jobs.
class CabinWindowUI final : public CanvasInteractableUIObject<CabinWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Cabin/CabinWindow"};
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";
    // Added to the whole seconds left in both timers, so 30 seconds left is passed on as 90 and
    // the last minute does not count down to zero.
    static constexpr int SecondsOffset = 60;
    static constexpr std::string_view BuildingLevelId = "Production_BuildingLevel";

    CabinWindowUI() = default;

    // Subscribers are removed when the window is dropped, so they must subscribe again to a newly
    // opened window.
    Signal<CabinWindowUI&> AddWorkerSlotClicked;
    Signal<CabinWindowUI&> AddWorkerButtonClicked;
    Signal<CabinWindowUI&> StartJobButtonClicked;

    // The list accessors return references to the live vectors. Worker entries are replaced by
    // UpdateJobInfo and hero entries are cleared on leaving select-hero mode, so do not keep
    // iterators or elements across those calls.
    const std::vector<Ref<JobItemUI>>& JobItems() const { return _jobItems; }
    JobItemUI* SelectedJobSlot() const { return _currentSelectedJobSlot.Get(); }
    const std::vector<Ref<AddWorkerUI>>& AddWorkers() const { return _addWorkerUIs; }
    const std::vector<Ref<HeroSlotUI>>& HeroSlots() const { return _heroSlots; }
    // Null until UpdateJobInfo has run with a job selected; the same holds for the bonus rewards.
    RewardItemsUI* Rewards() const { return _rewardsUI.Get(); }
    RewardItemsUI* BonusRewards() const { return _bonusRewardsUI.Get(); }
    bool IsSelectHeroMode() const { return _isSelectHeroMode; }

    // The job list.
    void UpdateJobs();
    // Discards heroes chosen but not yet sent with a start command, as the worker entries are
    // recreated from the job.
    void UpdateJobInfo();
    void UpdateJobButtons();
    // Call this before UpdateBonusRewards whenever the displayed heroes change.
    void UpdateChanceText();
    void UpdateBonusRewards();
    void UpdateProgressBar();
    void SetHeroMode(bool isSelectHeroMode);
    void ClearAddWorkers();
    void OnJobSlotSelect(JobItemUI& slot);

    // Choosing the heroes.
    void OnAddWorkerClick(AddWorkerUI& slot);
    void UpdateHeroes();
    void SelectHeroSlot(HeroSlotUI* entry, bool forceUpdate);
    void OnHeroSlotClick(HeroSlotUI& entry) { SelectHeroSlot(&entry, false); }
    void UpdateWorkerButtons();
    void UpdateSkillMarkers();

    // The buttons.
    void OnStartJobClick();
    void OnCancelApproveClick();
    void OnFinishJobClick();
    void OnRefreshClick();
    void OnBackClick();
    void OnAddWorkerButtonClick();
    void OnChangeWorkerButtonClick();
    void OnDeleteWorkerButtonClick();

private:
    void OnInitialize() override;
    void OnDrop() override;
    // Registered on the update loop by OnInitialize, so it should stay cheap.
    void OnUpdate();
    void OnJobGetReward(const CoreParams& params, const JobHandlerArgs& args);

    Job* SelectedJob() const;
    bool IsOnJob(const Hero& hero) const;
    /// Assigned to a worker slot other than the selected one.
    bool IsInOtherSlot(const Hero& hero) const;
    /// Shown while the highlighted hero cannot take the selected place.
    bool IsBlocked() const;
    HeroSlotUI* EntryOf(const Hero& hero) const;
    AddWorkerUI* FirstEmptySlot() const;
    /// With more than one place, on to the first place that shows nobody.
    void MoveToNextEmptySlot();
    /// The add, start and skill marks after the choice changed.
    void UpdateChoiceButtons();
    bool AnyJobIdle() const;
    bool RefreshRequirementPasses() const;

    Ref<SpriteAtlas> _atlas;
    // This and _activeJobs are set in OnInitialize and then used without null checks.
    Ref<ShipBuilding> _cabin;
    Ref<ActiveJobs> _activeJobs;
    // Position i stands for cabin slot i and active job i, so the order must not change.
    std::vector<Ref<JobItemUI>> _jobItems;
    Ref<JobItemUI> _currentSelectedJobSlot;
    Ref<RareMarkerUIBase> _jobRareMarkerUI;
    std::vector<Ref<SkillMarkerUIBase>> _jobSkillMarkersUI;
    std::vector<Ref<AddWorkerUI>> _addWorkerUIs;
    std::vector<Ref<HeroSlotUI>> _heroSlots;
    Ref<RewardItemsUI> _rewardsUI;
    Ref<RewardItemsUI> _bonusRewardsUI;
    Ref<HeroSlotUI> _currentSelectedHeroSlot;
    // Refers to an element of _addWorkerUIs and must be reset whenever that list is rebuilt.
    Ref<AddWorkerUI> _currentSelectedAddWorkerSlot;
    std::vector<Ref<Hero>> _heroesOnJob;
    bool _isSelectHeroMode = false;
    // Created on the first successful result and reused for later ones.
    Ref<RewardItemsUI> _successItemRewards;
    // Whole percent for the displayed heroes, at most 100. Written by UpdateChanceText and read by
    // UpdateBonusRewards.
    int _currentChance = 0;
};

} // namespace Saltwake::WorldShip
