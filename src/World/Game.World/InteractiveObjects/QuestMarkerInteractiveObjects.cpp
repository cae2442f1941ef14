/*
 * Drives the marks of quest boards and quest givers, and the quest giver's button. Initialize
 * looks up the board or trigger, attaches handlers, runs Check once and starts a repeating timer
 * that runs it again; Check turns quest progress into one of the marker states. CreateButton
 * offers a button only while the quest can be taken or handed in, and the button tests the quest
 * again when clicked. Teardown detaches the handlers and drops the timer.
 */
#include "World/Game.World/InteractiveObjects/QuestMarkerInteractiveObjects.h"
#include "World/Game.World/Quests/QuestReactionComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/InteractiveObjects/MapPointInteractiveObjects.h"

namespace Saltwake::World {

namespace {

TriggerCollection& Triggers() {
    return GlobalState::GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers);
}

bool ActivationPasses(Trigger& trigger) {
    return trigger.Description().ActivationRequirement->Check();
}

// Empties the caller's reference before dropping, so a second call, or one with no timer yet, does
// nothing.
void DropTimer(Ref<ITimer>& timer) {
    if (const Ref<ITimer> dropped = std::exchange(timer, nullptr); dropped && dropped->Alive())
        dropped->Drop();
}

void DetachAll(std::vector<BL::EventBinder>& binders) {
    for (const BL::EventBinder& binder : binders) binder.Detach();
    binders.clear();
}

} // namespace

// The board.

void QuestBoardInteractiveObject::Describe(Fields& fields) {
    MarkerInteractiveObject::Describe(fields);
    fields.Optional("questBoardId", _questBoardId);
    fields.Optional("animator", _animator);
}

bool QuestBoardInteractiveObject::InitializationCheck() {
    return MarkerInteractiveObject::InitializationCheck() && !_questBoardId.empty();
}

void QuestBoardInteractiveObject::Initialize() {
    // The base comes first: it sets up the sprite and the group that the Check below draws into.
    MarkerInteractiveObject::Initialize();
    _questBoard =
        &GlobalState::GetPlayer().GetChild<QuestBoardCollection>(BlEntityId::QuestBoards)[_questBoardId];
    TriggerCollection& triggers = Triggers();
    const TriggerCategories& categories = triggers.Categories();
    // The handlers hang on the whole trigger collection rather than on this board's quests, so a
    // change elsewhere can also lead to a recheck.
    _binders.push_back(
        triggers.Attach(categories.Association.Completed, this, &QuestBoardInteractiveObject::Check));
    _binders.push_back(triggers.Attach(categories.Activated, this, &QuestBoardInteractiveObject::Check));
    _binders.push_back(triggers.Attach(categories.Deactivated, this, &QuestBoardInteractiveObject::Check));
    _binders.push_back(triggers.Attach(categories.Dismissed, this, &QuestBoardInteractiveObject::Check));
    _binders.push_back(triggers.Attach(categories.Completed, this, &QuestBoardInteractiveObject::Check));
    // Sets the mark at once, because the timer does not fire in the current frame; after that it
    // repeats every CheckPeriod, one second.
    Check();
    _timer = TimerUtil::Create(Loops::Timer, CheckPeriod, {this, &QuestBoardInteractiveObject::OnTimer},
                               /*once=*/false, /*callInCurrentFrame=*/false);
}

void QuestBoardInteractiveObject::OnComponentDestroy() {
    // With the handlers gone first, no trigger event can call Check while the marker leaves its
    // group.
    DetachAll(_binders);
    MarkerInteractiveObject::OnComponentDestroy();
    DropTimer(_timer);
}

// Only ever raises the state, in the order InActivated, InCompleted, Activated, Completed. Three
// quests that would give 2, 3 and 4 on their own end at 4 in whatever order they come; a board
// without quests gives 0.
int QuestBoardInteractiveObject::BoardState(const QuestBoard& board) {
    int state = 0;
    for (const Link<Trigger>& link : board.Triggers()) {
        Trigger& trigger = *link;
        const bool completable = trigger.CheckTriggerForCompletion();
        if (state < Completed && completable && !trigger.Completed()) {
            state = Completed;
            continue;
        }
        if (state == Activated || state == Completed) continue;
        if (!trigger.Activated() && !trigger.Completed() && ActivationPasses(trigger)) {
            state = Activated;
            continue;
        }
        if (state == InCompleted) continue;
        if (trigger.Activated() && !completable) {
            state = InCompleted;
            continue;
        }
        // The lowest state is set only where nothing else was found, and a later quest can still
        // replace it.
        if (state == 0 && !ActivationPasses(trigger)) state = InActivated;
    }
    return state;
}

