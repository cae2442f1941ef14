/*
 * Finds, creates and evaluates the kinds of badge, all held by one badge service. Lookups go
 * through that service and give null or false when it cannot be resolved. Badges bound to a hero
 * or a slot can be made on first request, while the others are only looked up here. A quest badge
 * follows its trigger and destroys itself when the quest is completed or dismissed. Summary badges
 * compute their state from the stored state of lower ones, so the lower ones must be brought up to
 * date first.
 */
#include "Shell/Game/Services/Badges/BadgeKinds.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

namespace Saltwake::Game {
namespace {

// Gives a raw pointer that may be null; each caller tests it and asks again on its next call
// instead of keeping it.
BadgeService* Service() {
    return Locator::Resolve<BadgeService>().Get();
}

// Targets are compared by address, so the caller must pass the model's own object, not an equal
// copy. The dirty flag is set only when a badge is added; finding an existing one leaves it alone.
template <class TBadge, class TTarget, class TGet>
TBadge* GetOrMake(const TTarget& target, bool createNew, TGet targetOf, bool& dirtyFlag) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    for (const Ref<TBadge>& badge : service->FindAll<TBadge>()) {
        if (&targetOf(*badge) == &target) return badge.Get();
    }
    if (!createNew) return nullptr;
    // The badge stores a mutable reference, while the getters accept a const target, hence the
    // cast.
    const auto badge = New<TBadge>(const_cast<TTarget&>(target));
    service->AddBadge(badge);
    dirtyFlag = true;
    return badge.Get();
}

} // namespace

QuestButtonBadge::QuestButtonBadge(std::string key, Trigger& trigger)
    : BadgeBase(std::move(key)), _trigger(&trigger),
      _view(&ViewBag::Get<TriggerViewDescription>(trigger.Description())) {
    // For a trigger with key tutorialStep4 this gives "Quest:tutorialStep4". The part after the
    // colon is what the restoring constructor uses to find the trigger again.
    _serializedData = std::string(EnumName(BudgeType::Quest)) + ":" + trigger.Key();
    Listen();
}

// The view is looked up through _trigger, which works because _trigger is declared before _view
// and so is initialized first. Reordering those fields would break this.
QuestButtonBadge::QuestButtonBadge(std::string key, const std::vector<std::string>& data, IContext& context)
    : BadgeBase(std::move(key)),
      _trigger(&context.GetChild<TriggerCollection>(BlEntityId::Triggers).Item(At(data, 1))),
      _view(&ViewBag::Get<TriggerViewDescription>(_trigger->Description())) {
    Listen();
}

QuestButtonBadge::~QuestButtonBadge() {
    Unlisten();
}

void QuestButtonBadge::Listen() {
    _trigger->Attach(_trigger->Categories().Completed, this, &QuestButtonBadge::OnComplete);
    _trigger->Attach(_trigger->Categories().Dismissed, this, &QuestButtonBadge::OnDismiss);
    _listening = true;
}

void QuestButtonBadge::Unlisten() {
    // Both Destroy and the destructor come here, so the flag makes the second call do nothing.
    if (!_listening || !_trigger) return;
    _listening = false;
    _trigger->Detach(_trigger->Categories().Completed, this, &QuestButtonBadge::OnComplete);
    _trigger->Detach(_trigger->Categories().Dismissed, this, &QuestButtonBadge::OnDismiss);
}

QuestButtonBadge* QuestButtonBadge::Find(const Trigger& trigger) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return service->FindFirstOrDefault<QuestButtonBadge>(
        [&](const QuestButtonBadge& badge) { return &badge.GetTrigger() == &trigger; });
}

// A restored badge is kept only while its quest is active and unfinished; one completed in the
// meantime fails.
bool QuestButtonBadge::Validate() {
    return _trigger->Activated() && !_trigger->Completed();
}

void QuestButtonBadge::Destroy() {
    // The base Destroy raises Destroyed, on which the last outside reference may go, and its own
    // guard ends when it returns. This one keeps the members valid for Unlisten.
    const Ref<QuestButtonBadge> self(this);
    BadgeBase::Destroy();
    Unlisten();
}

void QuestButtonBadge::OnComplete() {
    Destroy();
}

void QuestButtonBadge::OnDismiss() {
    Destroy();
}

// Gives null for a quest type that has no badge, so callers must check the result.
QuestCategoryButtonBadge* QuestCategoryButtonBadge::Find(QuestType questType) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return service->FindFirstOrDefault<QuestCategoryButtonBadge>(
        [&](const QuestCategoryButtonBadge& badge) { return badge.GetQuestType() == questType; });
}

QuestJournalButtonBadge* QuestJournalButtonBadge::Get() {
    BadgeService* service = Service();
    return service ? service->FindFirstOrDefault<QuestJournalButtonBadge>() : nullptr;
}

HeroItemSlotButtonBadge::HeroItemSlotButtonBadge(ItemSlot& slot) : _slot(&slot) {}

HeroItemSlotButtonBadge* HeroItemSlotButtonBadge::Get(const ItemSlot& slot, bool createNew) {
    BadgeService* service = Service();
    // Checked here as well as in GetOrMake, because the flag argument below already dereferences
    // the service. The slot badge uses _itemSlotChange; the other kinds made on demand use
    // _goldChange.
    if (!service) return nullptr;
    return GetOrMake<HeroItemSlotButtonBadge>(
        slot, createNew, [](const HeroItemSlotButtonBadge& badge) -> ItemSlot& { return badge.Slot(); },
        service->_itemSlotChange);
}

