/*
 * Switches scene objects on or off by the state of a quest. A reaction makes sure its object has a
 * watcher and finds its trigger once the sections are ready; the watcher collects the reactions,
 * waits for them and applies them in rank order. The two event reactions set a flag when their
 * trigger fires and notify the watcher, which runs the whole set again. Quest keys come from the
 * reaction itself or from a quest-id component at or above it.
 */
#include "World/Game.World/Quests/QuestReactionComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/Quests/QuestPointerComponent.h"
#include "World/Game.World/Section/WorldExtensions.h"

namespace Saltwake::World {

void QuestReactionComponentBase::Describe(Fields& fields) {
    fields.Optional("questId", _questId);
    fields.Optional("idx", _idx);
    fields.Optional("showHide", _showHide);
    fields.Optional("targets", _targets);
}

void QuestReactionComponentBase::OnCreate() {
    // Reactions on one object share one watcher: the first to be created adds it if the template
    // has none, and the others find it.
    _watcherComponent = &GetSceneObject().GetOrAddComponent<QuestWatcherComponent>();
}

bool QuestReactionComponentBase::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

// The overrides call this first, because `GetTrigger` dereferences what is set here.
void QuestReactionComponentBase::Initialize() {
    if (_questId.empty()) QuestIdComponent::FindParentQuestIdComponent(GetSceneObject(), _questId);
    _trigger = &FindQuest(_questId);
}

// Sets one fixed state and never the opposite. When the quest leaves the reaction's state nothing
// is undone here; switching back takes another reaction with the other `showHide`.
void QuestReactionComponentBase::Switch() const {
    for (const Weak<SceneObject>& target : _targets) {
        if (target) target->SetActive(_showHide);
    }
    // A copy, since a child may be destroyed or moved by what it switches on.
    for (const Ref<SceneObject>& child : std::vector(GetSceneObject().Children()))
        child->SetActive(_showHide);
}

void QuestActivatedReactionComponent::Apply() {
    if (GetTrigger().Activated()) Switch();
}

void QuestCompletedReactionComponent::Apply() {
    if (GetTrigger().Completed()) Switch();
}

void QuestInProgressComponent::Apply() {
    if (GetTrigger().Activated() && !GetTrigger().Completed()) Switch();
}

void QuestInProgressComponent::OnUpdate() {
    QuestReactionComponentBase::OnUpdate();
    // `Apply` reads the trigger, which exists only after `Initialize`. Running on each frame also
    // puts back targets and children that something else has switched meanwhile.
    if (IsReady()) Apply();
}

void QuestNotActivatedReactionComponent::Apply() {
    if (!GetTrigger().Activated() && !GetTrigger().Completed()) Switch();
}

void QuestNotCompletedReactionComponent::Apply() {
    if (!GetTrigger().Completed()) Switch();
}

void QuestOnActivationReactionComponent::Initialize() {
    QuestReactionComponentBase::Initialize();
    GetTrigger().Attach(GetTrigger().Categories().Activated, this,
                        &QuestOnActivationReactionComponent::OnActivated);
}

void QuestOnActivationReactionComponent::OnComponentDestroy() {
    // The object may be destroyed before it was initialized, and then there is no trigger to
    // detach from.
    if (HasTrigger())
        GetTrigger().Detach(GetTrigger().Categories().Activated, this,
                            &QuestOnActivationReactionComponent::OnActivated);
}

void QuestOnActivationReactionComponent::OnActivated(const TriggerHandlerArgs&) {
    // The flag must be set before the notice, since the notice calls this reaction's own `Apply`,
    // which does nothing without it.
    _activated = true;
    if (QuestWatcherComponent* watcher = Watcher()) watcher->Notice();
}

void QuestOnActivationReactionComponent::Apply() {
    // Takes the flag and clears it in one step, so one activation gives one switch. The watcher's
    // first pass finds it false and leaves the targets alone, even if the quest was activated long
    // ago.
    if (!std::exchange(_activated, false)) return;
    Switch();
}

// Works as the activation reaction does: a completion from before this handler is attached raises
// no flag and causes no switch.
void QuestOnCompletionReactionComponent::Initialize() {
    QuestReactionComponentBase::Initialize();
    GetTrigger().Attach(GetTrigger().Categories().Completed, this,
                        &QuestOnCompletionReactionComponent::OnCompleted);
}

void QuestOnCompletionReactionComponent::OnComponentDestroy() {
    if (HasTrigger())
        GetTrigger().Detach(GetTrigger().Categories().Completed, this,
                            &QuestOnCompletionReactionComponent::OnCompleted);
}

void QuestOnCompletionReactionComponent::OnCompleted(const TriggerHandlerArgs&) {
    _completed = true;
    if (QuestWatcherComponent* watcher = Watcher()) watcher->Notice();
}

void QuestOnCompletionReactionComponent::Apply() {
    if (!std::exchange(_completed, false)) return;
    Switch();
}

void QuestWatcherComponent::OnComponentStart() {
    CollectReactions();
}

void QuestWatcherComponent::CollectReactions() {
    // Both the start and the initialization check come here, and whichever is first does the work.
    // A reaction added to the object later is not picked up.
    if (std::exchange(_collected, true)) return;
    for (QuestReactionComponentBase* reaction : GetSceneObject().GetComponents<QuestReactionComponentBase>())
        _reactions.emplace_back(reaction);
    // Equal ranks keep the order in which the object lists them. Ranks 2, 0, 0 run as the two
    // zeros in their order, then the 2. When two reactions switch the same target, the later one
    // decides.
    std::ranges::stable_sort(
        _reactions, {}, [](const Weak<QuestReactionComponentBase>& reaction) { return reaction->Idx(); });
}

bool QuestWatcherComponent::InitializationCheck() {
    CollectReactions();
    return std::ranges::all_of(_reactions, [](const Weak<QuestReactionComponentBase>& reaction) {
        // A destroyed reaction counts as ready, so it cannot hold up the others for good.
        return !reaction || reaction->IsReady();
    });
}

void QuestWatcherComponent::Notice() {
    // Goes over a copy because a switch can change the scene while the loop runs. Each reference
    // is tested at its turn, as an earlier reaction may have destroyed a later one. An event can
    // arrive before all are ready; those not ready are skipped and get their turn when the watcher
    // initializes.
    for (const Weak<QuestReactionComponentBase>& reaction : std::vector(_reactions)) {
        if (reaction && reaction->IsReady()) reaction->Apply();
    }
}

void QuestIdComponent::Describe(Fields& fields) {
    fields.Required("questId", _questId);
    fields.Optional("enableAtMapPoint", _enableAtMapPoint);
}

void QuestIdComponent::OnCreate() {
    // Catches a key that is present but empty, which would leave everything below without a quest.
    if (_questId.empty()) throw ArgumentError("questId is null or empty");
}

bool QuestIdComponent::InitializationCheck() {
    return ActiveSections::AreAllInitialized() && !_questId.empty();
}

void QuestIdComponent::Initialize() {
    _watchesMapPoint = !_enableAtMapPoint.empty();
}

void QuestIdComponent::OnUpdate() {
    WaitForInitializationComponent::OnUpdate();
    if (!IsReady() || !_watchesMapPoint) return;
    _dt += Time::DeltaTime();
    if (_dt < CheckInterval) return;
    _dt = 0;
    Player& player = GlobalState::GetPlayer();
    const MapPoint* here = player.GetChild<Traveling>(BlEntityId::Traveling).FindMapPoint();
    const MapPoint* current = player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    // Hides the object only if the ship is at a known map point and neither that point nor the
    // current one is the wanted one. With "a" wanted, lying at "b" hides it when the current point
    // is "b" or none, but not when it is "a". Without a point under the ship nothing changes, and
    // nothing here switches the object on again.
    if (here && here->Key() != _enableAtMapPoint && (!current || current->Key() != _enableAtMapPoint))
        GetSceneObject().SetActive(false);
}

void QuestIdComponent::FindParentQuestIdComponent(const SceneObject& object, std::string& questId) {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        if (const auto* component = holder->GetComponent<QuestIdComponent>()) {
            questId = component->QuestId();
            return;
        }
    }
}

