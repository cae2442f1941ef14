#pragma once

#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "World/Game.World/Library.h"

#include <set>
#include <string>

namespace Saltwake::Models {
class HeroCollection;
}
namespace Saltwake::Zelmo {
class ControlLoopTransit;
}

namespace Saltwake::World {

/// Gathers the heroes who joined since the greeting overlay was last shown, and shows it when a dialog ends
/// while any wait. The overlay reads the gathering and empties it when it closes. One lives with each entry
/// of the world.
class NewHeroOverlayService final : public Object, public IDestroyable {
public:
    NewHeroOverlayService();

    /// The model paths of the heroes waiting to be greeted, each once; the live set.
    const std::set<std::string>& GetHeroPaths() const { return _heroPaths; }
    void ClearHeroPaths() { _heroPaths.clear(); }
    /// Opens the overlay when heroes wait, over the window that is open or hiding it.
    bool TryShow(bool hidePrevWindow);

    void Destroy() override;

private:
    void OnHeroOpen(const CoreParams& params);
    void OnDialogFinish();
    void OnUpdate() {}

    std::set<std::string> _heroPaths;
    Ref<HeroCollection> _heroes;
    Ref<ControlLoopTransit> _loopTransit;
};

} // namespace Saltwake::World
