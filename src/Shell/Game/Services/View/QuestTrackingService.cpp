/*
 * Keeps the followed quest as a single preference string and moves it along as triggers are
 * activated, completed or dismissed. The string has three states: absent, the waiting marker, or a
 * quest's key. The trigger handlers change it through TrackQuest and UntrackQuest, which also
 * raise the global events. Completion or dismissal of the followed quest leaves the waiting state,
 * which TrackNext or a later activation then fills.
 */
#include "Shell/Game/Services/View/QuestTrackingService.h"

#include "Base/Strings.h"
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

constexpr std::string_view PreferenceKey = "CurrentTrackingQuest";
/// Stored while the next quest is awaited, because an empty preference reads like none.
constexpr std::string_view ClearValue = "Clear";

const TriggerViewDescription& ViewOf(const Trigger& quest) {
    return ViewBag::Get<TriggerViewDescription>(quest.Description());
}

bool IsService(const Trigger& quest) {
    return ViewOf(quest).Type == QuestType::Service;
}

} // namespace

QuestTrackingResult::QuestTrackingResult(Trigger& quest, bool isManual) : trigger(&quest), manual(isManual) {}

QuestTrackingService::QuestTrackingService(Player& player)
    : _player(&player), _triggers(&player.GetChild<TriggerCollection>(BlEntityId::Triggers)),
      _activeTriggers(&player.GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers)) {
    const TriggerCategories& events = _triggers->Categories();
    _triggers->Attach(events.Activated, this, &QuestTrackingService::OnActivated);
    _triggers->Attach(events.Completed, this, &QuestTrackingService::OnCompleted);
    _triggers->Attach(events.Dismissed, this, &QuestTrackingService::OnDismissed);
}

// Mirrors the constructor: a category attached there needs its matching Detach here.
void QuestTrackingService::Destroy() {
    const TriggerCategories& events = _triggers->Categories();
    _triggers->Detach(events.Activated, this, &QuestTrackingService::OnActivated);
    _triggers->Detach(events.Completed, this, &QuestTrackingService::OnCompleted);
    _triggers->Detach(events.Dismissed, this, &QuestTrackingService::OnDismissed);
}

// Maps the stored text to the three states: no text gives nullopt, "Clear" gives the empty text,
// and anything else is returned as the key.
std::optional<std::string> QuestTrackingService::GetTrackedQuest() const {
    const std::string stored = Preferences::GetString(PreferenceKey);
    if (stored.empty()) return std::nullopt;
    return stored == ClearValue ? "" : stored;
}

bool QuestTrackingService::CheckIfQuestTracked(const Trigger& quest) const {
    return GetTrackedQuest() == quest.Key();
}

void QuestTrackingService::TrackQuest(Trigger& quest, bool manual) {
    if (CheckIfQuestTracked(quest)) return;
    // While waiting, UntrackQuest has already announced the loss of the previous quest, so the
    // event is not raised a second time.
    if (!IsWaitingForNext()) GEvent::Call(GlobalEvents::QuestUntracked);
    // Stored before QuestTracked is raised, so a listener that asks for the tracked quest gets the
    // new one.
    Preferences::SetString(PreferenceKey, quest.Key());
    GEvent::Call(GlobalEvents::QuestTracked, New<QuestTrackingResult>(quest, manual));
}

void QuestTrackingService::UntrackQuest(bool deleteKey) {
    if (deleteKey) {
        // Waiting counts as a value here, so going from waiting to no tracking still deletes the
        // key and raises the event.
        if (!GetTrackedQuest()) return;
        Preferences::DeleteKey(PreferenceKey);
    } else {
        if (IsWaitingForNext()) return;
        Preferences::SetString(PreferenceKey, ClearValue);
    }
    GEvent::Call(GlobalEvents::QuestUntracked);
}

bool QuestTrackingService::MayPick(const Trigger& quest) const {
    // A part is still active while its whole completes, and its key would name no quest.
    return quest.GetParent() == _triggers && !IsService(quest);
}

// The second part of a touched path is the trigger's key: "a.b" looks up "b". One trigger that is
// not a service is enough, and an empty list gives false.
bool QuestTrackingService::LeadsToAnotherQuest(const Trigger& quest) const {
    return std::ranges::any_of(quest.Description().TouchTriggers, [this](const std::string& path) {
        const std::vector<std::string> keys = Strings::Split(path, '.');
        return !IsService(_triggers->Item(At(keys, 1)));
    });
}

void QuestTrackingService::TrackNext() {
    if (!IsWaitingForNext()) return;
    for (Trigger* quest : _activeTriggers->Triggers()) {
        // The first match in the order of the active triggers wins. If none fits, the waiting
        // state stays and OnActivated takes the next suitable quest.
        if (!quest->Completed() && MayPick(*quest)) return TrackQuest(*quest, false);
    }
}

void QuestTrackingService::OnActivated(const CoreParams& params) {
    Trigger& quest = params.ModelPath.GetSelf<Trigger>();
    // AutoTracking replaces a quest that is already followed, even one chosen by hand; other
    // quests are taken only while waiting.
    if (MayPick(quest) && (ViewOf(quest).AutoTracking || IsWaitingForNext())) TrackQuest(quest, false);
}

void QuestTrackingService::OnCompleted(const CoreParams& params) {
    const Trigger& quest = params.ModelPath.GetSelf<Trigger>();
    if (CheckIfQuestTracked(quest)) {
        UntrackQuest(false);
        // That one is tracked when it is activated, in a moment.
        if (LeadsToAnotherQuest(quest)) return;
    }
    // Also reached when some other quest completes; TrackNext then does nothing unless the service
    // is waiting.
    TrackNext();
}

void QuestTrackingService::OnDismissed(const CoreParams& params) {
    if (CheckIfQuestTracked(params.ModelPath.GetSelf<Trigger>())) UntrackQuest(false);
    TrackNext();
}

} // namespace Saltwake::Game
