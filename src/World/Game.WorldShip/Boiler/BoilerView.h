#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Material;
}
namespace Saltwake::Models {
class Boiler;
class Traveling;
} // namespace Saltwake::Models

namespace Saltwake::WorldShip {

class ShipPartComponent;

/// Marks a sprite of the boiler whose material draws the fuel left as a ring ("_Arc1" inside "_UVRemap").
class ShipBoilerProgressComponent final : public Component {
public:
    void Describe(Fields&) override {}
};

/// The boiler on the stern: its parts work while the ship sails with fuel, and its dials show the fuel left.
class BoilerView final : public LoopBehaviour {
public:
    static constexpr AnimatorKey ShipPartGo{"Go"};

    /// `boilerRoot` holds the grades of the boiler, of which the current one is shown.
    BoilerView(IContext& context, Traveling& traveling, SceneObject& boilerRoot);

    bool IsWorking() const { return _working; }

private:
    void Start();
    void Stop();
    void SetGo(bool go);
    void OnBoilerEmpty(const CoreParams&) { Stop(); }
    void OnBoilerConsume(const CoreParams&);
    void OnStartMoving(const CoreParams&);
    void OnStopMoving(const CoreParams&) { Stop(); }
    void OnUpdate();
    void OnDrop() override;

    Ref<Boiler> _boiler;
    Ref<Traveling> _traveling;
    std::vector<Weak<ShipPartComponent>> _boilerComponents;
    std::vector<Ref<Material>> _progressMaterials;
    bool _working = false;
};

} // namespace Saltwake::WorldShip
