/*
 * Keeps a robot copy beside its hero, moves it towards a floating point and fires its emitter when
 * a living enemy is in range. Three inputs drive it: party selection shows or hides the copy, a
 * repeating timer runs Fire, and Tick moves it. A successful shot comes back through OnEmit, which
 * sets the recoil and facing that Tick then plays out. _lock is true while the robot is hidden and
 * stops both Fire and Tick. Each Show builds a new copy, so the settings, emitter and renderer are
 * looked up again every time.
 */
#include "World/Game.World/Effects/Skills/GadgetSkillViewEffect.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/Skills/SkillTargets.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>

namespace Saltwake::World {
namespace {

SceneObject& RobotTemplate(CharacterView& character) {
    // Runs while the base class is being constructed, so the character must already have a view
    // whose root holds a GadgetRobot child.
    return Deref(character.View()->Root->Find("GadgetRobot"));
}

} // namespace

void GadgetSummonSettingsComponent::Describe(Fields& fields) {
    FloatingSettingsComponentBase::Describe(fields);
    fields.Optional("normal", normal);
    fields.Optional("aggressive", aggressive);
    fields.Optional("recoilPower", recoilPower);
    fields.Optional("recoilTime", recoilTime);
    fields.Optional("lockDirectionTime", lockDirectionTime);
}

// Members are initialised in declaration order, so _worldLevelData must stay declared above
// _party, and _tickRate above _eta. Starting _eta at the full tick rate lets the first check fire
// at once.
GadgetSkillViewEffect::GadgetSkillViewEffect(CharacterView& character,
                                             const MarkerEffectDescription& effectDescription)
    : FloatingViewBase(character, RobotTemplate(character)),
      _worldLevelData(Locator::Resolve<WorldLevelData>()),
      _party(SkillTargets::PartyOf(_worldLevelData.Get())),
      _tickRate(static_cast<float>(effectDescription.TickRateMs) / 1000), _eta(_tickRate) {
    if (_party)
        BLFrameworkExtensions::Bind(
            _party->Attach(_party->Categories().Selected, this, &GadgetSkillViewEffect::OnSelect), this);
    // _lock starts out false, matching the copy made here, so a Show before any Hide does nothing.
    CreateRobot();
    TimerUtil::Create(Loops::Timer, Period, {this, &GadgetSkillViewEffect::Fire}, /*once=*/false, false)
        ->Bind(this);
}

void GadgetSkillViewEffect::CreateRobot() {
    Appear();
    if (!go) return;
    _settings = go->GetComponentInChildren<GadgetSummonSettingsComponent>(true);
    // Put straight at its place, or the first ticks would show it gliding in from where the copy
    // was made.
    if (_settings && _settings->floatingPoint) go->SetPosition(_settings->floatingPoint->Position());
    // Detaches from the previous copy's emitter and clears the pointer, so a copy without a valid
    // emitter never fires through the old one.
    DropEmitter();
    auto* emitters = go->GetComponentInChildren<ItemEmitterComponent>(true);
    if (emitters && character) {
        emitters->Create(*character);
        if (emitters->Validate()) _emitterComponent = &emitters->GetEmitter(0);
    }
    if (_emitterComponent) {
        _emitterComponent->SkillEmitter = true;
        _emitterComponent->Emitted.Add({this, &GadgetSkillViewEffect::OnEmit});
    }
    SceneObject* renderer = rootView ? rootView->Find("Renderer") : nullptr;
    _renderer = renderer ? renderer->GetComponent<SpriteRenderer>() : nullptr;
    SetStartDirection();
}

void GadgetSkillViewEffect::OnSelect() {
    // The cast brings both sides to ICharacter pointers, so the same character is compared by the
    // same address.
    if (_party && character && static_cast<ICharacter*>(_party->CurrentHero()) == &character->Model()) Show();
    else Hide();
}

void GadgetSkillViewEffect::Show() {
    if (!_lock) return;
    CreateRobot();
    _lock = false;
    // Recoil and facing hold left from before the hide must not carry over to the new copy.
    _recoilTime = 0;
    _lockDirection = 0;
}

void GadgetSkillViewEffect::Hide() {
    if (_lock) return;
    Disappear();
    _lock = true;
}

bool GadgetSkillViewEffect::IsSomeoneNear() const {
    if (!_emitterComponent || !_worldLevelData) return false;
    const Vector3 from = _emitterComponent->Position();
    // Measured from the emitter, not the robot's centre, to each enemy's target point; an enemy
    // exactly at the range counts.
    const float range = _emitterComponent->Description->Range;
    std::vector<Ref<CharacterView>> living = _worldLevelData->SortLivingEnemies().Values();
    for (const Ref<CharacterView>& enemy : living) {
        if (enemy->View() && glm::length(enemy->View()->GetTargetPosition() - from) <= range) return true;
    }
    return false;
}

bool GadgetSkillViewEffect::IsAggressive() const {
    // The test for a set aggressive sprite keeps two null sprites from counting as a match.
    return _renderer && _settings && _settings->aggressive && _renderer->GetSprite() == _settings->aggressive;
}

void GadgetSkillViewEffect::Fire() {
    if (_lock) return;
    // Grows even with no enemy near, so the robot can shoot as soon as one comes into range.
    _eta += Period;
    const bool near = IsSomeoneNear();
    if (_renderer && _settings) {
        const Ref<Sprite>& look = near ? _settings->aggressive : _settings->normal;
        // A look that is not set leaves the current sprite in place.
        if (look) _renderer->SetSprite(look);
    }
    if (!near) return;
    // Shots fall on whole checks: a tick rate of 0.5 seconds fires on the third one, after 0.6. If
    // Emit returns false, _eta is kept and the next check tries again.
    if (_eta >= _tickRate && _emitterComponent && _emitterComponent->Emit(EmitData::Empty)) _eta = 0;
}

void GadgetSkillViewEffect::OnEmit(Vector3, float angle, const EmitData&) {
    const Vector3 direction{std::cos(angle * Math::DegreesToRadians),
                            std::sin(angle * Math::DegreesToRadians), 0};
    SetDirection(direction.x);
    if (!_settings) return;
    // Points away from the shot, in units per second. At angle 0 with the default power 5 it is -5
    // on x, which over 0.2 seconds pushes the robot back by about 1 unit while Tick keeps pulling
    // it home.
    _recoilDirection = -_settings->recoilPower * direction;
    _recoilTime = _settings->recoilTime;
    _lockDirection = _settings->lockDirectionTime;
}

void GadgetSkillViewEffect::Tick() {
    if (_lock || !go || !_settings || !_settings->floatingPoint) return;
    // Starts from zero on every tick; SmoothDamp fills it in, and the facing check below reads it.
    Vector3 velocity{};
    go->SetPosition(SmoothDamp(go->Position(), _settings->floatingPoint->Position(), velocity,
                               _settings->smoothTime, _settings->maxSpeed, Time::DeltaTime()));
    const float dt = LTime::DeltaTime();
    if (_recoilTime > 0) {
        _recoilTime -= dt;
        go->SetPosition(go->Position() + _recoilDirection * dt);
    }
    if (_lockDirection > 0) _lockDirection -= dt;
    // Below 0.1 the robot is almost at rest and keeps its facing, so it does not flicker. After a
    // shot it faces the target until the hold runs out, even while it moves the other way.
    if (glm::length(velocity) > 0.1f && _lockDirection <= 0) SetDirection(velocity.x);
}

void GadgetSkillViewEffect::DropEmitter() {
    if (!_emitterComponent) return;
    // The emitter belongs to the component on the copy, which drops it with the copy.
    std::exchange(_emitterComponent, nullptr)->Emitted.Remove({this, &GadgetSkillViewEffect::OnEmit});
}

void GadgetSkillViewEffect::OnDrop() {
    // The listener is removed before the base class does its own drop.
    DropEmitter();
    FloatingViewBase::OnDrop();
}

} // namespace Saltwake::World
