#include "World/Game.World/Characters/Player/FsmStates/SkillState.h"

#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"

namespace Saltwake::World {
namespace {

SkillBehaviourType ReadType(const RawNode& settings) {
    const std::string type = settings.GetString("type");
    return type.empty() ? SkillBehaviourType::Emitter
                        : ParseEnum<SkillBehaviourType>(type, NameMatch::IgnoreCase);
}

std::optional<Color> ReadColor(const RawNode& settings) {
    if (!settings.HasKey("gColor")) return std::nullopt;
    const std::vector<int> rgba = settings.GetIntArray("gColor");
    const auto at = [&](size_t i, int fallback) { return i < rgba.size() ? rgba[i] : fallback; };
    return Color::FromBytes(at(0, 0), at(1, 0), at(2, 0), at(3, 255));
}

} // namespace

SkillState::SkillState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings), _type(ReadType(settings)),
      _full(settings.GetBool("full")), _toColor(ReadColor(settings)), _gTime(settings.GetFloat("gTime")),
      _gPower(settings.GetInt("gPower")) {}

void SkillState::TryToEnableState() {
    const EquipItem* skill = EquipmentUtil::FindMagic(Controller().GetHero());
    SetEnabled(EnabledByDefault && skill && skill->IsReady());
}

void SkillState::EnterState(Object* argument) {
    if (_gTime > 0) View().SetGaussianStroke(_toColor.value_or(Color{}), _gPower, _gTime);
    SendMessage(CreateSkillEffect);
    HeroController& controller = Controller();
    controller.IsAttacking = true;
    controller.StopUpdateDirectionFlag = true;
    SetVal(AnimationHash::SkillStart, true);
    _skillStart = true;
    _skillBehaviour = SkillBehaviourFactory::Create(_type, *controller.Character, Settings());
    controller.Character->Message.Add({this, &SkillState::OnHit});
    HeroControllerFsmState::EnterState(argument);
}

void SkillState::ExitState() {
    if (_gTime > 0) View().ResetGaussianStroke(_gTime);
    SendMessage(DestroySkillEffect);
    HeroController& controller = Controller();
    controller.IsAttacking = false;
    controller.StopUpdateDirectionFlag = false;
    _skillStart = _skillLoop = _skillEnd = false;
    SetVal(AnimationHash::SkillStart, false);
    SetVal(AnimationHash::SkillLoop, false);
    SetVal(AnimationHash::SkillEnd, false);
    controller.Character->Message.Remove({this, &SkillState::OnHit});
    if (_skillBehaviour) std::exchange(_skillBehaviour, nullptr)->Drop();
    HeroControllerFsmState::ExitState();
}

void SkillState::OnTick() {
    HeroController& controller = Controller();
    if (_skillBehaviour->CheckDistanceToFloor && controller.DistanceToFloor >= 1 &&
        EnterJump(JumpState::PerformSmallJump)) {
        if (controller.Velocity != Vector2(0, 0))
            controller.Velocity = Math::Normalized(controller.Velocity) * controller.MaxHorizontalSpeed;
        return;
    }
    if (_skillStart && !GetVal(AnimationHash::SkillStart)) {
        if (!_full) {
            _skillBehaviour->Start();
            Exit();
            return;
        }
        _skillStart = false;
        _skillLoop = true;
        SetVal(AnimationHash::SkillLoop, true);
        _skillBehaviour->Start();
    }
    if (_skillLoop) {
        _skillBehaviour->Tick();
        if (!IsCurrent()) return;
        if (_skillBehaviour->IsFinished) {
            SetVal(AnimationHash::SkillStart, false);
            SetVal(AnimationHash::SkillLoop, false);
            SetVal(AnimationHash::SkillEnd, true);
            _skillLoop = false;
            _skillEnd = true;
        }
    }
    if (_skillEnd && !GetVal(AnimationHash::SkillEnd)) {
        _skillEnd = false;
        Exit();
    }
}

void SkillState::PerformMovement() {
    if (!Controller().IsOnGround) Steer(Controller().MaxHorizontalSpeed);
}

void SkillState::Exit() {
    const HeroController& controller = Controller();
    if (!controller.IsOnGround) EnterJump(JumpState::PerformFall);
    else if (controller.PointsDown()) EnterCrouched();
    else EnterRunOrIdle();
}

void SkillState::OnHit(CharacterView&, std::string_view eventName, int, Object* animationParams) {
    const auto* params = As<Box<AnimationParams>>(animationParams);
    if (!params || !_skillBehaviour) return;
    _skillBehaviour->EventName = std::string(eventName);
    _skillBehaviour->AnimationParams = params->value;
    _skillBehaviour->IsStarted = false;
    _skillBehaviour->Start();
}

} // namespace Saltwake::World
