/*
 * Lifts a hero who soars inside a box by overriding the fall speed of the current jump. Blow runs
 * each update and decides between three cases: no jump, soaring in the box, or having just left
 * it. Lift does the pushing and eases the speed towards the draught or back to plain soaring,
 * depending on the height.
 */
#include "World/Game.World/Level/SoaringZoneComponent.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

constexpr float EdgeHeight = 2;
// Both rates are changes of speed per second, so the draught takes hold faster than it fades.
constexpr float RateInside = 15;
constexpr float RateAtEdge = 6;

} // namespace

void SoaringZoneComponent::Describe(Fields& fields) {
    fields.Optional("speedUp", _speedUp);
}

void SoaringZoneComponent::OnCreate() {
    _boxCollider = GetSceneObject().GetComponent<BoxCollider>();
}

bool SoaringZoneComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    return _worldLevelData;
}

void SoaringZoneComponent::Initialize() {
    LoopOn(Loops::Update, {this, &SoaringZoneComponent::Blow});
}

void SoaringZoneComponent::Blow() {
    const CharacterView* hero = _worldLevelData->Hero();
    if (_worldLevelData->IsDestroying || !hero || !hero->Alive()) return;

    auto* jump = As<JumpState>(Deref(Cast<HeroController>(hero->Controller())).GetFsm().Current());
    // Outside a jump there is no velocity to give back, so the zone just forgets its state, and
    // the next jump measures the box anew.
    if (!jump) {
        _isActive = false;
        _edge.reset();
    } else if (jump->Soaring() && _boxCollider->Contains(hero->View()->Position())) {
        // The exchange makes this happen once for each exit: the jump gets its own fall speed
        // back, and later frames leave it alone.
        Lift(*hero, *jump);
    } else if (std::exchange(_isActive, false)) {
        jump->ResetDownfallVelocity();
    }
}

void SoaringZoneComponent::Lift(const CharacterView& hero, JumpState& jump) {
    const float soaringSpeed = Cast<HeroDescription>(&hero.Model().CharacterDescription())->SoaringSpeed;
    // On entry the speed starts from plain soaring, so the hero is not jerked upwards.
    if (!std::exchange(_isActive, true)) _currentSpeedUp = soaringSpeed;
    if (!_edge) {
        const Bounds box = _boxCollider->WorldBounds();
        // A box from y 0 to 10 gives full draught from 0 to 8; above that the hero is still in the
        // zone, but the lift fades.
        _edge = Bounds::FromCorner(box.min, {box.Width(), box.Height() - EdgeHeight});
    }

    const Vector2 position(hero.View()->Position());
    const bool isInside = position.x >= _edge->min.x && position.x < _edge->max.x &&
                          position.y >= _edge->min.y && position.y < _edge->max.y;
    const float step = (isInside ? RateInside : RateAtEdge) * LTime::DeltaTime();
    // With _speedUp 3, a soaring speed of -1 and frames of 0.1 s, the speed goes -1, 0.5, 2, 3
    // inside. In the top part it falls by 0.6 a frame.
    _currentSpeedUp = Math::MoveTowards(_currentSpeedUp, isInside ? _speedUp : soaringSpeed, step);
    jump.OverrideDownfallVelocity(_currentSpeedUp);
}

} // namespace Saltwake::World
