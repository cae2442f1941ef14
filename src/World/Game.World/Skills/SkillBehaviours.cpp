/*
 * Runs what a hero's skill does in play, in four variants behind one base. The factory picks the
 * variant; Start then calls OnStart, and Tick passes frames on to OnTick until the variant sets
 * IsFinished. Only the charge works frame by frame itself: the emitter and the self effect act at
 * once on start, and the assassin's skill hands its trail to a component on a separate scene
 * object. Effects go through the hero's magic item.
 */
#include "World/Game.World/Skills/SkillBehaviours.h"

#include "Base/Errors.h"
#include "Base/Lists.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Skills/AssassinSkillBehaviourComponent.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

// Packs the direction for the view inside the model's extra data, keyed by
// EffectViewExtraData::Hash, so that it can travel with the effect through EquipItem::Use.
Ref<EffectExtraData> Push(Vector2 direction) {
    const auto view = New<EffectViewExtraData>();
    view->Direction = direction;
    const auto data = New<EffectExtraData>();
    data->SetExtraValue(EffectViewExtraData::Hash, view);
    return data;
}

} // namespace

SkillBehaviourBase::SkillBehaviourBase(CharacterView& character, const RawNode& settings)
    : character(&character), settings(settings) {}

void SkillBehaviourBase::Start() {
    // The flag is set before OnStart runs, so a nested Start does nothing. Clearing it allows
    // another OnStart but leaves IsFinished alone, and a finished behaviour stays without ticks.
    if (std::exchange(IsStarted, true)) return;
    OnStart();
}

void SkillBehaviourBase::Tick() {
    if (IsStarted && !IsFinished) OnTick();
}

HeroController& SkillBehaviourBase::Controller() const {
    return Deref(Cast<HeroController>(character->Controller()));
}

EquipItem& SkillBehaviourBase::Skill() const {
    return Deref(EquipmentUtil::FindMagic(character->Model()));
}

float SkillBehaviourBase::FacingX() const {
    return character->View()->GetDirection() == HorizontalDirection::Left ? -1.f : 1.f;
}

EmitterSkillBehaviour::EmitterSkillBehaviour(CharacterView& character, const RawNode& settings)
    : SkillBehaviourBase(character, settings), Shift(settings.GetFloat("shift")) {
    // Applied on construction, before Start. A shift of 6 facing left sets the velocity to {-6,
    // 0}, replacing any vertical speed too.
    if (Controller().IsOnGround && Shift != 0) Controller().Velocity = {FacingX() * Shift, 0};
}

void EmitterSkillBehaviour::OnStart() {
    if (AnimationParams.StrValue.empty()) return;
    const HeroShot shot{.Hero = *character,
                        .EmitterKey = AnimationParams.StrValue,
                        .Index = AnimationParams.IntValue,
                        .Facing = character->View()->GetDirection(),
                        .IsSkill = true};
    // Without an emitter of that name nothing is fired, and the skill costs nothing.
    if (HeroCombatHooks::Instance().Shoot(shot)) Skill().Use(EffectGroupType::Auto, character->Model());
}

ChargeAndEffectSkillBehaviour::ChargeAndEffectSkillBehaviour(CharacterView& character,
                                                             const RawNode& settings)
    : SkillBehaviourBase(character, settings), Range(settings.GetFloat("range")),
      Time(settings.GetFloat("time")), Speed(settings.GetFloat("speed")) {
    CheckDistanceToFloor = true;
}

void ChargeAndEffectSkillBehaviour::OnTick() {
    HeroController& controller = Controller();
    CharacterCommonLogic::MoveX(controller, character->View()->GetDirection(), Speed, 1);
    _eta += Engine::Time::DeltaTime();
    CharacterViewPtr* contact = controller.CheckIsContactedWithEnemy();
    // With a Time of 0.5 and frames of 0.2 seconds the charge ends on the third tick, at 0.6,
    // unless a wall or an enemy ends it sooner. Only contact leads to a blow, even if time runs
    // out in the same frame.
    if (_eta >= Time || controller.HasHorizontalCollision || contact) {
        IsFinished = true;
        controller.Velocity = {0, 0};
        if (contact) Strike(*contact->Pointer);
    }
    character->Model().ChangeMana(-Skill().Description().ManaCost);
}

void ChargeAndEffectSkillBehaviour::Strike(CharacterView& contact) {
    EquipItem& skill = Skill();
    // The touched enemy gets the Target effects, pushed straight along the hero's facing. The loop
    // below gives the Auto effects to the living in range, which can include the touched enemy
    // again.
    skill.Use(EffectGroupType::Target, contact.Model(), Push({FacingX(), 0}).Get(), true);
    const Vector3 heroPosition = character->View()->Position();
    if (const Camera* camera = CameraHelper::Find(CameraHelper::Main)) {
        const Vector3 screen = camera->WorldToScreen(heroPosition);
        RippleEffect::Start(screen.x, screen.y, 30, 0.8f);
    }
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    if (!level) return;
    // A copy, because a death can lead to another search for the living.
    for (const auto& [enemy, view] : Snapshot(level->SortLivingEnemies())) {
        if (!view->View()) continue;
        const Vector3 position = view->View()->Position();
        // Measured from the hero's position: with a Range of 3, an enemy offset by {2, 2} is about
        // 2.83 away and is hit, and its push points along that same offset.
        if (glm::distance(Vector2(position), Vector2(heroPosition)) > Range) continue;
        skill.Use(EffectGroupType::Auto, *enemy, Push(Vector2(position - heroPosition)).Get(), true);
    }
}

void ApplySelfEffectSkillBehaviour::OnStart() {
    Skill().Use(EffectGroupType::Auto, character->Model());
}

AssassinSkillBehaviour::AssassinSkillBehaviour(CharacterView& character, const RawNode& settings)
    : SkillBehaviourBase(character, settings), Speed(settings.GetFloat("speed", 40)),
      Distance(settings.GetFloat("distance", 7)) {}

void AssassinSkillBehaviour::OnStart() {
    EquipItem& skill = Skill();
    const Ref<SurfaceDescription> surface =
        PathUtil::GetDescription<SurfaceDescription>(skill.GetContext(), skill.Description().SurfacePath);
    skill.Use(EffectGroupType::Auto, character->Model());
    // The trail's component spawns only FixedSurfaceView, so a missing or other surface stops
    // here.
    if (!surface || !surface->Fixed) throw ArgumentError("Only fixed surface is supported");
    // The spawner is an object of its own, so the trail does not depend on this behaviour, which
    // may be dropped first; the component destroys it when done.
    const Ref<SceneObject> spawner = SceneObject::Create("spawner");
    spawner->AddComponent<AssassinSkillBehaviourComponent>().Setup(*character, *surface, Speed, Distance);
}

namespace SkillBehaviourFactory {

Ref<SkillBehaviourBase> Create(SkillBehaviourType type, CharacterView& character, const RawNode& settings) {
    switch (type) {
    case SkillBehaviourType::Emitter: return New<EmitterSkillBehaviour>(character, settings);
    case SkillBehaviourType::ChargeAndEffect: return New<ChargeAndEffectSkillBehaviour>(character, settings);
    case SkillBehaviourType::ApplySelfEffect: return New<ApplySelfEffectSkillBehaviour>(character, settings);
    case SkillBehaviourType::Assassin: return New<AssassinSkillBehaviour>(character, settings);
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    throw ArgumentError("SkillBehaviourFactory::Create/Unknown skill");
}

} // namespace SkillBehaviourFactory

} // namespace Saltwake::World
