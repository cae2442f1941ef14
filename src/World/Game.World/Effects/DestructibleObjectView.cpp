/*
 * Presents one breakable by turning its model's Damaged and Destroyed signals into sound,
 * particles, movement and sprite changes on a scene object. The constructor wires the collider to
 * the model, finds the child objects by name and subscribes both handlers. Each damage message
 * restarts the shake timer and the flash, so at most one of each is held at a time. Destruction
 * only hides and shows parts; the scene object itself goes in OnDrop, after the timer and the
 * flash that work on its renderer have been stopped.
 */
#include "World/Game.World/Effects/DestructibleObjectView.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "World/Game.World/Effects/BlinkCharacterFuture.h"
#include "World/Game.World/UI/Hud/SpriteHealthBar.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"

namespace Saltwake::World {
namespace {

constexpr float HealthBarHideAfter = 3;
constexpr float ShakePeriod = 0.03f;
constexpr float ShakeReach = 0.0625f;

// Gives null when either the named child or an emitter beneath it is absent, so callers test the
// result before restarting it.
ParticleEmitter* ParticlesOf(const SceneObject& go, std::string_view name) {
    const SceneObject* holder = go.Find(name);
    return holder ? holder->GetComponentInChildren<ParticleEmitter>(true) : nullptr;
}

} // namespace

DestructibleObjectView::DestructibleObjectView(DestructibleObject& destructibleObject, SceneObject& go)
    : _destructibleObject(&destructibleObject), _go(&go) {
    // Collider, Renderer, HealthBar and its Lives child go through Deref because the view counts
    // on them. Remain, HitVFX, DeathVFX and _Damaged are optional and are tested for null at each
    // use.
    SceneObject& collider = Deref(go.Find("Collider"));
    SceneObject& hittable = Deref(collider.GetComponentInChildren<Collider>(true)).GetSceneObject();
    hittable.SetLayer(LayerUtil::GetLayer(GameLayers::DestructibleObject));
    hittable.GetOrAddComponent<DestructibleObjectPtr>().Pointer = &destructibleObject;
    _collider = &collider;

    _remain = go.Find("Remain");
    if (_remain) _remain->SetActive(false);
    _hit = ParticlesOf(go, "HitVFX");
    _death = ParticlesOf(go, "DeathVFX");

    BLFrameworkExtensions::Bind(
        destructibleObject.Attach(destructibleObject.Categories().Destroyed, this,
                                  &DestructibleObjectView::OnDestroyDestructibleObject),
        this);
    BLFrameworkExtensions::Bind(
        destructibleObject.Attach(destructibleObject.Categories().Damaged, this,
                                  &DestructibleObjectView::OnDamageDestructibleObject),
        this);

    _damaged = go.Find("_Damaged");
    if (_damaged) _damaged->SetActive(false);
    _renderer = &Deref(go.Find("Renderer"));

    SceneObject& bar = Deref(go.Find("HealthBar"));
    _spriteHealthBar = New<SpriteHealthBar>(bar, Deref(bar.Find("Lives")), HealthBarHideAfter);
    _spriteHealthBar->SetActive(false);
}

Vector3 DestructibleObjectView::Position() const {
    return _go->Position();
}

void DestructibleObjectView::PlaySfx(const std::string& address) const {
    if (address.empty()) return;
    const Vector3 at = Position();
    AudioSourcePool::Instance().Play(Assets::Load<AudioClip>(address),
                                     AudioSourcePool::CalcSfxVolumeWithCamera({at.x, at.y}));
}

void DestructibleObjectView::OnDamageDestructibleObject() {
    const auto& view = ViewBag::Get<DestructibleObjectViewDescription>(_destructibleObject->Description());
    const int health = _destructibleObject->Health();
    const int fullHealth = _destructibleObject->Description().Health;
    // The half is an integer division: with a full health of 5 the swap comes at 2, not at 3.
    // _changed is set only after a real swap, so a missing sprite is looked for again on the next
    // hit.
    if (!_changed && health <= fullHealth / 2 && _damaged) {
        const SpriteRenderer* damaged = _damaged->GetComponent<SpriteRenderer>();
        SpriteRenderer* renderer = _renderer ? _renderer->GetComponent<SpriteRenderer>() : nullptr;
        if (damaged && damaged->GetSprite() && renderer) {
            renderer->SetSprite(damaged->GetSprite());
            _changed = true;
        }
    }
    PlaySfx(view.HitSfx);
    // A health of 3 out of 4 gives 0.75; the test on fullHealth avoids a division by zero.
    _spriteHealthBar->SetHealthFactor(
        fullHealth > 0 ? static_cast<float>(health) / static_cast<float>(fullHealth) : 0, true);
    if (_hit) _hit->Restart();

    // The former timer must go before a new one is stored, or two would step the same shake.
    // Resetting the count gives a hit during a shake the full number of steps again.
    DropShake();
    _shakes = 0;
    _timer =
        TimerUtil::Create(Loops::Timer, ShakePeriod, {this, &DestructibleObjectView::Shake}, false, false);
    _timer->Bind(this);

    // Ends the running flash first, so that two do not drive the same material. The flash comes
    // last in this method because a renderer without a material driver returns early and loses
    // nothing else.
    if (_future) std::exchange(_future, nullptr)->Cancel();
    auto* driver = _renderer ? _renderer->GetComponent<MaterialInstanceComponent>() : nullptr;
    if (!driver) return;
    _future = New<BlinkCharacterFuture>(&driver->GetMaterial(), 0.2f, Color{0.5f, 0, 0, 1}, Loops::Update);
    FutureExtension::Bind(_future, this)->Run();
}

// Runs once per timer tick. With ShakeSteps at 5, ticks 1 to 4 displace the picture and tick 5
// recentres it and drops the timer, about 0.15 seconds after the hit.
void DestructibleObjectView::Shake() {
    if (!_renderer) return DropShake();
    ++_shakes;
    if (_shakes < ShakeSteps) {
        float r = UnsavedRandom::Range(-ShakeReach, ShakeReach);
        const float x = _renderer->LocalPosition().x;
        // Makes successive offsets swap sides: at x = -0.04 a draw of -0.02 becomes 0.02, and at x
        // = 0.05 a draw of 0.03 becomes -0.03. From the centre the drawn sign stands.
        if (r < 0 && x < 0) r = -r;
        if (r > 0 && x > 0) r = -r;
        _renderer->SetLocalPosition({r, 0, 0});
        return;
    }
    _renderer->SetLocalPosition({0, 0, 0});
    DropShake();
}

void DestructibleObjectView::DropShake() {
    // Clears the member before dropping the timer, so a repeated call does nothing.
    if (_timer) std::exchange(_timer, nullptr)->Drop();
}

void DestructibleObjectView::OnDestroyDestructibleObject() {
    const auto& view = ViewBag::Get<DestructibleObjectViewDescription>(_destructibleObject->Description());
    PlaySfx(view.CrushSfx);
    if (_remain) _remain->SetActive(true);
    if (_renderer) _renderer->SetActive(false);
    if (_collider) _collider->SetActive(false);
    _spriteHealthBar->SetActive(false);
    if (_death) _death->Restart();
    CameraShake::Start(4, 1, 0.2f);
}

void DestructibleObjectView::OnDrop() {
    _spriteHealthBar->Drop();
    if (_future) std::exchange(_future, nullptr)->Cancel();
    DropShake();
    _go->Destroy();
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::World
