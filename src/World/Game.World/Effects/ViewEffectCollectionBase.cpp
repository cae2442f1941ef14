/*
 * Keeps at most one status icon on a character's effects panel for a whole group of effects. The
 * first added effect that names a status supplies the icon, later ones share it, and it goes when
 * the calculator has no effects left. Adding or removing the icon lays out the whole panel again,
 * including children that this collection did not make.
 */
#include "World/Game.World/Effects/ViewEffectCollectionBase.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Utils/SortingOrderUtil.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

ViewEffectCollectionBase::ViewEffectCollectionBase(EffectCalculator& calculator, CharacterView& character)
    : calculator(&calculator), character(&character) {}

const EffectViewDescription& ViewEffectCollectionBase::ViewOf(const Effect& effect) {
    return ViewBag::Get<EffectViewDescription>(effect.Description());
}

// An effect without a status, or a character without a panel, leaves _vfxStatus null, so a later
// effect can still supply the icon.
void ViewEffectCollectionBase::AddEffect(Effect& effect) {
    if (_vfxStatus || !character) return;
    CharacterViewMappingBase& mapping = *character->View();
    SceneObject* panel = mapping.EffectsPanelRoot;
    const std::string& status = ViewOf(effect).Status;
    if (!panel || status.empty()) return;

    _vfxStatus = Assets::Load<Template>(status)->Instantiate(panel);
    SortingOrderUtil::SetOrder(*_vfxStatus, mapping.GetSortingLayer(), mapping.GetNextSortingOrder(),
                               /*isBack=*/false, /*overrideLayer=*/true);
    UpdateStatusPanel();
}

void ViewEffectCollectionBase::RemoveEffect(Effect&) {
    // Expects the calculator to have taken the effect out of its count already; otherwise the last
    // removal would leave the icon standing.
    if (calculator->EffectCount() > 0 || !_vfxStatus) return;
    std::exchange(_vfxStatus, nullptr)->Destroy();
    UpdateStatusPanel();
}

void ViewEffectCollectionBase::UpdateStatusPanel() {
    if (!character || !character->View()) return;
    SceneObject* panel = character->View()->EffectsPanelRoot;
    if (!panel) return;
    const int count = panel->ChildCount();
    if (count == 1) {
        panel->Child(0).SetLocalPosition({0, 0, 0});
        return;
    }
    // Centres the row on the panel's origin: three icons give a start of one Size, hence x =
    // -Size, 0 and Size, and two give minus and plus half a Size. An empty panel skips the loop.
    const float start = Size * static_cast<float>(count) * 0.5f - Size / 2;
    for (int i = 0; i < count; ++i)
        panel->Child(i).SetLocalPosition({Size * static_cast<float>(i) - start, 0, 0});
}

void ViewEffectCollectionBase::OnDrop() {
    // Here the icon goes whatever the calculator still counts, since nobody would be left to
    // remove it.
    if (_vfxStatus) std::exchange(_vfxStatus, nullptr)->Destroy();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