HeroLevelUpButtonBadge::HeroLevelUpButtonBadge(Hero& hero) : _hero(&hero) {}

HeroLevelUpButtonBadge* HeroLevelUpButtonBadge::Get(const Hero& hero, bool createNew) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return GetOrMake<HeroLevelUpButtonBadge>(
        hero, createNew, [](const HeroLevelUpButtonBadge& badge) -> Hero& { return badge.GetHero(); },
        service->_goldChange);
}

HeroUpgradeBadge::HeroUpgradeBadge(Hero& hero) : _hero(&hero) {}

HeroUpgradeBadge* HeroUpgradeBadge::Get(const Hero& hero, bool createNew) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return GetOrMake<HeroUpgradeBadge>(
        hero, createNew, [](const HeroUpgradeBadge& badge) -> Hero& { return badge.GetHero(); },
        service->_goldChange);
}

HeroSkillButtonBadge::HeroSkillButtonBadge(ItemSlot& skill) : _skill(&skill) {}

// Defined here because the header only forward-declares ItemSlot.
ICharacter& HeroSkillButtonBadge::Owner() const {
    return _skill->Owner();
}

HeroSkillButtonBadge* HeroSkillButtonBadge::Get(const ItemSlot& skill, bool createNew) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return GetOrMake<HeroSkillButtonBadge>(
        skill, createNew, [](const HeroSkillButtonBadge& badge) -> ItemSlot& { return badge.Skill(); },
        service->_goldChange);
}

HeroSkillsButtonBadge::HeroSkillsButtonBadge(Hero& hero) : _hero(&hero) {}

HeroSkillsButtonBadge* HeroSkillsButtonBadge::Get(const Hero& hero, bool createNew) {
    BadgeService* service = Service();
    if (!service) return nullptr;
    return GetOrMake<HeroSkillsButtonBadge>(
        hero, createNew, [](const HeroSkillsButtonBadge& badge) -> Hero& { return badge.GetHero(); },
        service->_goldChange);
}

bool HeroSkillsButtonBadge::Check() const {
    BadgeService* service = Service();
    if (!service) return false;
    for (const Ref<HeroSkillButtonBadge>& skill : service->FindAll<HeroSkillButtonBadge>()) {
        // The hero is converted to ICharacter before comparing, since a base part may lie at a
        // different address than the whole object. A skill badge that is on but belongs to another
        // hero is passed over.
        if (skill->State() && &skill->Owner() == static_cast<ICharacter*>(_hero.Get())) return true;
    }
    return false;
}

// True at the first badge of type T that is on; with none registered the result is false.
template <class T>
bool HeroSkillMainButtonBadge::Check() {
    BadgeService* service = Service();
    if (!service) return false;
    for (const Ref<T>& badge : service->FindAll<T>()) {
        if (badge->State()) return true;
    }
    return false;
}

template <class T>
bool HeroMainButtonBadge::Check() {
    return HeroSkillMainButtonBadge::Check<T>();
}

// The template bodies live in this source file, so other files can use Check only for the types
// instantiated here. A new badge kind needs its own line.
template bool HeroSkillMainButtonBadge::Check<HeroSkillsButtonBadge>();
template bool HeroMainButtonBadge::Check<HeroItemSlotButtonBadge>();
template bool HeroMainButtonBadge::Check<HeroLevelUpButtonBadge>();
template bool HeroMainButtonBadge::Check<HeroUpgradeBadge>();
// The skill chain ends here: a skill turns on its hero's skills badge, that one the main skill
// badge, and that one the main hero badge. Each reads the stored state below it, so they must be
// refreshed in this order.
template bool HeroMainButtonBadge::Check<HeroSkillMainButtonBadge>();

HeroSkillMainButtonBadge* HeroSkillMainButtonBadge::Get() {
    BadgeService* service = Service();
    return service ? service->FindFirstOrDefault<HeroSkillMainButtonBadge>() : nullptr;
}

HeroMainButtonBadge* HeroMainButtonBadge::Get() {
    BadgeService* service = Service();
    return service ? service->FindFirstOrDefault<HeroMainButtonBadge>() : nullptr;
}

// The current shop is fetched once and kept for the life of the badge.
ShopButtonBadge::ShopButtonBadge(IContext& context)
    : _shop(&context.GetChild<IAShopCollection>(BlEntityId::IAShops).GetCurrent()) {}

ShopButtonBadge* ShopButtonBadge::Get() {
    BadgeService* service = Service();
    return service ? service->FindFirstOrDefault<ShopButtonBadge>() : nullptr;
}

bool ShopButtonBadge::Check() const {
    for (IAShopOffer& offer : _shop->Offers().GetSortedCollection()) {
        if (!Is<IAShopGachaOffer>(&offer)) continue;
        // Null when the offer's price is not a renewable resource price; such a gacha is skipped
        // and cannot turn the badge on.
        auto* price = As<RenewableResourcePrice>(offer.Description().Price);
        if (price && price->Resource().GetAmount() > 0) return true;
    }
    return false;
}

} // namespace Saltwake::Game
