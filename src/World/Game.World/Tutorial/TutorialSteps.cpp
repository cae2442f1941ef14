/*
 * Runs the steps of the tutorial: some wait for a player's action and complete a quest, some
 * prepare the level, and one ends a part with comics and a new map point. Steps listen to
 * categories of the player's model or to global events, and those that react once let go of their
 * subscription before they act. Quests are completed and map points entered through commands. The
 * visibility of UI elements goes two ways at once, into the save data for later and through
 * `UIStateUpdate` for the present screen.
 */
#include "World/Game.World/Tutorial/TutorialSteps.h"

#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Services/View/QuestTrackingService.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIElementNames.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Tutorial/TutorialState.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

Player& ThePlayer() {
    return GlobalState::GetPlayer();
}

// The quest is looked up at the moment of completion, so a caller that acts later needs to keep
// only the key.
void Complete(std::string_view questKey) {
    CompleteTriggerCommand::Create(FindQuest(questKey));
}

} // namespace

// An empty binder is left alone, and the reset makes a second call do nothing. A step can
// therefore detach when it fires and again when it is destroyed.
void DetachBinder(std::optional<EventBinder>& binder) {
    if (binder) binder->Detach();
    binder.reset();
}

bool TutorialStepBase::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

// The command that enters the point is issued before the transition is requested, and the point's
// type decides which section opens.
void EnterTutorialMapPoint(std::string_view mapPointKey) {
    MapPoint& mapPoint = ThePlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[mapPointKey];
    EnterMapPointCommand::Create(mapPoint);
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(mapPoint.Description().Type));
}

// Steps that complete a quest.

void TutorialQuestStepBase::Describe(Fields& fields) {
    fields.Optional("questKey", _questKey);
}

// Detaching comes first because completing a quest can raise further model events, and this step
// must not be called again by one it caused itself.
void TutorialQuestStepBase::CompleteStep() {
    DetachBinder(_binder);
    Complete(_questKey);
}

void TutorialCompleteQuestWhenAnotherActivatedComponent::Initialize() {
    auto& triggers = ThePlayer().GetChild<TriggerCollection>(BlEntityId::Triggers);
    _binder = triggers.Attach(triggers.Categories().Activated, this,
                              &TutorialCompleteQuestWhenAnotherActivatedComponent::OnActivated);
}

// The handler takes no arguments: the first activation reported by the collection completes the
// step, whichever trigger it belongs to.
void TutorialCompleteQuestWhenAnotherActivatedComponent::OnActivated() {
    CompleteStep();
}

void TutorialSetSamuraiInPartyComponent::Initialize() {
    auto& parties = ThePlayer().GetChild<HeroPartyCollection>(BlEntityId::HeroParties);
    _binder = parties.Attach(parties.Categories().Set, this, &TutorialSetSamuraiInPartyComponent::OnSet);
}

void TutorialSetSamuraiInPartyComponent::OnSet(const CoreParams& params) {
    const Ref<HeroParty> party = params.ModelPath.Get<HeroParty>();
    // The event may carry no party, and a party's list may hold null entries; both are passed
    // over.
    if (!party) return;
    for (const Hero* hero : party->GetAll()) {
        // The return matters as much as the call: the binder is gone after `CompleteStep`, and a
        // further match must not complete the quest twice.
        if (hero && hero->Key() == Samurai) return CompleteStep();
    }
}

void TutorialWaitBoilerButtonComponent::Describe(Fields& fields) {
    fields.Optional("quest", _quest);
}

void TutorialWaitBoilerButtonComponent::OnStart() {
    _trigger = &FindQuest(_quest);
    GEvent::Attach(BoilerButtonClicked, {this, &TutorialWaitBoilerButtonComponent::OnClicked});
}

void TutorialWaitBoilerButtonComponent::OnClicked() {
    // A click while the boiler has no time left does not count. The handler stays attached, so a
    // later click with time above 0 still completes the quest.
    if (ThePlayer().GetChild<Traveling>(BlEntityId::Traveling).GetBoiler().TimeMs() <= 0) return;
    GEvent::Detach(BoilerButtonClicked, {this, &TutorialWaitBoilerButtonComponent::OnClicked});
    CompleteTriggerCommand::Create(*_trigger);
}

void TutorialWaitBoilerButtonComponent::OnDestroy() {
    GEvent::Detach(BoilerButtonClicked, {this, &TutorialWaitBoilerButtonComponent::OnClicked});
}

void TutorialWaitJobIsStartedComponent::Initialize() {
    auto& jobs = ThePlayer().GetChild<JobCollection>(BlEntityId::Jobs);
    _binder = jobs.Attach(jobs.Categories().StartJob, this, &TutorialWaitJobIsStartedComponent::OnStartJob);
}

