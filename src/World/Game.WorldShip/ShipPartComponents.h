#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Animator;
class AudioClip;
} // namespace Saltwake::Engine

/// The parts of the ship's hull: those that move while it sails, and those that it shows by grade.
namespace Saltwake::WorldShip {

/// A moving part of the hull, whose animator has the flag "Go" while the ship sails. One that plays by
/// itself (`executeInternal`) is left alone.
class ShipPartComponent final : public Component {
public:
    /// The animator on the same object.
    Weak<Animator> animator;
    bool executeInternal = false;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// The boat on the ship's stern: "On" while it hangs ready to row ashore, "Go" while the ship sails.
class BoatMechanismComponent final : public Component {
public:
    /// The animator on the same object.
    Weak<Animator> animator;
    Ref<AudioClip> splashClip;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// What turns with the wheel, `rotationK` degrees for each unit of its speed and second.
class ShipWheelRotatorComponent final : public Component {
public:
    float rotationK = 1000;

    void Describe(Fields& fields) override;
};

/// The children "0", "1", ... of one upgradable part of the ship, of which the one of its level is shown.
/// Each part has a root of its own kind, which is how the ship view tells them apart.
class ShipGradeRootComponent : public Component {
public:
    /// Hides every grade and shows the one of `level`; throws when there is none.
    SceneObject& ShowGrade(int level);
    /// Hides the children "0", "1", ... as far as they go, at most twenty.
    void HideAllGrades();
};

class KuhlmanRootComponent final : public ShipGradeRootComponent {};
class StockRootComponent final : public ShipGradeRootComponent {};
class ShipBoilerRootComponent final : public ShipGradeRootComponent {};
class SailRootComponent final : public ShipGradeRootComponent {};
class ShipWheelRootComponent final : public ShipGradeRootComponent {};
class RodRootComponent final : public ShipGradeRootComponent {};
class HeadRootComponent final : public ShipGradeRootComponent {};
class LightRootComponent final : public ShipGradeRootComponent {};

} // namespace Saltwake::WorldShip
