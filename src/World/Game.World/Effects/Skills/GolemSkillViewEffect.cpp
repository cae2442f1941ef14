/*
 * Applies the hero's magic item to nearby enemies on a repeating timer, and separately keeps the
 * aura's particles in step with who is in play. Both paths compare the level's current hero with
 * the effect's own character: the timer path then does nothing, and the update path stops the
 * flames. The aura object belongs to the character's view and is only borrowed, so it is switched
 * on at the start and disabled at the end, not created and destroyed.
 */
#include "World/Game.World/Effects/Skills/GolemSkillViewEffect.h"

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

// The aura is optional: without a VfxRoot or a FireAura child the magic still works and OnUpdate
// returns early. A hero without a magic item is the reverse case, with flames but no hits.
GolemSkillViewEffect::GolemSkillViewEffect(CharacterView& character,
                                           const MarkerEffectDescription& effectDescription)
    : _worldLevelData(Locator::Resolve<WorldLevelData>()), _character(&character),
      _item(EquipmentUtil::FindMagic(character.Model())),
      _range(ViewBag::Get<EffectViewDescription>(effectDescription).Range) {
    if (SceneObject* vfx = character.View()->VfxRoot) {
        if (SceneObject* aura = vfx->Find("FireAura")) {
            aura->SetActive(true);
            _fireAura = &aura->GetOrAddComponent<ControlParticleSystemComponent>();
        }
    }
    TimerUtil::Create(Loops::Timer, 0.3f, {this, &GolemSkillViewEffect::OnCheck}, /*once=*/false, false)
        ->Bind(this);
    character.SendMessage(GolemAuraCreate);
    // Hits enemies already in range at once instead of leaving them to the timer.
    Apply();
    LoopOn(Loops::Update, {this, &GolemSkillViewEffect::OnUpdate});
}

void GolemSkillViewEffect::OnCheck() {
    Apply();
}

void GolemSkillViewEffect::Apply() {
    if (!_worldLevelData || !_character || !_item || _worldLevelData->Hero() != _character.Get()) return;
    const Vector3 hero = _character->View()->Position();
    // A local list of references keeps the loop valid if using the item kills an enemy and changes
    // the level's own collection. An enemy that dies during the loop is then skipped by the IsDead
    // test.
    std::vector<Ref<CharacterView>> living = _worldLevelData->SortLivingEnemies().Values();
    for (const Ref<CharacterView>& enemy : living) {
        if (!enemy->View() || enemy->Model().IsDead()) continue;
        // The distance runs between the characters' positions, not their target points, and the
        // limit is exclusive: with a range of 3, an enemy at 2.9 is hit and one at 3 is not.
        if (glm::length(enemy->View()->Position() - hero) < _range)
            _item->Use(EffectGroupType::Target, enemy->Model(), nullptr, /*ignoreMana=*/true);
    }
}

void GolemSkillViewEffect::OnUpdate() {
    if (!_fireAura || !_worldLevelData) return;
    const ParticleEmitter* particles = _fireAura->ParticleSystem();
    if (_worldLevelData->Hero() == _character.Get()) {
        // Started only when stopped, so a burning aura is not restarted on every frame.
        if (!particles || particles->IsStopped()) _fireAura->StartParticleSystem();
    } else if (particles && particles->IsPlaying()) {
        // A hero out of play keeps its effects' holder at the side of the one in play: the aura, which burns
        // nobody then, must not flame about that other hero.
        _fireAura->StopParticleSystem();
    }
}

// The character and the aura are weak references and may be gone before the effect, so both are
// tested. The aura is stopped first and disabled only after a delay, so it is not cut off at once.
void GolemSkillViewEffect::OnDrop() {
    if (_character) _character->SendMessage(GolemAuraDestroy);
    if (_fireAura) {
        _fireAura->StopParticleSystem();
        _fireAura->DisableAfter(2);
    }
    LoopOffAll();
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::World
