/*
 * Makes an object speak when the hero is found inside its collider. A periodic overlap check
 * drives it: entering may pick a phrase and show a bubble, and leaving hides the bubble and allows
 * the next one. The lock flag marks a visit that has used its chance, and dialog events suspend
 * the checks.
 */
#include "World/Game.World/UI/Hud/BubbleComponent.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

void BubbleReplaceTextComponent::Describe(Fields& fields) {
    fields.Optional("phrases", Phrases, Meaning::LocaleKey);
    fields.Optional("reputation", Reputation);
}

void BubbleComponent::Describe(Fields& fields) {
    fields.Optional("player", _player);
    fields.Optional("phrases", _phrases, Meaning::LocaleKey);
    fields.Optional("random", _random);
    fields.Optional("probability", _probability);
    fields.Optional("timeout", _timeout);
    fields.Optional("center", _center);
}

// Without a collider the component stays silent, as OnUpdate returns early. The two handlers
// attached here are detached in OnDestroy.
void BubbleComponent::OnCreate() {
    _collider = GetSceneObject().GetComponent<Collider>();
    if (_collider) _collider->SetTrigger(true);
    GEvent::Attach(DialogComponentBase::Start, {this, &BubbleComponent::OnDialogStart});
    GEvent::Attach(DialogComponentBase::Finish, {this, &BubbleComponent::OnDialogFinish});
}

void BubbleComponent::OnDestroy() {
    GEvent::Detach(DialogComponentBase::Start, {this, &BubbleComponent::OnDialogStart});
    GEvent::Detach(DialogComponentBase::Finish, {this, &BubbleComponent::OnDialogFinish});
}

void BubbleComponent::OnDialogStart() {
    _dialog = true;
    // Closing it counts as its end, so the visit has had its remark.
    if (const Ref<WorldBubbleUI> bubble = std::exchange(_bubbleUI, nullptr); bubble && bubble->Alive())
        UIManager::Instance().CloseUiObject(bubble.Get(), /*immediately=*/true);
}

// Looks for the hero every 0.3 seconds rather than each frame. Time spent in a dialog does not
// count towards the wait.
void BubbleComponent::OnUpdate() {
    if (_dialog || !_collider) return;
    _wait += Time::DeltaTime();
    if (_wait < CheckPeriod) return;
    _wait = 0;

    const bool heroInside =
        !Physics::Overlap(*_collider,
                          ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask(GameLayers::Player)))
             .empty();
    if (!heroInside) {
        // Leaving ends the visit and clears the lock. If the bubble drops later and sets it again,
        // the next check with the hero outside clears it.
        _lock = false;
        if (_bubbleUI && _bubbleUI->Alive()) _bubbleUI->HideAndDrop();
        return;
    }
    if (_bubbleUI || _lock) return;
    // The chance is rolled once per visit: a failed roll locks until the hero leaves, otherwise a
    // new roll would follow at each check.
    if (UnsavedRandom::Value() > _probability) {
        _lock = true;
        return;
    }
    const std::vector<std::string> phrases = GetPhrasesId();
    if (phrases.empty()) return;
    const int count = static_cast<int>(phrases.size());
    // In order, the index wraps, so with 3 phrases 2 is followed by 0. At random, a step smaller
    // than the count is added, which cannot land on the same phrase: from 2 of 4, a step of 3
    // gives 5 % 4 = 1.
    if (!_random) _lastPhraseIdx = (_lastPhraseIdx + 1) % count;
    else if (count == 1) _lastPhraseIdx = 0;
    else _lastPhraseIdx = (_lastPhraseIdx + UnsavedRandom::Range(1, count)) % count;
    CreateBubble();
}

// Takes the replacement with the highest reputation from 1 to 100, and the first one on a tie.
// Values of 20, 150 and 60 choose 60. With no match the component's own phrases are used.
std::vector<std::string> BubbleComponent::GetPhrasesId() {
    int chosen = -1;
    int best = 0;
    const std::vector<BubbleReplaceTextComponent*> replacements =
        GetSceneObject().GetComponents<BubbleReplaceTextComponent>();
    for (int i = 0; i < static_cast<int>(replacements.size()); ++i) {
        const int reputation = replacements[i]->Reputation;
        if (reputation >= 1 && reputation <= 100 && reputation > best) {
            best = reputation;
            chosen = i;
        }
    }
    // An index belongs to one phrase list, so a change of list resets it to -1 and the ordered
    // mode starts at 0.
    if (chosen != _lastComponentIdx) {
        _lastComponentIdx = chosen;
        _lastPhraseIdx = -1;
    }
    return chosen >= 0 ? replacements[chosen]->Phrases : _phrases;
}

// Expects an index already picked by OnUpdate, and does nothing while it is -1 or outside the
// list.
void BubbleComponent::CreateBubble() {
    const std::vector<std::string> phrases = GetPhrasesId();
    if (phrases.empty() || _lastPhraseIdx < 0 || _lastPhraseIdx >= static_cast<int>(phrases.size())) return;
    std::string text = Locale::GetString(phrases[_lastPhraseIdx]);
    Ref<WorldBubbleUI> bubble;
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (_player && level && level->HeroParty)
        bubble = New<WorldBubbleUI>(*level->HeroParty, std::move(text), _timeout, _center, 0);
    else bubble = New<WorldBubbleUI>(GetSceneObject(), std::move(text), _timeout, _center, 0);
    bubble->SetPhraseKey(phrases[_lastPhraseIdx]);
    // The drop handler is added before the bubble is shown, so a drop during showing is not
    // missed.
    bubble->Dropped.Add({this, &BubbleComponent::OnBubbleDropped});
    _bubbleUI = bubble;
    ShowBubble(*bubble);
}

// Runs however the bubble ends, and locks so that a hero who stays inside hears no second remark.
void BubbleComponent::OnBubbleDropped(IDroppableObject&) {
    _bubbleUI = nullptr;
    _lock = true;
}

} // namespace Saltwake::World
