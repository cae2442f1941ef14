/*
 * Drives a summoned drone with two clocks: Tick moves and turns it, while OnTick, on a 0.3 s
 * timer, decides whom it is tied to. The tie consists of _currentTarget, the beam and the effects
 * that the magic returned, and breaking it passes through a fade during which _tagIsHiding holds
 * back a new choice. Party selection calls Show or Hide, and _lock, true while the drone is
 * hidden, stops both clocks.
 */
#include "World/Game.World/Effects/Skills/PathfinderSkillViewEffect.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/Aiming/LaserTag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

// Runs while the base class is being initialised, before the constructor body could check
// anything, so the character's view must already hold the drone object.
SceneObject& DroneTemplate(CharacterView& character) {
    return Deref(character.View()->Root->Find("PathfinderDrone"));
}

} // namespace

// The party is looked up through _worldLevelData, which therefore has to stay declared before
// _party.
PathfinderSkillViewEffect::PathfinderSkillViewEffect(CharacterView& character)
    : FloatingViewBase(character, DroneTemplate(character)),
      _worldLevelData(Locator::Resolve<WorldLevelData>()),
      _party(SkillTargets::PartyOf(_worldLevelData.Get())) {
    if (_party)
        BLFrameworkExtensions::Bind(
            _party->Attach(_party->Categories().Selected, this, &PathfinderSkillViewEffect::OnSelect), this);
    CreateRobot();
    TimerUtil::Create(Loops::Timer, 0.3f, {this, &PathfinderSkillViewEffect::OnTick}, /*once=*/false, false)
        ->Bind(this);
}

// Runs at construction and again on each Show, so the settings and renderer are looked up afresh
// after Appear. The drone is put straight on its floating point, so that it does not have to glide
// there.
void PathfinderSkillViewEffect::CreateRobot() {
    Appear();
    if (!go) return;
    _settings = go->GetComponentInChildren<PathfinderSummonSettingComponent>(true);
    if (_settings && _settings->floatingPoint) go->SetPosition(_settings->floatingPoint->Position());
    SceneObject* renderer = rootView ? rootView->Find("Renderer") : nullptr;
    _renderer = renderer ? renderer->GetComponent<SpriteRenderer>() : nullptr;
    for (Renderer* part : go->GetComponentsInChildren<Renderer>(true))
        part->SetSortingLayer(SortingLayer::Flyers);
    SetStartDirection();
}

void PathfinderSkillViewEffect::OnSelect() {
    if (_party && character && static_cast<ICharacter*>(_party->CurrentHero()) == &character->Model()) Show();
    else Hide();
}

// The lock test makes repeated selections of the same hero harmless: a drone already shown is not
// created twice.
void PathfinderSkillViewEffect::Show() {
    if (!_lock) return;
    CreateRobot();
    _lock = false;
}

void PathfinderSkillViewEffect::Hide() {
    if (_lock) return;
    DestroyEffects();
    // The beam is dropped at once, not faded, because OnTick does nothing while locked and could
    // not see the fade through. The target and the fade flag are cleared for the same reason, so
    // the next Show starts without a tie.
    if (_laserTag) std::exchange(_laserTag, nullptr)->Drop();
    _tagIsHiding = false;
    _currentTarget = nullptr;
    Disappear();
    _lock = true;
}

void PathfinderSkillViewEffect::Tick() {
    if (_lock || !go || !_settings || !_settings->floatingPoint) return;
    Vector3 velocity{};
    go->SetPosition(SmoothDamp(go->Position(), _settings->floatingPoint->Position(), velocity,
                               _settings->smoothTime, _settings->maxSpeed, Time::DeltaTime()));
    if (_currentTarget) {
        // The drone has already been moved above; only its rotation stays as it was until OnTick
        // lets go of the dead target.
        if (_currentTarget->Model().IsDead() || !_currentTarget->View()) return;
        // A fixed value keeps the facing independent of the drift while the renderer's rotation
        // does the aiming.
        SetDirection(100);
        if (_renderer)
            _renderer->GetSceneObject().SetRotation(
                VectorExtensions::ToAngle(_currentTarget->View()->GetTargetPosition() - go->Position()));
    } else if (glm::length(velocity) > 0.1f) {
        if (_renderer) _renderer->GetSceneObject().SetLocalRotation(0);
        SetDirection(velocity.x);
    }
}

// Needs a beam; the callers test for it. Fading from the current alpha avoids a jump when the beam
// is still fading in: one caught at 0.4 goes on from 0.4 to 0.
void PathfinderSkillViewEffect::FadeBeamOut() {
    _laserTag->AutoDestroyAtMax = true;
    _laserTag->ChangeAlpha(_laserTag->CurrentAlpha, 0, 0.5f);
    _tagIsHiding = true;
}

void PathfinderSkillViewEffect::OnTick() {
    if (_lock || !go || !_worldLevelData) return;
    // A new target has to wait until the old beam is gone; then the state is cleared and the same
    // call goes on to search.
    if (_tagIsHiding) {
        if (_laserTag && _laserTag->Alive()) return;
        _currentTarget = nullptr;
        _laserTag = nullptr;
        _tagIsHiding = false;
    }
    if (_currentTarget && _currentTarget->Model().IsDead() && _laserTag) {
        FadeBeamOut();
        return;
    }
    // Enemies behind ground stay eligible but count as 5 farther: a hidden one at 4 ranks as 9,
    // behind a visible one at 8.
    _targets = SkillTargets::Find(*_worldLevelData, go->Position(), 5);
    CharacterView* nearest = _targets.empty() ? nullptr : _targets.front().character.Get();
    // The tie breaks as soon as another enemy becomes nearest, even if the old target is still
    // alive and in range, and its effects end with it.
    if ((!nearest || nearest != _currentTarget.Get()) && _laserTag) {
        FadeBeamOut();
        DestroyEffects();
        return;
    }
    // A live target already has the magic on it, so the item is used once per tie and not on each
    // timer call.
    if (_currentTarget && !_currentTarget->Model().IsDead()) return;
    if (!nearest || nearest->Model().IsDead()) return;

    _currentTarget = nearest;
    // The view can be dereferenced because the search leaves out enemies without one.
    SceneObject* targetPoint = nearest->View()->TargetPoint;
    if (targetPoint && _renderer) {
        _laserTag = New<LaserTag>(_renderer->GetSceneObject(), *targetPoint, LaserTag::PathfinderLine);
        _laserTag->AutoDestroyAtMax = false;
        _laserTag->ChangeAlpha(0, 1, 0.5f);
    }
    Hero* hero = _party ? _party->CurrentHero() : nullptr;
    EquipItem* magic = hero ? EquipmentUtil::FindMagic(*hero) : nullptr;
    if (!magic) return;
    // The returned effects are kept so that they can be ended when the tie breaks, instead of
    // running on.
    if (const AppliedEffects applied = magic->Use(EffectGroupType::Target, nearest->Model(), nullptr, true))
        _currentEffects.insert(_currentEffects.end(), applied->begin(), applied->end());
}

void PathfinderSkillViewEffect::DestroyEffects() {
    // The list is emptied before the loop, so a nested call finds nothing left to destroy. Effects
    // that have already ended by themselves are skipped.
    for (const Ref<Effect>& effect : std::exchange(_currentEffects, {})) {
        if (!effect->IsDestroyed()) effect->Destroy();
    }
}

void PathfinderSkillViewEffect::OnDrop() {
    DestroyEffects();
    if (_laserTag) std::exchange(_laserTag, nullptr)->Drop();
    FloatingViewBase::OnDrop();
}

} // namespace Saltwake::World
