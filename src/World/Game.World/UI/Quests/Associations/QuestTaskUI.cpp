/*
 * Fills quest task rows with a text, a counter, a tap action and a state mark. Initialization
 * calls the Fill of the row's kind, which casts the trigger's association to the type it expects,
 * and then UpdateState, which picks the mark. The numbers are read once, in Fill, and don't follow
 * the model afterwards; the text is composed by a callback and can be built again. Kinds that keep
 * a description or price for their tap handler let go of it in OnDrop.
 */
#include "World/Game.World/UI/Quests/Associations/QuestTaskUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/RichTextUtil.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Quests/QuestDescriptions.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

#include <algorithm>

namespace Saltwake::World {
namespace {

void OpenItemInfo(const ItemDescriptionBase& description) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(description, nullptr), false, false);
}

// Throws with the path in the message when nothing is found there. The local Ref ends with the
// call, so the returned reference relies on the model to keep the description alive.
template <class TDescription>
TDescription& DescriptionAt(std::string_view path) {
    Ref<TDescription> description = PathUtil::GetDescription<TDescription>(*(GlobalState::Context()), path);
    if (!description) throw KeyNotFoundError(fmt::format("QuestTaskUIBase::Fill/No description at {}", path));
    return *description;
}

} // namespace

void QuestTaskUIBaseView::Describe(Fields& fields) {
    fields.Required("OrDivider", OrDivider);
    fields.Required("Active", Active);
    fields.Required("Locked", Locked);
    fields.Required("Done", Done);
    fields.Required("Text", Text);
    fields.Required("Counter", Counter);
    fields.Required("Button", Button);
}

QuestTaskUIBase::QuestTaskUIBase(Trigger& trigger)
    : _trigger(&trigger), association(&trigger.GetAssociation()) {}

// Fill must come before UpdateState. An item row compares the counts that Fill writes; before that
// both are 0, and 0 >= 0 would mark any activated quest as done.
void QuestTaskUIBase::OnInitialize() {
    UIObject::OnInitialize();
    Fill();
    UpdateState();
}

void QuestTaskUIBase::ShowAmount(bool isShow) {
    View().Counter->GetSceneObject().SetActive(isShow);
}

void QuestTaskUIBase::ShowOrDivider(bool isShow) {
    View().OrDivider->SetActive(isShow);
}

void QuestTaskUIBase::Activate() {
    View().Active->SetActive(true);
    View().Locked->SetActive(false);
    View().Done->SetActive(false);
}

void QuestTaskUIBase::Lock() {
    View().Active->SetActive(false);
    View().Locked->SetActive(true);
    View().Done->SetActive(false);
}

void QuestTaskUIBase::Done() {
    // A quest that keeps its mark when completed goes on showing it as active.
    const bool keepsMark = ViewBag::Get<TriggerViewDescription>(_trigger->Description()).MarkWhenCompleted;
    View().Active->SetActive(keepsMark);
    View().Locked->SetActive(false);
    View().Done->SetActive(!keepsMark);
}

// Completion is tested first, so a completed quest shows as done even if it isn't activated. A
// quest that is activated but unfinished changes no mark here; Activate is left to the caller.
void QuestTaskUIBase::UpdateState() {
    if (_trigger->CheckTriggerForCompletion()) Done();
    else if (!_trigger->Activated()) Lock();
}

std::string QuestTaskUIBase::TaskText(bool removeLineBreakers, bool underline) const {
    return QuestDescriptions::GetText(association, false, removeLineBreakers, underline);
}

// The text may be composed again after the row is gone, so the callback holds the row weakly and
// then yields an empty string. A strong Ref would keep the row alive through its own text.
void PlainQuestTaskUI::ShowTaskText(bool underline) {
    View().Text->SetComposed([self = Weak<PlainQuestTaskUI>(this), underline] {
        return self ? self->TaskText(self->_removeLineBreakers, underline) : std::string();
    });
}

void QuestTaskUIBase::SetCounter(int current, int overall) {
    SetCounterText(fmt::format("{} / {}", current, overall));
}

void QuestTaskUIBase::SetCounterText(const std::string& text) {
    View().Counter->SetText(text);
    ShowAmount(!text.empty());
}

void PlainQuestTaskUI::Fill() {
    ShowTaskText(false);
    ShowAmount(false);
}

void KillEnemiesQuestTaskUI::Fill() {
    auto& kill = CastTo<KillAssociation>(*association);
    const auto& description = kill.GetDescription();
    ShowTaskText(true);
    // Kills beyond the target aren't shown: 12 of 10 reads "10 / 10". The inner max keeps the
    // upper bound from falling below 0, since std::clamp is undefined when its bounds are
    // reversed.
    SetCounter(std::clamp(kill.GetAmount(), 0, std::max(description.Amount, 0)), description.Amount);
    // Without an enemy path the row gets no tap handler. The path is resolved here, so a wrong one
    // throws while the row is being filled, not at the tap.
    if (!description.EnemyPath.empty()) {
        _enemyDesc = &DescriptionAt<EnemyDescription>(description.EnemyPath);
        OnClick(View().Button.Get(), [this] {
            UIManager::Instance().CreateWindow(New<EnemyInfoOverlayUI>(*_enemyDesc), false, false);
        });
    }
}

// The tap handler dereferences _enemyDesc, so no tap may reach it after this.
void KillEnemiesQuestTaskUI::OnDrop() {
    _enemyDesc = nullptr;
    PlainQuestTaskUI::OnDrop();
}

