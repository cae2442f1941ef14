/*
 * Builds the button of an object that opens a window, and decides what a click does. The button
 * copies its settings from the object when it is constructed. On a click, most window types go to
 * WorldWindows::Open and then CompleteQuest, while the boiler and the cabin go out as GEvent
 * calls.
 */
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "World/Game.World/FsmActions/QuestActions.h"

namespace Saltwake::World {

void UiWindowInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("windowType", _windowType);
    fields.Optional("param1", _param1);
    fields.Optional("nameId", _nameId, Meaning::LocaleKey);
    fields.Optional("spriteName", _spriteName);
    fields.Optional("questId", _questId);
}

Ref<InteractiveObjectButtonUIBase> UiWindowInteractiveObject::CreateButton() {
    return New<UiWindowInteractiveObjectButtonUI>(*this);
}

// An empty sprite name becomes IconCross here, so OnInitialize has a name to look up in the atlas.
UiWindowInteractiveObjectButtonUI::UiWindowInteractiveObjectButtonUI(
    UiWindowInteractiveObject& interactiveObject)
    : _interactiveObject(&interactiveObject), _windowType(interactiveObject.WindowType()),
      _param1(interactiveObject.Param1()), _nameId(interactiveObject.NameId()),
      _spriteName(interactiveObject.SpriteName().empty() ? "IconCross" : interactiveObject.SpriteName()) {}

InteractiveObjectButtonUIBase::ButtonOrder UiWindowInteractiveObjectButtonUI::GetOrder() const {
    return _windowType == UiWindowType::ProductionWindowUI ? ButtonOrder::Use : ButtonOrder::OpenWindow;
}

void UiWindowInteractiveObjectButtonUI::OnInitialize() {
    InteractiveObjectButtonUIBase::OnInitialize();
    // Without a name id the label keeps the text it already has.
    if (!_nameId.empty()) View().Name->SetKey(_nameId);
    View().Icon->SetSprite(Assets::Load<SpriteAtlas>(UIAtlas)->Find(_spriteName));
}

void UiWindowInteractiveObjectButtonUI::CompleteQuest() {
    if (!_interactiveObject || _interactiveObject->QuestId().empty()) return;
    Trigger& quest = FindQuest(_interactiveObject->QuestId());
    // A quest not yet taken, or already completed, is left alone, so the window can still be
    // opened before and after it.
    if (quest.Activated() && !quest.Completed()) CompleteTriggerCommand::Create(quest);
}

void UiWindowInteractiveObjectButtonUI::InnerOnClick() {
    switch (_windowType) {
    case UiWindowType::DungeonEntranceWindowUI:
    case UiWindowType::CraftWindowUI:
    case UiWindowType::ProductionWindowUI:
    case UiWindowType::QuestBoardWindowUI:
    case UiWindowType::EnchantmentWindowUI:
    case UiWindowType::ShipyardWindowUI:
    case UiWindowType::InventoryWindowUI:
    case UiWindowType::GardenProductionWindowUI:
    case UiWindowType::KitchenWindowUI:
        WorldWindows::Open(_windowType, _param1);
        CompleteQuest();
        return;
    case UiWindowType::BoilerWindow: GEvent::Call(BoilerWindow); return;
    case UiWindowType::CabinWindowUI: GEvent::Call(CabinWindow); return;
    // None is the field's default, so an object whose windowType was never set reaches the throw,
    // as does a number outside the enum, such as 12. The message prints the number, since such a
    // value has no name.
    case UiWindowType::None: break;
    }
    throw OutOfRangeError(
        fmt::format("UiWindowInteractiveObjectButtonUI::InnerOnClick/Unexpected window type {}",
                    static_cast<int>(_windowType)));
}

} // namespace Saltwake::World
