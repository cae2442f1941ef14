#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

#include <string>

namespace Saltwake::Game {

/// Plays a comic when its level starts, once no window is open: closes the curtain, plays it, opens the
/// curtain, and then, as set, activates or completes a quest and enters a map point.
///
///     "StoryStart": {"SequenceStartComponent": {"comics": "wreck", "wait": 1,
///                    "questKey": "Quamir_1", "activate": true, "afterEnterMapPoint": "ship"}}
class SequenceStartComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    static bool IsWindowOpened();
    static void EnterMapPoint(const std::string& key);

private:
    Routine C0();

    std::string _comics;
    float _wait = 0;
    std::string _questKey;
    bool _activate = false;
    bool _complete = false;
    std::string _afterEnterMapPoint;

    Ref<IFuture> _future;
};

} // namespace Saltwake::Game
