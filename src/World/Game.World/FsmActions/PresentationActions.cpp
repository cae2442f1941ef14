/*
 * Runs the visible side of character graphs: a boss's attack warning, animator parameters, fading
 * and dissolving materials, and messages to the character view. Each action reads its parameters
 * in its constructor, starts work in OnEnter and ends through Finish, either at once or later from
 * a tick or coroutine. Where a fade may still be running, OnFinish cancels it, so an action cut
 * short leaves none behind. Scene objects kept between calls are weak pointers, since they can
 * vanish meanwhile, and are tested before later use. Per-run fields are reset in OnEnter or
 * OnFinish so that the next run starts afresh.
 */
#include "World/Game.World/FsmActions/PresentationActions.h"

#include "World/Game.World/Effects/ViewEffectsManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/InterpolateFuture.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Dialogs/FsmDialogUtil.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"

namespace Saltwake::World {

namespace {

constexpr uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);

// Blank or unknown text does not fail here but gives None, which OnEnter later rejects with an
// ArgumentError. A bad graph value therefore shows up when the state is entered, not when the
// graph is loaded.
HighlightType ParseHighlightType(const std::string& text) {
    if (Strings::Trim(text).empty()) return HighlightType::None;
    return TryParseEnum<HighlightType>(text, NameMatch::Exact).value_or(HighlightType::None);
}

} // namespace

FsmArenaAttackHighlightAction::FsmArenaAttackHighlightAction(const RawNode& node)
    : FsmCharacterAction(node), _width(node.GetFloat("w")), _type(ParseHighlightType(node.GetString("ht"))) {}

void FsmArenaAttackHighlightAction::OnEnter() {
    FindActors();
    SceneObject* holder = View().RootView->Find("AttackHighlight");
    _lineObject = holder;
    _attackLine = holder ? holder->GetComponent<LineRenderer>() : nullptr;
    if (!_attackLine)
        throw KeyNotFoundError(
            "FsmArenaAttackHighlightAction::OnEnter/The character has no \"AttackHighlight\"");
    holder->SetActive(true);
    switch (_type) {
    case HighlightType::Vertical: DrawFloorBand(); break;
    case HighlightType::Attack45: DrawLine45(); break;
    default: throw ArgumentError("FsmArenaAttackHighlightAction::OnEnter/Unknown highlight type");
    }
    _fade = FutureUtil::Coroutine(Fade())->Run();
}

// The ray runs diagonally down, mirrored by the character's facing, and stops at the ground.
// Without a hit the line is cut at 100 units, because the ray itself has no finite end. The inner
// points lie at 20% and 80% of the way: from (0, 10) to (10, 0) they are (2, 8) and (8, 2).
void FsmArenaAttackHighlightAction::DrawLine45() const {
    const Vector2 start =
        FsmWorldLinks::Instance().FindEmitterPosition(Character(), SlotKey).value_or(TargetPosition());
    const bool right = View().GetDirection() == HorizontalDirection::Right;
    const Vector2 direction = Math::Rotated({0, -1}, right ? 45.f : -45.f);
    const auto hit = Physics::Raycast(start, direction, Math::Infinity, GroundMask);
    const Vector2 end = hit ? hit->Point : start + direction * 100.f;
    _attackLine->SetWidths(_width, _width);
    _attackLine->Points() = {start, start + 0.2f * (end - start), start + 0.8f * (end - start), end};
}

void FsmArenaAttackHighlightAction::DrawFloorBand() const {
    const Vector2 aim = TargetPosition();
    const auto first = [&](Vector2 direction, float fallback) {
        const auto hit = Physics::Raycast(aim, direction, Math::Infinity, GroundMask);
        return hit ? hit->Point : aim + direction * fallback;
    };
    const float left = first({-1, 0}, 20).x;
    const float right = first({1, 0}, 20).x;
    const float floor = first({0, -1}, 20).y - 0.2f;
    const float top = floor + 1;
    const float middle = (left + right) / 2;
    _attackLine->SetWidths(right - left, right - left);
    _attackLine->Points() = {{middle, top}, {middle, top - 0.8f}, {middle, floor}, {middle, floor}};
}

// The tween in Fade calls this repeatedly, so a line destroyed meanwhile or a material without the
// colour property is passed over quietly. Only alpha changes; the colour's other channels are
// kept.
void FsmArenaAttackHighlightAction::SetAlpha(float alpha) const {
    if (!_attackLine) return;
    Material& material = _attackLine->OwnMaterial();
    if (!material.Has(ColorProperty)) return;
    Color color = material.GetColor(ColorProperty);
    color.a = alpha;
    material.SetColor(ColorProperty, color);
}