void QuestRootComponent::Describe(Fields& fields) {
    fields.Optional("questRoot", _questRoot);
}

void QuestRootComponent::OnStart() {
    if (!_questRoot) return;
    SceneObject& self = GetSceneObject();
    // The parent changes first, so that the local values below are relative to the new root and
    // put the object exactly on it, without offset, turn or scale.
    self.SetParent(_questRoot.Get(), /*keepWorldPlacement=*/false);
    self.SetLocalPosition({});
    self.SetLocalRotation(0);
    self.SetLocalScale({1, 1, 1});
}

void RegisterQuestComponents() {
    RegisterComponent<QuestActivatedReactionComponent>("QuestActivatedReactionComponent");
    RegisterComponent<QuestCompletedReactionComponent>("QuestCompletedReactionComponent");
    RegisterComponent<QuestInProgressComponent>("QuestInProgressComponent");
    RegisterComponent<QuestNotActivatedReactionComponent>("QuestNotActivatedReactionComponent");
    RegisterComponent<QuestNotCompletedReactionComponent>("QuestNotCompletedReactionComponent");
    RegisterComponent<QuestOnActivationReactionComponent>("QuestOnActivationReactionComponent");
    RegisterComponent<QuestOnCompletionReactionComponent>("QuestOnCompletionReactionComponent");
    RegisterComponent<QuestWatcherComponent>("QuestWatcherComponent");
    RegisterComponent<QuestIdComponent>("QuestIdComponent");
    RegisterComponent<QuestRootComponent>("QuestRootComponent");
    RegisterComponent<QuestPointerComponent>("QuestPointerComponent");
    std::vector<std::string>& shared = WorldExtensions::Instance().SharedAssets;
    // The list outlives this call, so the test keeps a repeated registration from adding the
    // prefab twice.
    if (std::ranges::find(shared, QuestPointerComponent::Prefab) == shared.end())
        shared.emplace_back(QuestPointerComponent::Prefab);
}

} // namespace Saltwake::World
