/*
 * Keeps the boiler's animators and fuel dials in step with the journey and the fuel left. The
 * constructor subscribes to the events of both models, collects the parts and dial materials, and
 * then sets the first state itself. From then on the events switch the parts through SetGo, while
 * OnUpdate redraws the dials. Each start handler checks the condition that its own event leaves
 * open: fuel or journey.
 */
#include "World/Game.WorldShip/Boiler/BoilerView.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.WorldShip/ShipPartComponents.h"

namespace Saltwake::WorldShip {

BoilerView::BoilerView(IContext& context, Traveling& traveling, SceneObject& boilerRoot)
    : _boiler(&CastTo<Boiler>(
          context.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades).Item(ShipGradeInfo::BoilerKey))),
      _traveling(&traveling) {
    const BoilerCategories& bc = _boiler->GetBoilerCategories();
    BLFrameworkExtensions::Bind(_boiler->Attach(bc.Empty, this, &BoilerView::OnBoilerEmpty), this);
    BLFrameworkExtensions::Bind(_boiler->Attach(bc.Consumed, this, &BoilerView::OnBoilerConsume), this);
    TravelingCategories& tc = _traveling->Categories();
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.Started, this, &BoilerView::OnStartMoving), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.Finished, this, &BoilerView::OnStopMoving), this);
    // A pause counts as a stop and a continuation as a start, so they share the handlers.
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.MovingPaused, this, &BoilerView::OnStopMoving), this);
    BLFrameworkExtensions::Bind(_traveling->Attach(tc.MovingContinued, this, &BoilerView::OnStartMoving),
                                this);

    for (ShipPartComponent* part : boilerRoot.GetComponentsInChildren<ShipPartComponent>(true))
        _boilerComponents.emplace_back(part);
    for (ShipBoilerProgressComponent* progress :
         boilerRoot.GetComponentsInChildren<ShipBoilerProgressComponent>(true)) {
        auto* renderer = progress->GetSceneObject().GetComponent<SpriteRenderer>();
        if (!renderer || !renderer->GetSprite()) continue;
        Material& material = renderer->OwnMaterial();
        const Bounds& uv = renderer->GetSprite()->Uv();
        // Passes the sprite's corner and size in its texture: a range from 0.25 to 0.75 becomes
        // offset 0.25 and size 0.5.
        material.SetVector("_UVRemap", {uv.min.x, uv.min.y, uv.max.x - uv.min.x, uv.max.y - uv.min.y});
        _progressMaterials.emplace_back(&material);
    }

    if (!_traveling->IsFinished() && _boiler->TimeMs() != 0) Start();
    else Stop();
    LoopOn(Loops::Update, {this, &BoilerView::OnUpdate});
}

void BoilerView::Start() {
    SetGo(true);
}

void BoilerView::Stop() {
    SetGo(false);
}

void BoilerView::SetGo(bool go) {
    _working = go;
    for (const Weak<ShipPartComponent>& part : _boilerComponents) {
        ShipPartComponent* component = part.Get();
        // Parts of grades that are not shown are skipped, but _working holds the new state either
        // way.
        if (!component || !component->GetSceneObject().IsActiveInHierarchy()) continue;
        if (Animator* animator = component->animator.Get()) animator->SetBool(ShipPartGo, go);
    }
}

void BoilerView::OnBoilerConsume(const CoreParams&) {
    if (!_traveling->IsFinished()) Start();
}

void BoilerView::OnStartMoving(const CoreParams&) {
    if (_boiler->TimeMs() != 0) Start();
}

void BoilerView::OnUpdate() {
    const float capacity = static_cast<float>(ShipGradeInfo::GetBoilerMaxTime(_boiler->GetContext()));
    // The arc is the spent share of the circle: a full boiler gives 0, a quarter of the fuel left
    // gives 270, and an empty one 360. Without capacity the dial reads empty instead of dividing
    // by zero.
    const float arc = capacity > 0 ? 360.f - static_cast<float>(_boiler->TimeMs()) / capacity * 360.f : 360.f;
    for (const Ref<Material>& material : _progressMaterials) material->SetFloat("_Arc1", arc);
}

void BoilerView::OnDrop() {
    _progressMaterials.clear();
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::WorldShip