// Alpha rises for 0.25 s, holds for 0.5 s and falls for 0.25 s, one second in all.
Routine FsmArenaAttackHighlightAction::Fade() {
    const InterpolateAction<float> apply = [this](float from, float to, float t) {
        SetAlpha(from + (to - from) * t);
    };
    co_yield New<InterpolateFuture<float>>(0.f, 1.f, 0.25f, apply)->Run();
    co_yield FutureUtil::Wait(0.5f)->Run();
    co_yield New<InterpolateFuture<float>>(1.f, 0.f, 0.25f, apply)->Run();
    // Cleared before Finish so that OnFinish finds no fade to cancel: this coroutine is itself
    // still running at that point.
    _fade = nullptr;
    Finish();
}

void FsmArenaAttackHighlightAction::OnFinish() {
    if (const Ref<IFuture> fade = std::exchange(_fade, nullptr); fade && !fade->HasEnded()) fade->Cancel();
    if (_lineObject) _lineObject->SetActive(false);
}

FsmSetAnimatorBoolAction::FsmSetAnimatorBoolAction(const RawNode& node)
    : FsmCharacterAction(node), _name(node.GetString("n")), _hash(Strings::StableHash(_name)),
      _value(node.GetBool("v")), _wait(node.GetBool("w")), _clear(node.GetBool("c")) {}

void FsmSetAnimatorBoolAction::OnEnter() {
    // With a bound view pointer the animator comes from the character; otherwise it is looked for
    // beneath the object itself, so the action also works on objects that are not characters.
    SceneObject& self = SelfObject();
    const auto* pointer = self.GetComponent<CharacterViewPtr>();
    if (pointer && pointer->Pointer) {
        FindActors();
        _animator = &GetAnimator();
    } else {
        _animator = self.GetComponentInChildren<Animator>(true);
    }
    if (_name.empty()) throw ArgumentError("FsmSetAnimatorBoolAction::OnEnter/_name is empty");
    if (!_animator) throw KeyNotFoundError("FsmSetAnimatorBoolAction::OnEnter/There is no animator");

    if (_clear) ClearAnimatorBools(*_animator);
    // Setting a bool that was also the last one named may cause no transition, as the animator can
    // still be in that state. A state that does not loop is therefore restarted by hand, while a
    // looping one is left to run on. The key is checked first because the first bool of a graph
    // finds nothing stored.
    if (_value && GetFsm().ContainsKey(LastAnimationBool) &&
        GetFsm().GetObject<Box<std::string>>(LastAnimationBool)->value == _name) {
        const AnimatorStateInfo state = _animator->CurrentState();
        if (!state.IsLooping) {
            _animator->Play(state.NameHash, 0);
            _animator->Advance(0);
        }
    }
    _animator->SetBool(_hash, _value);
    // Stored after the comparison above; stored earlier, each call would look like a repeat of
    // itself.
    RememberLastBool(_name);
    if (!_wait) Finish();
}

// Ends as soon as the bool is off, whoever cleared it, or when the animator is gone. If "v" was
// false, a waiting action ends on its first tick.
void FsmSetAnimatorBoolAction::OnTick() {
    if (!_animator || !_animator->GetBool(_hash)) Finish();
}

// A waiting action owns its bool and switches it off on leaving, even when interrupted. Without
// "w" the bool keeps its value after the action.
void FsmSetAnimatorBoolAction::OnFinish() {
    if (_wait && _animator) _animator->SetBool(_hash, false);
}

FsmSetAnimatorTriggerAction::FsmSetAnimatorTriggerAction(const RawNode& node)
    : FsmCharacterAction(node), _name(node.GetString("n")), _hash(Strings::StableHash(_name)),
      _wait(node.GetBool("w")), _clear(node.GetBool("c")) {}

void FsmSetAnimatorTriggerAction::OnEnter() {
    FindActors();
    if (_clear) ResetBools();
    // An empty name is allowed here, unlike in the bool action: together with "c" it makes a step
    // that just resets the bools.
    if (_name.empty()) {
        Finish();
        return;
    }
    GetAnimator().SetTrigger(_hash);
    if (!_wait) Finish();
}

// The state's name hash is compared with the trigger's, so waiting works only for a state that
// bears the trigger's name.
void FsmSetAnimatorTriggerAction::OnTick() {
    if (!HasCharacter() || GetAnimator().CurrentState().NameHash != _hash) Finish();
}

FsmDissolveAction::FsmDissolveAction(const RawNode& node)
    : FsmCharacterAction(node), _wait(node.GetFloat("w")), _time(node.GetFloat("t")),
      _destroy(node.GetBool("d")) {}

