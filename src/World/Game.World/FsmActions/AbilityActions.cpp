/*
 * Ability steps for a character's state machine: summoning, blocking with a shield, waiting out a
 * stun, supporting allies, switching hit colliders and dying. An action looks up its actors in
 * OnEnter before touching the character, and either calls Finish there or goes on in OnTick until
 * its condition is met. Summoning keeps its enemies, points and last summon time between entries,
 * while blocking has to undo in OnFinish what it set up on entering.
 */
#include "World/Game.World/FsmActions/AbilityActions.h"

#include "Base/UnsavedRandom.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

// One counter for all summon actions, so enemies called by different summoners also get successive
// sorting orders.
ApplicationStatic<int> globalOrdering;

// Empty pieces are left out: "a;;b;" gives "a" and "b". OnEnter relies on this when it takes an
// empty list to mean that there is nothing to summon.
std::vector<std::string> SplitPaths(const std::string& text) {
    std::vector<std::string> paths;
    for (const std::string& part : Strings::Split(text, ';')) {
        if (!part.empty()) paths.emplace_back(part);
    }
    return paths;
}

} // namespace

FsmSummonAction::FsmSummonAction(const RawNode& node)
    : FsmCharacterAction(node), _animationHash(Strings::StableHash(node.GetString("a"))),
      _paths(SplitPaths(node.GetString("p"))), _count(node.GetInt("c")), _cooldown(node.GetFloat("t")) {}

int& FsmSummonAction::GlobalOrdering() {
    return *globalOrdering;
}

void FsmSummonAction::OnEnter() {
    // The cooldown runs from the last enemy summoned, not from the last entry. With a cooldown of
    // 5 and a summon at 12, an entry at 16 finishes at once and one at 17 goes on.
    if (Time::Now() - _ts < _cooldown) {
        Finish();
        return;
    }
    FindActors();
    // The points are searched for on the first entry that gets this far, and numbers without an
    // object are skipped.
    if (!std::exchange(_pointsFound, true)) {
        for (int i = 0; i < MostSummonPoints; ++i) {
            if (SceneObject* point = View().RootView->Find(Strings::Fill(SummonPointFormat, i)))
                _summonPoints.emplace_back(point);
        }
    }
    // Must come before the count below, or dead enemies would go on taking up places.
    ForgetDead();
    if (static_cast<int>(_summons.size()) >= _count || _paths.empty()) {
        Finish();
        return;
    }
    ResetBools();
    SetBool(_animationHash, true);
}

void FsmSummonAction::ForgetDead() {
    // Walking backwards keeps the indices still to be visited valid after an erase.
    for (size_t i = _summons.size(); i-- > 0;) {
        // A reference of its own keeps the enemy alive while the level, the model and the list let
        // go of it in turn.
        const Ref<Enemy> summoned = _summons[i];
        if (!summoned->IsDead()) continue;
        Level().Enemies.Remove(summoned);
        summoned->Destroy();
        _summons.erase(_summons.begin() + static_cast<ptrdiff_t>(i));
    }
}

void FsmSummonAction::OnTick() {
    // The flag set in OnEnter is the signal: the action waits while it is true and summons on the
    // first tick that finds it cleared.
    if (!HasCharacter() || GetBool(_animationHash)) return;
    Summon();
    Finish();
}

void FsmSummonAction::Summon() {
    // A copy, so that points used up in this round are available again in the next.
    std::vector<Weak<SceneObject>> points = _summonPoints;
    // Fills up to the limit: with a count of 3 and one enemy still alive, two are summoned.
    const int missing = _count - static_cast<int>(_summons.size());
    for (int i = 0; i < missing; ++i) SummonOne(points);
}

void FsmSummonAction::SummonOne(std::vector<Weak<SceneObject>>& points) {
    // Needs at least one path, which OnEnter has made sure of.
    const std::string& path =
        _paths[static_cast<size_t>(UnsavedRandom::Range(0, static_cast<int>(_paths.size())))];
    auto& instances = PathUtil::GetModel<EnemyInstanceCollection>(*GlobalState::Context(), path);
    Enemy& enemy = instances.AddChild();
    // Marked before the view is created, so the factory already receives a summoned enemy.
    enemy.SetSummon(true);
    _summons.emplace_back(&enemy);

    std::erase_if(points, [](const Weak<SceneObject>& point) { return !point; });
    // Used when no point is left: with two points and three missing enemies, the third appears
    // here, 1.5 above the summoner's target position.
    Vector3 place = TargetPosition() + Vector3(0, 1.5f, 0);
    if (!points.empty()) {
        const auto drawn = static_cast<size_t>(UnsavedRandom::Range(0, static_cast<int>(points.size())));
        place = points[drawn]->Position();
        points.erase(points.begin() + static_cast<ptrdiff_t>(drawn));
    }

    int& ordering = GlobalOrdering();
    const Ref<CharacterView> summoned = CharacterFactory::CreateEnemy(enemy, place, ordering);
    // The reference advances the shared counter by the range that the new view takes up: from 100
    // with a limit of 30, the next enemy starts at 130. Past the largest order it begins again at
    // 0.
    ordering += summoned->View()->SortingOrderLimit;
    if (ordering > LargestOrder) ordering = 0;

    Level().Enemies.Add(&enemy, summoned);
    // It comes in dissolved, and its own graph brings it into sight.
    for (auto* driver :
         summoned->View()->RootView->GetComponentsInChildren<CharacterLitMaterialComponent>(true)) {
        driver->Fade = 0;
        driver->ApplyRuntime();
    }
    // Activated only after the fade is applied, so that it is not shown at full visibility first.
    summoned->SetActive(true);
    _ts = Time::Now();
}

