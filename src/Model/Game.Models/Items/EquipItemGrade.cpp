/*
 * Draws the effect that a grade gives as its affix and remembers it by path. Only the path is
 * saved; loading resolves it to the description again.
 */
#include "Model/Game.Models/Items/EquipItemGrade.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Common/ChoiceDescription.h"
#include "Model/Game.Models/Effects/EffectDescription.h"

namespace Saltwake::Models {

void EquipItemGradeDescription::Initialize() {
    const std::string sharedChoice = Node().GetString("choicePath");
    // A shared choice, named by path, takes precedence over one written in the grade's own node.
    Choice = sharedChoice.empty()
                 ? ChoiceFactory::Create(Node().GetNode("choice"), GetContext())
                 : PathUtil::GetDescription<ChoiceDescription>(GetContext(), sharedChoice)->Choice;
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

void EquipItemGrade::OnInitialize() {
    // An empty path marks a grade not drawn yet. The description then stays null, which `Generate`
    // requires.
    if (_effectPath.empty()) return;
    _effectDescription = PathUtil::GetDescription<EffectDescription>(GetContext(), _effectPath);
}

void EquipItemGrade::Generate() {
    // A grade is drawn once; a second draw would replace the affix that the item already has.
    if (_effectDescription) throw InvalidOperationError("EquipItemGrade::Generate/EffectDescription != null");
    _effectDescription = &*Description().Choice->GetDescription<EffectDescription>();
    _effectPath = _effectDescription->GetPath();
}

Json EquipItemGrade::Serialize() {
    return _effectPath.empty() ? Json() : SerializeUtil::SetArgs({{"e", _effectPath}});
}

Json EquipItemGradeCollection::Serialize() {
    // Without a node for the grades there is nothing to save, and the result is an empty value.
    return GetDataSource().Node().Initialized() ? ReferentialCollectionOf::Serialize() : Json();
}

} // namespace Saltwake::Models