void QuestBoardInteractiveObject::Check() {
    if (_animator) {
        // A board with no quests counts as all completed, so CheckRefresh alone decides then.
        bool allCompleted = true;
        for (const Link<Trigger>& trigger : _questBoard->Triggers())
            allCompleted = allCompleted && trigger->Completed();
        _animator->SetBool(On, allCompleted && _questBoard->CheckRefresh());
    }
    SetState(BoardState(*_questBoard));
}

// The quest giver.

void QuestMarkerInteractiveObject::Describe(Fields& fields) {
    MarkerInteractiveObject::Describe(fields);
    fields.Optional("questId", _questId);
    fields.Optional("activate", _activate);
    fields.Optional("complete", _complete);
    fields.Optional("ignoreCheckCompletion", _ignoreCheckCompletion);
    fields.Optional("enterMapPointOnActivate", _enterMapPointOnActivate);
    fields.Optional("enterMapPointOnComplete", _enterMapPointOnComplete);
    fields.Optional("showComixOnComplete", _showComixOnComplete);
    fields.Optional("dialogComponent", _dialogComponent);
}

void QuestMarkerInteractiveObject::OnCreate() {
    MarkerInteractiveObject::OnCreate();
    if (_questId.empty()) QuestIdComponent::FindParentQuestIdComponent(GetSceneObject(), _questId);
}

bool QuestMarkerInteractiveObject::InitializationCheck() {
    return MarkerInteractiveObject::InitializationCheck() && !_questId.empty();
}

void QuestMarkerInteractiveObject::Initialize() {
    MarkerInteractiveObject::Initialize();
    // A dialog set in the fields wins over one on the same scene object; with neither, the button
    // sends the commands itself.
    if (!_dialogComponent) _dialogComponent = GetSceneObject().GetComponent<DialogComponentBase>();
    _trigger = &Triggers()[_questId];
    // Once the quest is taken or completed, a button offered for the earlier step is out of date,
    // so both events drop it.
    _binders.push_back(
        _trigger->Attach(_trigger->Categories().Activated, this, &QuestMarkerInteractiveObject::ButtonDrop));
    _binders.push_back(
        _trigger->Attach(_trigger->Categories().Completed, this, &QuestMarkerInteractiveObject::ButtonDrop));
    Check();
    _timer = TimerUtil::Create(Loops::Timer, CheckPeriod, {this, &QuestMarkerInteractiveObject::OnTimer},
                               /*once=*/false, /*callInCurrentFrame=*/false);
}

void QuestMarkerInteractiveObject::OnComponentDestroy() {
    DetachAll(_binders);
    _button = nullptr;
    MarkerInteractiveObject::OnComponentDestroy();
    DropTimer(_timer);
}

void QuestMarkerInteractiveObject::Check() {
    // SetState ignores an unchanged value, so passing through 0 makes ApplyState run again on each
    // check of a marked quest, and with it the collider zone test. It also leaves this marker at 0
    // when the trigger is not enabled.
    if (State() != 0) SetState(0);
    if (!_trigger->Enabled()) return;
    if (_activate && !_trigger->Activated()) SetState(ActivationPasses(*_trigger) ? Activated : InActivated);
    // `_ignoreCheckCompletion` changes the mark only; CreateButton still asks
    // CheckTriggerForCompletion.
    if (_complete && _trigger->Activated())
        SetState(_trigger->CheckTriggerForCompletion() || _ignoreCheckCompletion ? Completed : InCompleted);
}

void QuestMarkerInteractiveObject::ButtonDrop() {
    if (_button && _button->Alive()) DeactivateObject();
    _button = nullptr;
}

Ref<InteractiveObjectButtonUIBase> QuestMarkerInteractiveObject::CreateButton() {
    // There is no trigger before Initialize has run, and nothing left to offer after completion.
    if (!_trigger || _trigger->Completed()) return nullptr;
    // A marker offers only what it is there for: taking a quest, handing it back, or both.
    if (_trigger->Activated()) {
        if (!_complete || !_trigger->CheckTriggerForCompletion()) return nullptr;
    } else if (!_activate || !ActivationPasses(*_trigger)) {
        return nullptr;
    }
    // Without `_createButton` the result is whatever `_button` already holds, which is null after
    // ButtonDrop.
    if (_createButton) _button = New<QuestMarkerInteractiveObjectButtonUI>(*this);
    return _button;
}