void ReputationQuestTaskUI::Fill() {
    auto& reputation = CastTo<AddReputationAssociation>(*association);
    ShowTaskText(false);
    // Not clamped, unlike the kill count: 120 of 100 reads "120 / 100".
    SetCounter(reputation.Reputation(), reputation.GetDescription().Reputation);
}

void CraftItemQuestTaskUI::Fill() {
    auto& craft = CastTo<CraftItemAssociation>(*association);
    _description = &craft.GetDescription();
    ShowTaskText(true);
    SetCounter(craft.GetAmount(), _description->Amount);
    // The recipe is looked up at the tap, so a wrong path throws then and not while the row is
    // being filled.
    if (!_description->RecipePath.empty()) {
        OnClick(View().Button.Get(), [this] {
            OpenItemInfo(ItemsViewUtil::GetItemDescriptionFromRecipe(
                DescriptionAt<RecipeDescription>(_description->RecipePath)));
        });
    }
}

void CraftItemQuestTaskUI::OnDrop() {
    _description = nullptr;
    PlainQuestTaskUI::OnDrop();
}

// Works as the crafting row does, but on its own association type; a change to one usually belongs
// in both.
void ProduceItemQuestTaskUI::Fill() {
    auto& produce = CastTo<ProduceItemAssociation>(*association);
    _description = &produce.GetDescription();
    ShowTaskText(true);
    SetCounter(produce.GetAmount(), _description->Amount);
    if (!_description->RecipePath.empty()) {
        OnClick(View().Button.Get(), [this] {
            OpenItemInfo(ItemsViewUtil::GetItemDescriptionFromRecipe(
                DescriptionAt<RecipeDescription>(_description->RecipePath)));
        });
    }
}

void ProduceItemQuestTaskUI::OnDrop() {
    _description = nullptr;
    PlainQuestTaskUI::OnDrop();
}

void EnchantItemQuestTaskUI::Fill() {
    auto& enchant = CastTo<EnchantItemAssociation>(*association);
    _associationDescription = &enchant.GetDescription();
    ShowTaskText(true);
    // A level count above 1 wins over a target level. LevelAmount 3 with UpToLevel 5 counts
    // towards 3; LevelAmount 1 with UpToLevel 5 counts towards 5; LevelAmount 1 with UpToLevel 0
    // hides the counter.
    if (_associationDescription->LevelAmount > 1)
        SetCounter(enchant.GetAmount(), _associationDescription->LevelAmount);
    else if (_associationDescription->UpToLevel >= 1)
        SetCounter(enchant.GetAmount(), _associationDescription->UpToLevel);
    else SetCounterText({});
    if (!_associationDescription->ItemPath.empty()) {
        OnClick(View().Button.Get(), [this] {
            OpenItemInfo(DescriptionAt<InventoryItemDescription>(_associationDescription->ItemPath));
        });
    }
}

void EnchantItemQuestTaskUI::OnDrop() {
    _associationDescription = nullptr;
    PlainQuestTaskUI::OnDrop();
}

void ItemsQuestTaskUI::Fill() {
    // Needs a trigger that has a CompletePrice, as it is dereferenced unchecked. Just the first
    // item price is shown; the check below also keeps front() from being called on an empty list.
    const auto prices = PriceUtil::Filter<InventoryItemPrice>(*(_trigger->Description().CompletePrice));
    if (prices.empty())
        throw InvalidOperationError(fmt::format("ItemsQuestTaskUI::Fill/The quest {} asks for no item",
                                                _trigger->Description().GetPath()));
    _price = prices.front();
    // The item is captured as a plain pointer, so the row is checked first and the item isn't
    // touched once the row is gone.
    View().Text->SetComposed([self = Weak<ItemsQuestTaskUI>(this), item = &_price->ItemDescription()] {
        if (!self) return std::string();
        const std::string name = RichTextUtil::GetColorizedText(
            RichTextUtil::GetRichText(ViewBag::Get<InventoryItemViewDescription>(*item).Name(),
                                      {RichTextTag::Underline}),
            RarityColors::Item(item->Rarity).GradeTextColor);
        // The underline is on the item's name alone, so the task text is asked for without one and
        // the name, already coloured, is put into it.
        return StringUtil::FormatString(self->TaskText(self->_removeLineBreakers, false), {name});
    });
    // An amount of -1 counts as one item, so with none held the row reads "0 / 1".
    _itemsOverall = _price->GetAmount() == -1 ? 1 : _price->GetAmount();
    // A quest handed in took its items with it: it counts them as brought, not as held now. One that
    // failed took nothing, and shows what the bag holds.
    _itemsCurrent = _trigger->Successful()
                        ? _itemsOverall
                        : std::max(0, CastTo<ItemsAssociation>(*association).GetItemsAmount());
    // A surplus is shown as it is: 7 held of 5 reads "7 / 5".
    SetCounter(_itemsCurrent, _itemsOverall);
    OnClick(View().Button.Get(), [this] { OpenItemInfo(_price->ItemDescription()); });
}

// Tests the lock first, the reverse of the base: a quest not yet activated stays locked even when
// the bag holds enough.
void ItemsQuestTaskUI::UpdateState() {
    // The items held decide, not the quest.
    if (!_trigger->Activated()) Lock();
    else if (_itemsCurrent >= _itemsOverall) Done();
}

void ItemsQuestTaskUI::OnDrop() {
    _price = nullptr;
    PlainQuestTaskUI::OnDrop();
}

// Takes its text from the view description instead of the association, and sets no tap handler.
void NoneQuestTaskUI::Fill() {
    ViewBag::Get<TriggerViewDescription>(_trigger->Description()).AssociationText.ShowIn(*View().Text);
    ShowAmount(false);
}

} // namespace Saltwake::World
