/*
 * Runs one coroutine, C0, from the start of the component: it waits for the windows to close,
 * waits the set delay, plays the comic, and only then sends the quest commands and enters the map
 * point. _future holds the run so that OnDestroy can cancel it midway, in which case the later
 * steps do not happen.
 */
#include "Shell/Game/Sequences/SequenceStartComponent.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::Game {
namespace {

/// How often a waiting comic looks whether the windows have gone.
constexpr float WindowPollSeconds = 0.2f;

} // namespace

void SequenceStartComponent::Describe(Fields& fields) {
    fields.Required("comics", _comics);
    // In seconds, like WindowPollSeconds; zero or less means no delay.
    fields.Optional("wait", _wait);
    fields.Optional("questKey", _questKey);
    fields.Optional("activate", _activate);
    fields.Optional("complete", _complete);
    fields.Optional("afterEnterMapPoint", _afterEnterMapPoint);
}

void SequenceStartComponent::OnStart() {
    _future = FutureUtil::Coroutine(C0())->Run();
}

void SequenceStartComponent::OnDestroy() {
    // The member is cleared before the cancelling, so nothing that runs during Cancel finds the
    // old future there.
    if (const Ref<IFuture> future = std::exchange(_future, nullptr)) future->Cancel();
}

bool SequenceStartComponent::IsWindowOpened() {
    return !UIManager::Instance().Windows().empty();
}

void SequenceStartComponent::EnterMapPoint(const std::string& key) {
    MapPoint& point = GlobalState::GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)[key];
    EnterMapPointCommand::Create(point);
    // The section to show follows from the type of the point, after the command for entering it
    // has been created.
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(point.Description().Type));
}

Routine SequenceStartComponent::C0() {
    while (IsWindowOpened()) co_yield New<WaitFuture>(WindowPollSeconds, Loops::Timer)->Run();
    // Counted from the moment the windows are gone. They are not looked at again, so one that
    // opens during this delay does not hold the comic back.
    if (_wait > 0) co_yield New<WaitFuture>(_wait, Loops::Timer)->Run();

    co_yield FutureUtil::Coroutine(PlayComicsBehindCurtain(_comics))->Run();

    if (!_questKey.empty()) {
        // Without a quest key both flags are ignored. With both set, the quest is activated first
        // and then completed.
        Trigger& quest =
            GlobalState::GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[_questKey];
        if (_activate) ActivateTriggerCommand::Create(quest);
        if (_complete) CompleteTriggerCommand::Create(quest);
    }
    if (!_afterEnterMapPoint.empty()) EnterMapPoint(_afterEnterMapPoint);
    // The run is over, so a later OnDestroy has nothing to cancel.
    _future = nullptr;
}

} // namespace Saltwake::Game