void TutorialWaitJobIsStartedComponent::OnStartJob() {
    // The completion below is only queued, so detaching now keeps a second job that starts in the
    // meantime from queuing another.
    DetachBinder(_binder);
    // Outside the job's own event, and whether or not this component still lives then.
    EngineLoopManager::Sync(Loops::Update, [questKey = _questKey] { Complete(questKey); });
}

void TutorialPutItemCheckComponent::Describe(Fields& fields) {
    fields.Optional("itemKey", _itemKey);
    UIElementNameAttribute::Optional(fields, "uiElementName", _uiElementName);
}

void TutorialPutItemCheckComponent::Initialize() {
    auto& inventory = ThePlayer().GetChild<Inventory>(BlEntityId::Inventory);
    _binder =
        inventory.Attach(inventory.Categories().PutItem, this, &TutorialPutItemCheckComponent::OnPutItem);
}

void TutorialPutItemCheckComponent::OnPutItem(const InventoryHandlerArgs& args) {
    // Other items, and events without a new item, change nothing. The binder is kept after a
    // match, so putting the same item again repeats the two steps below with the same outcome.
    if (!args.NewItem || args.NewItem->Description().Key() != _itemKey) return;
    // The saved flag and the event belong together: the deleted key is for later reads of the save
    // data, the event tells whoever is listening now.
    SaveDataService::DeleteKey(TutorialSaveArea, TutorialSaveKey, _uiElementName);
    const auto states =
        New<TutorialUIStates>(std::vector<std::pair<std::string, bool>>{{_uiElementName, false}});
    // The event gets a bare pointer, and `states` holds the box until the call has returned.
    GEvent::Call(UIManager::UIStateUpdate, states.Get());
}

// Steps that set the world up.

void TutorialEnterMapPointComponent::Describe(Fields& fields) {
    fields.Optional("wait", _wait);
    fields.Optional("mapPoint", _mapPoint);
}

void TutorialEnterMapPointComponent::OnUpdate() {
    // The wait runs down only once the component is ready. A wait of 0 or less enters on the first
    // ready update.
    if (!IsReady() || _lock) return;
    _wait -= Time::DeltaTime();
    if (_wait > 0) return;
    // The lock is set before the map point is entered, so updates that still arrive during the
    // transition do not enter it again.
    _lock = true;
    EnterTutorialMapPoint(_mapPoint);
}

void TutorialGiveMaxManaComponent::Initialize() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    // A level without a hero party has nobody to fill up, and the step then does nothing.
    if (!level || !level->HeroParty) return;
    // The hero clamps it to its own maximum.
    for (const auto& [model, view] : level->HeroParty->Heroes()) model->ChangeMana(10000);
}

void TutorialHealPartyComponent::Initialize() {
    HeroHospital& hospital = ThePlayer().GetChild<HeroHospital>(BlEntityId::Hospital);
    // A captain past the free heals who sails back to the shore of the story is healed only as the hospital
    // would heal her: once its time has come, and at its price. Its refusal is no fault of the level's.
    const HeroHospitalDescription& terms = hospital.Description();
    // Example: with the free requirement no longer met and the price affordable, `LastMs` of 5000
    // returns here, while 0 goes on to heal. As long as the free requirement holds, neither price
    // nor time is looked at.
    if (!terms.FreeRequirement->Check() && (!terms.Price->Check() || hospital.LastMs() > 0)) return;
    hospital.Heal();
}

void TutorialTeleportCharactersToPointComponent::Describe(Fields& fields) {
    fields.Optional("point", _point);
    fields.Optional("direction", _direction);
    fields.Optional("waitSplashScreenCurtained", _waitSplashScreenCurtained);
    fields.Optional("selectSlot", _selectSlot);
}

bool TutorialTeleportCharactersToPointComponent::InitializationCheck() {
    // Without a point there is nowhere to go, so the step does not count as ready until one is
    // set.
    return TutorialStepBase::InitializationCheck() && _point;
}

void TutorialTeleportCharactersToPointComponent::Initialize() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    // If the curtain is already closed, the teleport happens at once instead of waiting for an
    // event that has passed.
    if (_waitSplashScreenCurtained && !SplashComponent::Instance().IsCurtained()) {
        SplashComponent::Instance().Curtained.Add(
            {this, &TutorialTeleportCharactersToPointComponent::OnCurtained});
        _subscribed = true;
        return;
    }
    Teleport();
}

void TutorialTeleportCharactersToPointComponent::OnCurtained() {
    // The step moves the party once, so it leaves the event before teleporting; later curtains do
    // not bring the heroes back here.
    SplashComponent::Instance().Curtained.Remove(
        {this, &TutorialTeleportCharactersToPointComponent::OnCurtained});
    _subscribed = false;
    Teleport();
}

