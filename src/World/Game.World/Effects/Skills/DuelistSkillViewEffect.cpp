/*
 * Draws an outline on the character whose power follows the time left of a marker effect. Init
 * reads the duration, colour and power and locks the stroke; OnTick then counts _eta down and
 * redraws. Using the weapon refills _eta and renews the effects gathered from the character's
 * magic item, while Restore refills it when the marker itself is renewed. OnDrop unlocks the
 * stroke and lets it go back.
 */
#include "World/Game.World/Effects/Skills/DuelistSkillViewEffect.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/Kinds/MarkerEffect.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

DuelistSkillViewEffect::DuelistSkillViewEffect(CharacterView& character,
                                               const MarkerEffectDescription& effectDescription)
    : _character(&character), _effectDescription(effectDescription) {
    // Without a weapon nothing is bound, and the outline just runs down unless Restore is called.
    if (EquipItem* weapon = EquipmentUtil::FindWeapon(character.Model()))
        BLFrameworkExtensions::Bind(
            weapon->Attach(weapon->Categories().Used, this, &DuelistSkillViewEffect::OnUse), this);
    Init();
    LoopOn(CustomLoops::Player, {this, &DuelistSkillViewEffect::OnTick});
}

void DuelistSkillViewEffect::Init() {
    ICharacter& model = _character->Model();
    if (const EquipItem* magic = EquipmentUtil::FindMagic(model)) {
        IContext& context = *GlobalState::Context();
        for (const auto& [group, paths] : magic->Description().Effects) {
            for (const std::string& path : paths) {
                const auto description = PathUtil::GetDescription<EffectDescription>(context, path);
                // Collects the effects that are on the character at this moment; OnUse later works
                // from this list.
                for (Effect* effect : model.EffectCalculators().Find(*description))
                    _effects.emplace_back(effect);
            }
        }
    }
    _duration = _eta = static_cast<float>(_effectDescription.DurationMs) / 1000;

    const RawNode& view = ViewBag::Get<EffectViewDescription>(_effectDescription).Node();
    const std::vector<float> color = view.GetFloatArray("color");
    // A colour of fewer than four numbers keeps the default for the rest.
    const auto channel = [&](size_t i, float fallback) {
        // Channels come as 0 to 255, so 51 becomes 0.2. The index check lets a short or missing
        // array fall back instead of being read past its end.
        return i < color.size() ? color[i] / 255 : fallback;
    };
    _color = {channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
    // A view without a power gives 0, which replaces the field's initial 14.
    _gaussianPower = view.GetInt("power", 0);
    if (_character->View()) {
        _character->View()->SetGaussianStroke(_color, _gaussianPower, 0);
        _character->View()->LockGaussianStroke(true);
    }
}

void DuelistSkillViewEffect::Stroke(int power) {
    if (!_character || !_character->View()) return;
    CharacterViewMappingBase& mapping = *_character->View();
    // The stroke stays locked between calls, so each change has to unlock it first and lock it
    // again afterwards.
    mapping.LockGaussianStroke(false);
    mapping.SetGaussianStroke(_color, power, 0);
    mapping.LockGaussianStroke(true);
}

void DuelistSkillViewEffect::Restore() {
    _duration = _eta = static_cast<float>(_effectDescription.DurationMs) / 1000;
    Stroke(_gaussianPower);
}

int DuelistSkillViewEffect::CurrentPower() const {
    // The share of time left scales the power, and 3 is added so that the outline is still visible
    // near the end. With power 14 and 10 seconds, a full timer gives 17, 5 seconds left give 10,
    // and 0 left gives 3. The test on _duration avoids a division by zero.
    return (_duration > 0 ? Numbers::Truncate(_eta / _duration * static_cast<float>(_gaussianPower)) : 0) + 3;
}

void DuelistSkillViewEffect::OnTick() {
    _eta -= LTime::DeltaTime();
    // The ending message goes out once, in the last second; the flag stops it from repeating on
    // every tick until OnUse clears it.
    if (_eta < 1 && !_sfxLock) {
        _sfxLock = true;
        if (_character) _character->SendMessage(SkillEnds);
    }
    Stroke(CurrentPower());
}

void DuelistSkillViewEffect::OnUse() {
    _sfxLock = false;
    if (_character) _character->SendMessage(SkillRestore);
    // No redraw is needed here, as the next OnTick draws the stroke from the new _eta.
    _eta = _duration;
    for (const Ref<Effect>& effect : _effects) {
        // The list's references can outlast an effect's life in the model, so destroyed ones are
        // skipped.
        if (!effect->IsDestroyed()) effect->RestoreDuration();
    }
}

void DuelistSkillViewEffect::OnDrop() {
    if (_character && _character->View()) {
        // Unlocked first, so that the reset can take hold.
        _character->View()->LockGaussianStroke(false);
        _character->View()->ResetGaussianStroke(0.2f);
    }
    LoopOffAll();
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::World
