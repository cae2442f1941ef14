/*
 * Floats damage and heal numbers above characters and recycles the text objects. The manager hears
 * the events of heroes and enemies, finds the character's view, takes a text from `_pool` and
 * starts it. The text then moves and fades itself in its own update loop, and raises Finished at
 * the end. The manager answers by moving it from `_scene` back to `_pool`, so these two lists
 * together hold the texts it has to drop.
 */
#include "World/Game.World/UI/Hud/FlyingTextUI.h"

#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"

namespace Saltwake::World {

const Color FlyingTextUI::HealColor = Color::FromBytes(93, 255, 0);
const Color FlyingTextUI::EnemyDamageColor = Color::FromBytes(255, 245, 200);
const Color FlyingTextUI::EnemyCriticalColor = Color::FromBytes(255, 212, 0);
const Color FlyingTextUI::HeroDamageColor = Color::FromBytes(155, 35, 25);

namespace {

constexpr float Speed = 3;
constexpr float CriticalScale = 1.5f;

} // namespace

// A number.

void FlyingTextUI::Create() {
    GUIBehaviour::Create();
    CreateElementsMap("_");
    _text = GetElementComponent<Text>("_Text");
    // A new text waits hidden in the pool until Start shows it.
    GetSceneObject().SetActive(false);
    // The camera may not be found yet; Start looks again if this came back empty.
    _camera = CameraHelper::Find(CameraHelper::Main);
    GEvent::Attach(SequenceSceneDisabler::DisableEvent, {this, &FlyingTextUI::OnSequenceDisable}, this);
    LoopOn(Loops::Update, {this, &FlyingTextUI::OnUpdate});
}

void FlyingTextUI::OnUnInitialize() {
    Finished.Clear();
    GUIBehaviour::OnUnInitialize();
}

void FlyingTextUI::OnSequenceDisable() {
    // It flies on unseen, and goes back to the pool at its usual end.
    if (GetSceneObject().IsActive()) GetSceneObject().SetActive(false);
}

void FlyingTextUI::Start(Vector3 worldPosition, Factions faction, const DamageData& damageData,
                         int healAmount) {
    _pos = worldPosition;
    // Leans up to 0.5 sideways for each 1 upwards. Normalizing keeps the speed equal for every
    // lean: (0.5, 1) becomes about (0.45, 0.89).
    _dir = Math::Normalized(Vector3(UnsavedRandom::Range(-0.5f, 0.5f), 1, 0));
    _speed = Speed;
    _time = UnsavedRandom::Range(0.4f, 0.8f);
    // Despite its name this counts up, from 0 to `_time`. A reused text still holds the value of
    // its last flight, hence the reset.
    _eta = 0;
    // A heal amount of 1 or more wins, and the damage data is then ignored.
    if (healAmount >= 1) SetHealText(healAmount);
    else SetDamageText(faction, damageData);
    if (!_camera) _camera = CameraHelper::Find(CameraHelper::Main);
    // Placed before it is shown, so a reused text does not appear where its last flight ended.
    Place();
    GetSceneObject().SetActive(true);
    // Restarts the update loop that OnUpdate paused at the end of the previous flight.
    Play();
}

void FlyingTextUI::SetHealText(int amount) {
    _text->SetText(std::to_string(amount));
    // Starts transparent, because ProcessAlpha fades it in from 0.
    _text->SetColor(HealColor.WithAlpha(0));
    // The scale is set back because the text may last have shown a critical hit at 1.5.
    GetSceneObject().SetLocalScale({1, 1, 1});
}

void FlyingTextUI::SetDamageText(Factions faction, const DamageData& damageData) {
    _text->SetText(std::to_string(damageData.amount));
    const bool enemy = faction == Factions::Enemy;
    Color color = enemy ? EnemyDamageColor : HeroDamageColor;
    if (!damageData.isCritical) {
        GetSceneObject().SetLocalScale({1, 1, 1});
    } else {
        // A critical hit shakes the camera whichever side takes it, but only one on an enemy gets
        // a colour of its own.
        CameraShake::Start(4, 1, 0.2f, "6D Shake");
        GetSceneObject().SetLocalScale({CriticalScale, CriticalScale, CriticalScale});
        if (enemy) color = EnemyCriticalColor;
    }
    _text->SetColor(color.WithAlpha(0));
}

// `k` is the elapsed share of the flight, from 0 to 1. The first quarter fades in, the last fades
// out, and the middle is opaque: 0.125 gives 0.5, and 0.9 gives 0.4.
void FlyingTextUI::ProcessAlpha(float k) {
    float alpha = 1;
    if (k < 0.25f) alpha = 4 * k;
    else if (k > 0.75f) alpha = 1 - 4 * (k - 0.75f);
    _text->SetColor(_text->GetColor().WithAlpha(alpha));
}

void FlyingTextUI::Place() {
    if (_camera) SetPosition(_pos, *_camera);
}

void FlyingTextUI::OnUpdate() {
    const float dt = LTime::DeltaTime();
    _eta += dt;
    if (_eta < _time) {
        ProcessAlpha(_eta / _time);
        // The position is kept in world space and placed through the camera every frame, so the
        // number stays with its spot in the level when the camera moves.
        _pos += _dir * (dt * _speed);
        Place();
        return;
    }
    _text->SetColor(_text->GetColor().WithAlpha(0));
    // Paused and hidden before Finished is raised, because the handler puts the text back in the
    // pool, ready for another Start.
    Pause();
    GetSceneObject().SetActive(false);
    Finished(*this);
}

// The manager.

FlyingTextManager::FlyingTextManager(IContext& context, WorldLevelData& worldLevelData)
    : _worldLevelData(&worldLevelData) {
    auto& heroes = context.GetChild<HeroCollection>(BlEntityId::Heroes);
    auto& enemies = context.GetChild<EnemyCollection>(BlEntityId::Enemies);
    BLFrameworkExtensions::Bind(
        heroes.Attach(heroes.Categories().Damaged, this, &FlyingTextManager::OnDamaged), this);
    BLFrameworkExtensions::Bind(
        heroes.Attach(heroes.Categories().HealthChanged, this, &FlyingTextManager::OnHealthChanged), this);
    BLFrameworkExtensions::Bind(
        enemies.Attach(enemies.Categories().Damaged, this, &FlyingTextManager::OnDamaged), this);
    BLFrameworkExtensions::Bind(
        enemies.Attach(enemies.Categories().HealthChanged, this, &FlyingTextManager::OnHealthChanged), this);
    // Fills the pool ahead of the first hit. It is no upper limit: StartText makes another text
    // when the pool is empty, and that one joins the pool after its flight.
    for (int i = 0; i < PoolSize; ++i) _pool.push_back(NewText());
}

Ref<FlyingTextUI> FlyingTextManager::NewText() const {
    const Ref<FlyingTextUI> text =
        New<FlyingTextUI>(CanvasHelper::Get(WorldSection::FlyingDamageCanvas).GetSceneObject());
    text->Create();
    return text;
}

void FlyingTextManager::OnDamaged(const BL::CoreParams& params, const CharacterHandlerArgs& args) {
    StartText(params.ModelPath.GetSelf<ICharacter>(), args.DamageData, 0);
}

void FlyingTextManager::OnHealthChanged(const BL::CoreParams& params, const CharacterHandlerArgs& args) {
    // Losses give a negative gain and are left to OnDamaged. A rise from 80 to 95 shows 15; a gain
    // that truncates to 0 shows nothing.
    const int gain = Numbers::Truncate(args.NewHealth - args.OldHealth);
    if (gain >= 1) StartText(params.ModelPath.GetSelf<ICharacter>(), {}, gain);
}

void FlyingTextManager::StartText(ICharacter& character, const DamageData& damageData, int healAmount) {
    const CharacterView* view = _worldLevelData->FindCharacterView(character);
    // Checked before the pool is touched, so an early return cannot lose a text.
    if (!view || !view->IsActive() || !view->View()) return;
    Ref<FlyingTextUI> text;
    if (_pool.empty()) {
        text = NewText();
    } else {
        text = _pool.front();
        _pool.pop_front();
    }
    const Vector3 target = view->View()->GetTargetPosition();
    // Starts as far beyond the target point as that point is from the view's position: with the
    // position at height 0 and the target at 1, the number starts at 2.
    const Vector3 start = target + (target - view->View()->Position());
    text->Start(start, character.GetFaction(), damageData, healAmount);
    // The subscription lasts for one flight; OnFinished removes it before the text returns to the
    // pool.
    text->Finished.Add({this, &FlyingTextManager::OnFinished});
    _scene.push_back(text);
}

void FlyingTextManager::OnFinished(FlyingTextUI& text) {
    text.Finished.Remove({this, &FlyingTextManager::OnFinished});
    std::erase(_scene, Ref<FlyingTextUI>(&text));
    _pool.push_back(&text);
}

void FlyingTextManager::OnDrop() {
    // Flying texts are not in the pool, so both lists have to be dropped.
    for (const Ref<FlyingTextUI>& text : _pool) text->Drop();
    _pool.clear();
    for (const Ref<FlyingTextUI>& text : _scene) text->Drop();
    _scene.clear();
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
