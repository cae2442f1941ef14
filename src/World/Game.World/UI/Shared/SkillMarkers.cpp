/*
 * Builds the small badges for ways of moving and kinds of weapon, and switches their marks on and
 * off. AddSkillMarker is the forgiving way in: it skips `None`, while the factory below it throws.
 * Each badge differs in its type and template alone, and all share one view and one set of marks.
 */
#include "World/Game.World/UI/Shared/SkillMarkers.h"

#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::World {

void SkillMarkerUIView::Describe(Fields& fields) {
    fields.Required("RootBorder", RootBorder);
    fields.Required("GrayOuted", GrayOuted);
    fields.Required("Selected", Selected);
}

// The marks do not exclude one another: a badge can be bordered, selected and greyed at once, and
// clearing one leaves the others as they are.
void SkillMarkerUIBase::ShowBorder(bool isShow) {
    View().RootBorder->SetActive(isShow);
}

void SkillMarkerUIBase::Select(bool isSelected) {
    View().Selected->SetActive(isSelected);
}

void SkillMarkerUIBase::GrayOut(bool isGrayedOut) {
    View().GrayOuted->SetActive(isGrayedOut);
}

namespace SkillMarkerUIFactory {

// The returned badge is not yet created in a scene. A new enum value needs a case here, or it ends
// in the throw below.
Ref<SkillMarkerUIBase> Create(SkillMarkerType type) {
    switch (type) {
    case SkillMarkerType::SkillAirDash: return New<SkillAirDashMarkerUI>();
    case SkillMarkerType::SkillClimbingWall: return New<SkillClimbingWallMarkerUI>();
    case SkillMarkerType::SkillDoubleJump: return New<SkillDoubleJumpMarkerUI>();
    case SkillMarkerType::SkillHeroLanding: return New<SkillHeroLandingMarkerUI>();
    case SkillMarkerType::SkillSoaring: return New<SkillSoaringMarkerUI>();
    case SkillMarkerType::WeaponAxe: return New<WeaponAxeMarkerUI>();
    case SkillMarkerType::WeaponBow: return New<WeaponBowMarkerUI>();
    case SkillMarkerType::WeaponMagic: return New<WeaponMagicMarkerUI>();
    case SkillMarkerType::WeaponSword: return New<WeaponSwordMarkerUI>();
    default: break;
    }
    throw OutOfRangeError(fmt::format("There is no skill marker for {}", static_cast<int>(type)));
}

} // namespace SkillMarkerUIFactory

// The test for `None` comes first because Create would throw for it.
void AddSkillMarker(SkillMarkerType type, AnySceneObject container, IUIObject& owner) {
    if (type != SkillMarkerType::None)
        owner.GetUIManager().CreateUiObject(SkillMarkerUIFactory::Create(type), container, &owner);
}

} // namespace Saltwake::World