// Two effects run side by side: the alpha fade starts now, the dissolve after "w", and each takes
// "t" seconds. With w = 1 and t = 2 the alpha fade ends at 2 s and the dissolve runs from 1 s to 3
// s, which is when the action finishes. Without any material drivers it finishes at once.
void FsmDissolveAction::OnEnter() {
    _dissolving = false;
    _faded = false;
    _elapsed = 0;
    FindActors();
    View().GaussianStrokeEnable(false);
    SceneObject& body = GetAnimator().GetSceneObject();
    _drivers.clear();
    for (MaterialInstanceComponent* driver : body.GetComponentsInChildren<MaterialInstanceComponent>(true))
        _drivers.emplace_back(driver);
    if (_drivers.empty()) {
        Finish();
        return;
    }
    _alphaFade = New<MaterialInstanceAlphaCompositeFuture>(body, 1.f, 0.f, _time)->Run();
    if (_wait > 0) SetTimer("wait", {this, &FsmDissolveAction::StartDissolve}, _wait, /*once=*/true);
    else StartDissolve();
}

void FsmDissolveAction::StartDissolve() {
    _dissolving = true;
    if (!HasCharacter()) return;
    if (const Ref<ViewEffectsManager>& effects = Character().GetViewEffectsManager()) effects->Drop();
}

void FsmDissolveAction::OnTick() {
    if (!_dissolving) return;
    _elapsed += LTime::DeltaTime();
    // A time of zero or less counts as complete on the first tick, which also avoids the division.
    const float k = _time > 0 ? Math::Clamp01(_elapsed / _time) : 1;
    for (const Weak<MaterialInstanceComponent>& driver : _drivers) {
        // The fade value exists on the lit material component alone; other drivers in the list are
        // skipped here.
        if (auto* lit = driver ? As<CharacterLitMaterialComponent>(driver.Get()) : nullptr) {
            lit->Fade = 1 - k;
            lit->ApplyRuntime();
        }
    }
    if (k >= 1 - 1e-6f) {
        // Must be set before Finish, since OnFinish uses it to tell a completed dissolve from an
        // interrupted one.
        _faded = true;
        Finish();
    }
}

void FsmDissolveAction::OnFinish() {
    if (const Ref<IFuture> fade = std::exchange(_alphaFade, nullptr); fade && !fade->HasEnded())
        fade->Cancel();
    _dissolving = false;
    if (!HasCharacter()) return;
    // Removal with "d" does not depend on the fade having completed. Deactivation does, and also
    // needs a dead model, so a living character stays active after dissolving.
    if (_destroy) Character().Drop();
    else if (std::exchange(_faded, false) && Character().Model().IsDead()) Character().SetActive(false);
}

FsmDissolveEffectAction::FsmDissolveEffectAction(const RawNode& node)
    : FsmCharacterAction(node), _from(node.GetFloat("f")), _to(node.GetFloat("t")),
      _time(node.GetFloat("time")) {}

void FsmDissolveEffectAction::OnEnter() {
    FindActors();
    View().GaussianStrokeEnable(false);
    SceneObject& body = GetAnimator().GetSceneObject();
    _drivers.clear();
    for (CharacterLitMaterialComponent* driver :
         body.GetComponentsInChildren<CharacterLitMaterialComponent>(true))
        _drivers.emplace_back(driver);
    _effectsPanel = View().EffectsPanelRoot;
    // Rising values bring the character back and falling ones hide it, along with its effects
    // panel. Equal values start no alpha fade, but the action still lasts its full time.
    if (_from < _to) {
        _alphaFade = New<MaterialInstanceAlphaCompositeFuture>(body, 0.f, 1.f, _time)->Run();
    } else if (_from > _to) {
        _alphaFade = New<MaterialInstanceAlphaCompositeFuture>(body, 1.f, 0.f, _time)->Run();
        if (_effectsPanel) _effectsPanel->SetActive(false);
    }
    // Puts the starting value on the materials before the first tick, so that no frame shows the
    // old one. Progress 0 cannot finish the action.
    Apply(0);
}

// The value is clamped but the end test uses the raw progress, so a long frame lands exactly on
// "t". From 0 to 1 over 2 s, 0.5 s gives progress 0.25 and a fade of 0.25.
void FsmDissolveEffectAction::Apply(float progress) {
    const float k = Math::Clamp01(progress);
    SetFade(_drivers, _from + k * (_to - _from));
    if (progress >= 1) Finish();
}

void FsmDissolveEffectAction::OnTick() {
    _elapsed += LTime::DeltaTime();
    Apply(_time > 0 ? _elapsed / _time : 1);
}

void FsmDissolveEffectAction::OnFinish() {
    _elapsed = 0;
    if (const Ref<IFuture> fade = std::exchange(_alphaFade, nullptr); fade && !fade->HasEnded())
        fade->Cancel();
    // After hiding, the panel and the stroke stay off; they return only when the character was
    // brought back into view.
    if (_from >= _to) return;
    if (_effectsPanel) _effectsPanel->SetActive(true);
    if (HasCharacter()) View().GaussianStrokeEnable(true);
}

void FsmEffectEventAction::OnEnter() {
    FindActors();
    Character().SendMessage(_message);
    Finish();
}

} // namespace Saltwake::World