void TutorialTeleportCharactersToPointComponent::Teleport() {
    // The point is checked again because time may pass between `Initialize` and the closing of the
    // curtain.
    if (!_worldLevelData || !_worldLevelData->HeroParty || !_point) return;
    // `None` leaves the hero's direction as it is, just as a slot of -1 leaves the selection
    // alone.
    if (_direction != HorizontalDirection::None) {
        if (CharacterView* hero = _worldLevelData->Hero(); hero && hero->View())
            hero->View()->SetDirection(_direction);
    }
    if (_selectSlot != -1)
        ThePlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).SelectVSlot(_selectSlot, true);
    _worldLevelData->HeroParty->Teleport(_point->Position(), nullptr, true);
}

void TutorialTeleportCharactersToPointComponent::OnComponentDestroy() {
    // This matters only when the object goes away before the curtain closes; otherwise the flag is
    // already cleared.
    if (_subscribed)
        SplashComponent::Instance().Curtained.Remove(
            {this, &TutorialTeleportCharactersToPointComponent::OnCurtained});
}

void TutorialSetWeatherComponent::Describe(Fields& fields) {
    fields.Optional("weatherTileIndex", _weatherTileIndex);
    fields.Optional("instant", _instant);
    fields.Optional("time", _time);
}

void TutorialSetWeatherComponent::Initialize() {
    // A time of 0 or less writes nothing, so an override stored earlier stays in force.
    if (_time > 0)
        Preferences::SetFloat(DayNightCycleComponent::OverrideGlobalTimeKey, static_cast<float>(_time));
    // The static value outlasts this call, while the event reaches the present listeners.
    // `_instant` travels only with the event.
    WeatherControllerComponent::OverrideWeatherTile = _weatherTileIndex;
    const auto args = New<WeatherControllerComponent::SetWeatherArgs>(std::pair{_weatherTileIndex, _instant});
    GEvent::Call(WeatherControllerComponent::SetWeather, args.Get());
}

void TutorialTimeComponent::Describe(Fields& fields) {
    fields.Optional("startTime", _startTime);
}

void TutorialTimeComponent::OnStart() {
    // The cycle must sit on the same object as this component; otherwise the start time has no
    // effect.
    if (auto* cycle = GetSceneObject().GetComponent<DayNightCycleComponent>()) cycle->SetTime(_startTime);
}

void TutorialEnableOnShipStopComponent::Describe(Fields& fields) {
    fields.Optional("container", _container);
}

void TutorialEnableOnShipStopComponent::OnStart() {
    // The container starts hidden, and the first fixed step then shows it if the ship has already
    // stopped.
    if (_container) _container->SetActive(false);
}

void TutorialEnableOnShipStopComponent::OnFixedStep() {
    // The context is checked before the player is asked for, since a fixed step can come while
    // there is none.
    if (!GlobalState::Context() || !_container) return;
    const bool stopped = ThePlayer().GetChild<Traveling>(BlEntityId::Traveling).IsFinished();
    // This works both ways: the container is hidden again once the ship sails. Comparing first
    // avoids setting the same state on each step.
    if (_container->IsActive() != stopped) _container->SetActive(stopped);
}

void TutorialOnZoneEnterComponent::Describe(Fields& fields) {
    fields.Optional("distance", _distance);
    fields.Optional("targets", _targets);
    fields.Optional("showHide", _showHide);
}

void TutorialOnZoneEnterComponent::Initialize() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
}

void TutorialOnZoneEnterComponent::OnUpdate() {
    // `_inZone` is never cleared here, so the targets are switched once and stay that way when the
    // hero leaves the zone.
    if (!IsReady() || !_worldLevelData || _worldLevelData->IsDestroying || _inZone) return;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    // Depth does not count.
    const Vector3 heroPosition = hero->View()->Position();
    const Vector3 position = GetSceneObject().Position();
    // The border belongs to the zone: with a distance of 5, a hero who is 3 away in x and 4 in y
    // is inside, whatever the depth.
    if (glm::distance(Vector2(heroPosition), Vector2(position)) > _distance) return;
    _inZone = true;
    for (const Weak<SceneObject>& target : _targets) {
        // The one flag decides for the whole list: true shows the targets, false hides them.
        // Targets that no longer exist are skipped.
        if (target) target->SetActive(_showHide);
    }
}

void TutorialSaveDataComponent::Describe(Fields& fields) {
    fields.Optional("sectionKey", _sectionKey);
    fields.Optional("primaryKey", _primaryKey);
    fields.Optional("key", _key);
    fields.Optional("value", _value);
}

void TutorialSaveDataComponent::OnStart() {
    SaveDataService::CreateKey(_sectionKey, _primaryKey, _key, _value);
}

