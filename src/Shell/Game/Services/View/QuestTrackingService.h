#pragma once

#include "Base/Object.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Shell/Game/Library.h"

#include <optional>
#include <string>

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Models {
class ActiveTriggers;
class Player;
class Trigger;
class TriggerCollection;
} // namespace Saltwake::Models

namespace Saltwake::Game {

/// The argument of GlobalEvents::QuestTracked.
struct QuestTrackingResult final : Object {
    QuestTrackingResult(Trigger& quest, bool isManual);

    const Ref<Trigger> trigger;
    /// The player chose it.
    const bool manual;
};

/// Decides which one quest the HUD follows, and announces changes as GlobalEvents::QuestTracked and
/// QuestUntracked. There is one for each load of the player; the choice itself is a preference of the device.
class QuestTrackingService final : public Object, public IDestroyable {
public:
    explicit QuestTrackingService(Player& player);

    /// The quest's key. The empty text means that the next suitable quest will be picked. Nothing means that
    /// the player wants none, or has had none yet: then only a quest with `AutoTracking` is.
    std::optional<std::string> GetTrackedQuest() const;
    bool CheckIfQuestTracked(const Trigger& quest) const;

    void TrackQuest(Trigger& quest, bool manual);
    /// With `deleteKey`, no other quest is picked in its place.
    void UntrackQuest(bool deleteKey);

    void Destroy() override;

private:
    bool IsWaitingForNext() const { return GetTrackedQuest() == ""; }
    bool MayPick(const Trigger& quest) const;
    bool LeadsToAnotherQuest(const Trigger& quest) const;
    void TrackNext();

    void OnActivated(const CoreParams& params);
    void OnCompleted(const CoreParams& params);
    void OnDismissed(const CoreParams& params);

    /// Held for the two models, which cannot be used without it.
    Ref<Player> _player;
    Ref<TriggerCollection> _triggers;
    Ref<ActiveTriggers> _activeTriggers;
};

} // namespace Saltwake::Game
