#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Animator;
class AudioClip;
} // namespace Saltwake::Engine

namespace Saltwake::WorldShip {

/// A moving part of the hull, whose animator has the flag "Go" while the ship sails. One that plays by
/// itself (`executeInternal`) is left alone.
class ShipPartComponent final : public Component {
public:
    Weak<Animator> animator;
    bool executeInternal = false;

    void Describe(Fields& fields) override;
};

/// The boat on the ship's stern: "On" while it hangs ready to row ashore, "Go" while the ship sails.
class BoatMechanismComponent final : public Component {
public:
    Weak<Animator> animator;
    Ref<AudioClip> splashClip;

    void Describe(Fields& fields) override;
};

/// What turns with the wheel, `rotationK` degrees for each unit of its speed.
class ShipWheelRotatorComponent final : public Component {
public:
    float rotationK = 360;

    void Describe(Fields& fields) override;
};

/// The children "0", "1", ... of one upgradable part of the ship, of which the one of its level is shown.
/// `part` is the key of the upgrade in "ship-upgrades".
class ShipGradeRootComponent final : public Component {
public:
    std::string part;

    void Describe(Fields& fields) override;
    /// Hides every grade and shows the one of `level`; throws when there is none.
    SceneObject& ShowGrade(int level);
};

} // namespace Saltwake::WorldShip