void FsmShieldBlockAction::OnEnter() {
    FindActors();
    _elapsedTime = 0;
    View().EnableHitColliderGroup(HitColliderGroupIdx::Shield);
    ICharacter& model = Character().Model();
    // Takes what follows the first dot: "group.block" gives "block". Without a dot, `npos + 1`
    // wraps to 0 and the whole path is the key.
    const std::string key(EffectPath.substr(EffectPath.find('.') + 1));
    Effect& effect =
        model.GetContext().GetChild<EffectCollection>(BlEntityId::Effects).Create(key, &model, &model);
    // Keeps the description and not the effect, since OnFinish searches the calculators by it.
    _immunity = &effect.Description();
    effect.Apply();
}

void FsmShieldBlockAction::OnTick() {
    _elapsedTime += LTime::DeltaTime();
    if (_elapsedTime <= _time) return;
    // Once the time is up, each failed draw takes back 0.1, so the next draw comes about that much
    // later and not on every tick. With a time of 2, a miss at 2.05 returns to 1.95.
    if (_chance > UnsavedRandom::Value()) Finish();
    else _elapsedTime -= 0.1f;
}

void FsmShieldBlockAction::OnFinish() {
    _elapsedTime = 0;
    if (!HasCharacter()) return;
    View().DisableHitColliderGroup(HitColliderGroupIdx::Shield);
    if (!_immunity) return;
    // Removes whatever is found under the shield's description, passing over effects that are
    // already destroyed.
    for (Effect* effect : Character().Model().EffectCalculators().Find(*_immunity)) {
        if (!effect->IsDestroyed()) effect->Destroy();
    }
}

void FsmWaitStunAction::OnEnter() {
    FindActors();
    if (!IsStunned()) Finish();
}

void FsmWaitStunAction::OnTick() {
    // The character is tested first because IsStunned dereferences it; losing the character ends
    // the wait.
    if (!HasCharacter() || !IsStunned()) Finish();
}

bool FsmWaitStunAction::IsStunned() const {
    return Character().Model().EffectCalculators().Calculate(StunCalculatorResult()).Stun;
}

void FsmTotemSupportAction::OnTick() {
    if (!HasCharacter()) return;
    constexpr uint32_t EnemyMask = LayerUtil::GetLayerMask(GameLayers::Enemy);
    std::vector<Collider*> found = Physics::OverlapCircle(TargetPosition(), _radius, EnemyMask);
    // The cap counts colliders before the checks below, so fewer than 16 characters may be served.
    if (found.size() > 16) found.resize(16);
    const FsmWorldLinks& links = FsmWorldLinks::Instance();
    const std::vector<std::string> emitters =
        links.EmitterNames ? links.EmitterNames(Character()) : std::vector<std::string>();
    for (const Collider* collider : found) {
        const auto* pointer = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
        const Ref<CharacterView> other = pointer ? pointer->Pointer.Get() : nullptr;
        // Passes over colliders without a view pointer, the totem itself, the dead, and characters
        // that have no mapping to aim at.
        if (!other || other == &Character() || other->Model().IsDead() || !other->View()) continue;
        for (const std::string& emitter : emitters) {
            // An emitter whose position is not found fires from the totem's own target position.
            const Vector3 from = links.FindEmitterPosition(Character(), emitter).value_or(TargetPosition());
            const float angle = VectorExtensions::ToAngle(TargetPositionOf(*other) - from);
            links.TryEmit(Character(), emitter, angle, other.Get());
        }
    }
    Finish();
}

void FsmEnableHitColliderGroupAction::OnEnter() {
    FindActors();
    // The two directions differ in reach: enabling turns on the common group alone, while
    // disabling turns off all groups, the shield's included.
    if (_enable) View().EnableHitColliderGroup(HitColliderGroupIdx::Common);
    else View().DisableAllHitCollidersGroup();
    Finish();
}

void FsmSuicideAction::OnEnter() {
    FindActors();
    Character().Model().Kill(/*selfKill=*/true);
    Finish();
}

} // namespace Saltwake::World