void TutorialSetTutorialStateComponent::Describe(Fields& fields) {
    fields.Optional("checkTownPositionClick", _checkTownPositionClick);
    fields.Optional("checkTownPositionClickQuest", _checkTownPositionClickQuest);
    fields.Optional("checkTownPositionClickPosition", _checkTownPositionClickPosition);
}

void TutorialSetTutorialStateComponent::OnStart() {
    // The three values are replaced together, so a step with the check switched off lifts the
    // restriction set by an earlier one.
    TutorialState::CheckTownPositionClick = _checkTownPositionClick;
    TutorialState::CheckTownPositionClickQuest = _checkTownPositionClickQuest;
    TutorialState::CheckTownPositionClickPosition = _checkTownPositionClickPosition;
}

void TutorialUICommonComponent::Describe(Fields& fields) {
    fields.Optional("trackingQuestId", _trackingQuestId);
}

void TutorialUICommonComponent::Initialize() {
    if (_trackingQuestId.empty()) return;
    // A party that comes back to the level after its first step is done follows the step under way, not
    // the done one.
    Trigger& quest = FindQuest(_trackingQuestId);
    // A completed quest leaves the present tracking untouched.
    if (quest.Completed()) return;
    if (const Ref<QuestTrackingService> tracking = Locator::Resolve<QuestTrackingService>())
        tracking->TrackQuest(quest, false);
}

void UIElementState::Describe(Fields& fields) {
    UIElementNameAttribute::Optional(fields, "uiElementName", UiElementName);
    fields.Optional("saveInData", SaveInData);
}

void TutorialSetUIElementsStateComponent::Describe(Fields& fields) {
    fields.Optional("UIElementStates", _uiElementStates);
}

void TutorialSetUIElementsStateComponent::Initialize() {
    std::vector<std::pair<std::string, bool>> pairs;
    for (const UIElementState& state : _uiElementStates) {
        // `SaveInData` does two jobs: it decides whether the key is created or deleted, and it is
        // sent on as the shown state. Entries A with true and B with false create A's key, delete
        // B's, and send both pairs.
        if (state.SaveInData) SaveDataService::CreateKey(TutorialSaveArea, Tutorial, state.UiElementName);
        else SaveDataService::DeleteKey(TutorialSaveArea, Tutorial, state.UiElementName);
        pairs.emplace_back(state.UiElementName, state.SaveInData);
    }
    const auto states = New<TutorialUIStates>(std::move(pairs));
    // One event carries the whole list, and it goes out only after the save data agrees with it.
    GEvent::Call(UIManager::UIStateUpdate, states.Get());
}

// The end of a part.

void TutorialFinishComponent::Describe(Fields& fields) {
    fields.Optional("quest", _quest);
    fields.Optional("comix", _comix);
    fields.Optional("mapPoint", _mapPoint);
    fields.Optional("comixWait", _comixWait);
}

void TutorialFinishComponent::Initialize() {
    _trigger = &FindQuest(_quest);
    // A quest that is already done will not report its completion again, so the ending has to be
    // started directly.
    if (_trigger->Completed()) {
        RunEnding();
        return;
    }
    _binder = _trigger->Attach(_trigger->Categories().Completed, this, &TutorialFinishComponent::OnCompleted);
}

void TutorialFinishComponent::OnCompleted() {
    DetachBinder(_binder);
    RunEnding();
}

void TutorialFinishComponent::RunEnding() {
    // The future is kept so that `OnComponentDestroy` can stop an ending that is still under way.
    _future = FutureUtil::Coroutine(Ending())->Run();
}

Routine TutorialFinishComponent::Ending() {
    // The routine reads members after its waits, so it holds a reference that keeps the component
    // alive while it is suspended.
    const Ref<TutorialFinishComponent> self = this;
    if (_comixWait > 0) co_yield FutureUtil::Wait(_comixWait)->Run();
    Comics& comics = ThePlayer().GetChild<ComicsCollection>(BlEntityId::Comics)[_comix];
    const auto& view = ViewBag::Get<ComicsViewDescription>(comics.Description());
    const auto loader = New<SequenceLoader>(view.Comics);
    // The order counts: the splash canvas is switched off only once the sequence has loaded, and
    // the map point is entered only after the sequence has finished.
    co_yield loader->Load()->Run();
    SplashComponent::Instance().EnableCanvas(false);
    co_yield loader->WaitFinish()->Run();
    EnterTutorialMapPoint(_mapPoint);
}

void TutorialFinishComponent::OnComponentDestroy() {
    // During a restart there is no player any more, and nothing to let go of.
    if (!GlobalState::Context()) return;
    // Cancelling keeps a half-played ending from switching to the map point after its component is
    // gone. The binder is still attached if the quest was never completed.
    if (_future) _future->Cancel();
    DetachBinder(_binder);
}

} // namespace Saltwake::World