// The button.

QuestMarkerInteractiveObjectButtonUI::QuestMarkerInteractiveObjectButtonUI(
    QuestMarkerInteractiveObject& interactiveObject)
    : _interactiveObject(&interactiveObject), _trigger(&interactiveObject.GetTrigger()) {}

void QuestMarkerInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    const auto& view = ViewBag::Get<TriggerViewDescription>(_trigger->Description());
    const auto icon = [&](std::string_view activate, std::string_view complete, bool taking) {
        return taking ? activate : complete;
    };
    // Taking and handing in cannot both hold. If neither does, the sprite name stays empty, the
    // quest type is not looked at and the icon is set to null.
    const bool taking =
        _interactiveObject->ActivateFlag() && !_trigger->Activated() && !_trigger->Completed();
    const bool handing = !taking && _interactiveObject->CompleteFlag() && _trigger->Activated();
    std::string_view sprite;
    if (taking || handing) {
        // A Story quest shows StoryQuest when it is to be taken and Quest1Story when it is to be
        // handed in; Service shares both. A type without a case throws instead of showing a wrong
        // icon.
        switch (view.Type) {
        case QuestType::Other: sprite = icon("OtherQuest", "Quest1Middle", taking); break;
        case QuestType::Reputation: sprite = icon("ReputationQuest", "Quest1Reputation", taking); break;
        case QuestType::Story:
        case QuestType::Service: sprite = icon("StoryQuest", "Quest1Story", taking); break;
        default:
            throw OutOfRangeError(
                fmt::format("QuestMarkerInteractiveObjectButtonUI::OnInitialize/Quest type {} has no icon",
                            EnumName(view.Type)));
        }
    }
    View().Icon->SetSprite(sprite.empty() ? nullptr : Assets::Load<SpriteAtlas>(UIAtlas)->Find(sprite));
    View().Name->SetKey(view.ShortName().empty() ? view.Name.Id : view.ShortName.Id);
}

void QuestMarkerInteractiveObjectButtonUI::InnerOnClick() {
    QuestMarkerInteractiveObject& object = *_interactiveObject;
    Trigger& trigger = *_trigger;
    // Tested again, because the quest may have changed since the button was made.
    if (object.ActivateFlag() && !trigger.Activated() && !trigger.Completed() && ActivationPasses(trigger)) {
        // Where there is a dialog, the click only starts it and sends no command from here.
        if (DialogComponentBase* dialog = object.Dialog()) {
            dialog->StartDialog("Start");
            return;
        }
        ActivateTriggerCommand::Create(trigger);
        if (!object.EnterMapPointOnActivate().empty()) EnterMapPoint(object.EnterMapPointOnActivate());
        // Returning here keeps one click from also handing in the quest it has just taken, when
        // both flags are set.
        return;
    }
    if (object.CompleteFlag() && trigger.Activated() && trigger.GetAssociation().Check() &&
        trigger.Description().CompletePrice->Check()) {
        if (DialogComponentBase* dialog = object.Dialog()) {
            dialog->StartDialog("Start");
            return;
        }
        CompleteTriggerCommand::Create(trigger);
        // The map point takes precedence: the comic plays only when no map point is set.
        if (!object.EnterMapPointOnComplete().empty()) EnterMapPoint(object.EnterMapPointOnComplete());
        else if (!object.ShowComixOnComplete().empty())
            FutureUtil::Coroutine(ShowComix(object.ShowComixOnComplete()))->Run();
    }
}

void QuestMarkerInteractiveObjectButtonUI::EnterMapPoint(std::string_view key) {
    // The qualifier matters: a bare EnterMapPoint would find this member and call itself without
    // end.
    World::EnterMapPoint(key);
}

// The key is taken by value, so the coroutine holds its own copy and does not depend on the
// marker's field while it runs.
Routine QuestMarkerInteractiveObjectButtonUI::ShowComix(std::string comixKey) {
    co_yield FutureUtil::Coroutine(PlayComicsBehindCurtain(std::move(comixKey)))->Run();
}

} // namespace Saltwake::World
