#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Views/SkillMarkerType.h"

namespace Saltwake::World {

/// The marks that a skill marker's template holds.
struct SkillMarkerUIView : Component, IView {
    Weak<SceneObject> RootBorder;
    Weak<SceneObject> GrayOuted;
    Weak<SceneObject> Selected;

    void Describe(Fields& fields) override;
};

/// A badge of a way of moving or a kind of weapon, with three independent marks.
class SkillMarkerUIBase : public UIObject<SkillMarkerUIView> {
public:
    SkillMarkerType Type() const { return _type; }

    void ShowBorder(bool isShow);
    void Select(bool isSelected);
    void GrayOut(bool isGrayedOut);

protected:
    explicit SkillMarkerUIBase(SkillMarkerType type) : _type(type) {}

private:
    const SkillMarkerType _type;
};

template <SkillMarkerType TType>
struct SkillMarkerUI : SkillMarkerUIBase {
    SkillMarkerUI() : SkillMarkerUIBase(TType) {}
};

struct SkillAirDashMarkerUI final : SkillMarkerUI<SkillMarkerType::SkillAirDash> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SkillAirDash"};
};
struct SkillClimbingWallMarkerUI final : SkillMarkerUI<SkillMarkerType::SkillClimbingWall> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SkillClimbingWall"};
};
struct SkillDoubleJumpMarkerUI final : SkillMarkerUI<SkillMarkerType::SkillDoubleJump> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SkillDoubleJump"};
};
struct SkillHeroLandingMarkerUI final : SkillMarkerUI<SkillMarkerType::SkillHeroLanding> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SkillHeroLanding"};
};
struct SkillSoaringMarkerUI final : SkillMarkerUI<SkillMarkerType::SkillSoaring> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/SkillSoaring"};
};
struct WeaponAxeMarkerUI final : SkillMarkerUI<SkillMarkerType::WeaponAxe> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/WeaponAxe"};
};
struct WeaponBowMarkerUI final : SkillMarkerUI<SkillMarkerType::WeaponBow> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/WeaponBow"};
};
struct WeaponMagicMarkerUI final : SkillMarkerUI<SkillMarkerType::WeaponMagic> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/WeaponMagic"};
};
struct WeaponSwordMarkerUI final : SkillMarkerUI<SkillMarkerType::WeaponSword> {
    static constexpr UIPrefabAttribute Prefab{"UI/Shared/WeaponSword"};
};

/// Makes the badge of a skill marker type; the type of a hero comes from `HeroesViewUtil`.
namespace SkillMarkerUIFactory {
/// Throws OutOfRangeError for `None` and for a value outside the nine.
Ref<SkillMarkerUIBase> Create(SkillMarkerType type);
} // namespace SkillMarkerUIFactory

/// Creates the marker of the type in the container, as a child of `owner`; a hero without a way of moving or
/// a weapon gets none.
void AddSkillMarker(SkillMarkerType type, AnySceneObject container, IUIObject& owner);

} // namespace Saltwake::World
