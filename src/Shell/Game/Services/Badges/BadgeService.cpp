/*
 * Keeps the player's badges in step with the model by polling rather than reacting at once. Model
 * events only raise flags or queue triggers; the timer's Tick then creates missing badges,
 * re-evaluates those that the flags concern and refreshes the summary buttons. All badges live in
 * one map keyed by their concrete class, which the lookups in the header rely on. Quest badges are
 * also written to the save data through the executor and read back by Restore. Create must run
 * before Tick, because Subscribe fills in the model references that Tick dereferences.
 */
#include "Shell/Game/Services/Badges/BadgeService.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Platform/Encoding.h"
#include "Engine/Platform/Guid.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/Kinds/ExperienceEffect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

#include <algorithm>
#include <ranges>

namespace Saltwake::Game {
namespace {

ApplicationStatic<Signal<BadgeService&>> started;

// Item keys that Subscribe looks up once; only the books found there count towards the level-up
// badges.
constexpr std::array<std::string_view, 3> LevelUpBooks{"smallBook", "mediumBook", "largeBook"};

bool IsService(const Trigger& trigger) {
    return ViewBag::Get<TriggerViewDescription>(trigger.Description()).Type == QuestType::Service;
}

// A null price or requirement counts as met, so a grade with neither is always affordable. The
// requirement is not evaluated when the price check fails.
bool PriceAndRequirement(IPrice* price, IRequirement* requirement) {
    return (!price || price->Check()) && (!requirement || requirement->Check());
}

} // namespace

BadgeService::BadgeService(Player& player) : _player(&player) {}

void BadgeService::Create() {
    // The flag is set before any work is done, so a Create that throws halfway cannot be tried
    // again on the same service.
    if (_created) throw InvalidOperationError("BadgeService::Create/Called twice");
    _created = true;

    _questJournalButtonBadge = New<QuestJournalButtonBadge>();
    _heroMainButtonBadge = New<HeroMainButtonBadge>();
    _shopButtonBadge = New<ShopButtonBadge>(*_player);
    _heroSkillMainButtonBadge = New<HeroSkillMainButtonBadge>();
    // The fixed badges are remade on each load, so they go through InnerAddBadge, which writes
    // nothing to the save data.
    for (const Ref<BadgeBase>& badge : std::initializer_list<Ref<BadgeBase>>{
             _questJournalButtonBadge, _heroMainButtonBadge, _shopButtonBadge, _heroSkillMainButtonBadge})
        InnerAddBadge(badge);

    for (const QuestType type : {QuestType::Other, QuestType::Reputation, QuestType::Story})
        _questCategoryButtonBadges.push_back(New<QuestCategoryButtonBadge>(type));
    for (const Ref<QuestCategoryButtonBadge>& badge : _questCategoryButtonBadges) InnerAddBadge(badge);

    // The saved badges are registered before the timer starts, so the first tick already counts
    // them for the quest journal and the categories.
    Restore();
    Subscribe();
    TimerUtil::Create(Loops::Timer, TickPeriod, {this, &BadgeService::TickBy}, Ref<Object>(this),
                      /*once=*/false, /*callInCurrentFrame=*/false);
    // No event has been heard yet, so every flag is raised by hand to make the first tick evaluate
    // everything.
    _inventoryChange = _goldChange = _itemSlotChange = _heroChange = true;
    // Raised last, so that listeners find the fixed and the restored badges in place.
    Started()(*this);
}

Signal<BadgeService&>& BadgeService::Started() {
    return *started;
}

// The handlers are removed before the map is cleared. A badge destroyed afterwards then no longer
// reaches OnDestroyBadge, which would delete its saved entry, and so the quest badges can be
// restored on the next load.
void BadgeService::Destroy() {
    _simpleExecutor.Cancel();
    if (Alive()) Drop();
    for (auto& [kind, badges] : _badges) {
        for (const Ref<BadgeBase>& badge : badges)
            badge->Destroyed.Remove({this, &BadgeService::OnDestroyBadge});
    }
    _badges.clear();
}

void BadgeService::AddBadge(Ref<BadgeBase> badge) {
    InnerAddBadge(badge);
    CreateBadgeDisk(badge);
}

// Because `added` is a reference to a polymorphic object, typeid yields the concrete class and not
// BadgeBase. That makes the static_cast in FindAll and FindFirstOrDefault valid, and it also means
// that a search for a base class finds nothing.
void BadgeService::InnerAddBadge(const Ref<BadgeBase>& badge) {
    BadgeBase& added = *badge;
    _badges[typeid(added)].push_back(badge);
    added.Destroyed.Add({this, &BadgeService::OnDestroyBadge});
}

// Badges without a key are never saved. The key and the data are taken here, on the caller's
// thread, so the job does not touch the badge itself, which may have changed or gone by the time
// it runs.
void BadgeService::CreateBadgeDisk(const Ref<BadgeBase>& badge) {
    if (badge->Key().empty()) return;
    _simpleExecutor.AddJob([key = badge->Key(), value = badge->SerializedData()] {
        SaveDataService::CreateKey(Section, Badges, key, value);
    });
}

void BadgeService::DeleteBadgeDisk(const Ref<BadgeBase>& badge) {
    if (badge->Key().empty()) return;
    _simpleExecutor.AddJob([key = badge->Key()] {
        // The test is part of the job, so it sees the store as it is when the job runs, not as it
        // was when the job was queued.
        if (SaveDataService::CheckKey(Section, Badges, key)) SaveDataService::DeleteKey(Section, Badges, key);
    });
}

// Rebuilds quest badges from entries whose text is parted by colons. For example, `Quest:q7` gives
// the pieces `Quest` and `q7`, the kind and the trigger's key. Every entry that does not end up as
// a registered badge is deleted, so it is not met again on the next load.
void BadgeService::Restore() {
    for (const SaveDataService::Entry& entry : SaveDataService::ReadAllKey(Section, Badges)) {
        bool keep = false;
        if (!entry.Text.empty()) {
            // What cannot be read, or names a quest that the player lacks, is dropped without a word.
            try {
                const std::vector<std::string> pieces = Strings::Split(entry.Text, ':');
                const std::optional<BudgeType> type =
                    TryParseEnum<BudgeType>(std::string_view(pieces.front()), NameMatch::Exact);
                // An unknown kind leaves the optional empty, which never equals Quest. The size is
                // tested before pieces[1] is read.
                if (type == BudgeType::Quest && pieces.size() >= 2 &&
                    _player->GetChild<TriggerCollection>(BlEntityId::Triggers)
                        .GetDataSource()
                        .HasKey(pieces[1])) {
                    const auto badge = New<QuestButtonBadge>(entry.Name, pieces, *_player);
                    if (badge->Validate()) {
                        // InnerAddBadge is enough here, since the entry is already in the store
                        // under this name.
                        InnerAddBadge(badge);
                        keep = true;
                    }
                }
            } catch (const std::exception&) {
                keep = false;
            }
        }
        if (!keep) SaveDataService::DeleteKey(Section, Badges, entry.Name);
    }
}

// Fills in the model references that Tick uses and attaches the handlers. The handlers do no
// evaluation themselves, so a burst of events between two ticks costs a single pass.
void BadgeService::Subscribe() {
    _heroes = &_player->GetChild<HeroCollection>(BlEntityId::Heroes);
    const HeroCategories& heroEvents = _heroes->Categories();
    BLFrameworkExtensions::Bind(
        _heroes->Attach(heroEvents.ItemSlots.EquipItem, this, &BadgeService::OnItemSlotChange), this);
    BLFrameworkExtensions::Bind(
        _heroes->Attach(heroEvents.ItemSlots.ExchangeItems, this, &BadgeService::OnItemSlotChange), this);
    BLFrameworkExtensions::Bind(
        _heroes->Attach(heroEvents.ItemSlots.UnEquipItem, this, &BadgeService::OnItemSlotChange), this);
    BLFrameworkExtensions::Bind(_heroes->Attach(heroEvents.Opened, this, &BadgeService::OnHeroOpen), this);

    _inventory = &_player->GetChild<Inventory>(BlEntityId::Inventory);
    const InventoryCategories& inventoryEvents = _inventory->Categories();
    BLFrameworkExtensions::Bind(
        _inventory->Attach(inventoryEvents.PutItem, this, &BadgeService::OnInventoryChange), this);
    BLFrameworkExtensions::Bind(
        _inventory->Attach(inventoryEvents.ItemDisintegrated, this, &BadgeService::OnInventoryChange), this);
    BLFrameworkExtensions::Bind(
        _inventory->Attach(inventoryEvents.ItemRemoved, this, &BadgeService::OnInventoryChange), this);

    auto& items = _player->GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items);
    // A book that is missing from the data, or is not a use item, is passed over and adds no
    // experience later.
    for (const std::string_view book : LevelUpBooks) {
        if (items.HasKey(book)) {
            if (auto* description = As<UseItemDescription>(&items.Item(book)))
                _levelUpItemDescriptions.push_back(Ref<UseItemDescription>(description));
        }
    }

    auto& resources = _player->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    _gold = &resources.Item("gold");
    BLFrameworkExtensions::Bind(
        _gold->Attach(_gold->Categories().Changed, this, &BadgeService::OnGoldResourceChange), this);

    _activeTriggers = &_player->GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers);
    auto& triggers = _player->GetChild<TriggerCollection>(BlEntityId::Triggers);
    BLFrameworkExtensions::Bind(
        triggers.Attach(triggers.Categories().Activated, this, &BadgeService::OnTriggerActivate), this);
    BLFrameworkExtensions::Bind(
        triggers.Attach(triggers.Categories().Association.Changed, this, &BadgeService::OnTriggerAssocChange),
        this);
}

// Service quests are filtered out here. The others wait in a queue, held by a Ref, until the next
// tick.
void BadgeService::OnTriggerActivate(const CoreParams& params) {
    Trigger& trigger = params.ModelPath.GetSelf<Trigger>();
    if (!IsService(trigger)) _changeTriggers.push_back(Ref<Trigger>(&trigger));
}

// The change may come from a model below the trigger, so the path is walked from its end towards
// the root and the nearest trigger is taken. A path without a trigger queues nothing.
void BadgeService::OnTriggerAssocChange(const CoreParams& params) {
    const std::vector<Ref<IModel>>& path = params.ModelPath.GetAll();
    for (auto model = path.rbegin(); model != path.rend(); ++model) {
        if (auto* trigger = As<Trigger>(model->Get())) {
            _changeTriggersAssoc.push_back(Ref<Trigger>(trigger));
            return;
        }
    }
}

void BadgeService::OnDestroyBadge(BadgeBase& badge) {
    // This reference keeps the badge alive after the list lets go of it, because DeleteBadgeDisk
    // still needs its key.
    const Ref<BadgeBase> held(&badge);
    if (const auto list = _badges.find(typeid(badge)); list != _badges.end()) std::erase(list->second, held);
    DeleteBadgeDisk(held);
}

void BadgeService::TickBy(ITimer&) {
    Tick();
}

// Quest badges are made first, so that the journal and category buttons below see them in the same
// tick. The two flagged blocks do the costly work only after a relevant change, while the summary
// buttons are refreshed on every tick.
void BadgeService::Tick() {
    if (!_changeTriggers.empty() || !_changeTriggersAssoc.empty()) TryCreateNewQuestBadges();
    // Gold is absent from this test because filling a slot depends only on heroes, slots and the
    // inventory.
    if (_itemSlotChange || _inventoryChange || _heroChange) {
        CreateItemSlotBadges();
        UpdateItemSlotBadges();
    }
    if (_inventoryChange || _goldChange || _heroChange) {
        CreateHeroBadges();
        UpdateLevelUpBadges();
        UpdateUpgradeBadges();
        UpdateSkillBadges();
    }

    // The mere existence of a quest badge lights the journal, whatever its own state. The
    // categories below work the same way, filtered by quest type.
    const bool anyQuest = FindFirstOrDefault<QuestButtonBadge>() != nullptr;
    _questJournalButtonBadge->CallChange(anyQuest);
    _heroMainButtonBadge->CallChange(HeroMainButtonBadge::Check<HeroItemSlotButtonBadge>() ||
                                     HeroMainButtonBadge::Check<HeroLevelUpButtonBadge>() ||
                                     HeroMainButtonBadge::Check<HeroUpgradeBadge>() ||
                                     HeroMainButtonBadge::Check<HeroSkillMainButtonBadge>());
    _heroSkillMainButtonBadge->CallChange(HeroSkillMainButtonBadge::Check<HeroSkillsButtonBadge>());
    _shopButtonBadge->CallChange(_shopButtonBadge->Check());

    for (const Ref<QuestCategoryButtonBadge>& category : _questCategoryButtonBadges) {
        category->CallChange(FindFirstOrDefault<QuestButtonBadge>([&](const QuestButtonBadge& badge) {
                                 return badge.View().Type == category->GetQuestType();
                             }) != nullptr);
    }
    for (const Ref<HeroSkillsButtonBadge>& skills : FindAll<HeroSkillsButtonBadge>()) skills->Actualize();

    // Cleared only at the end, since the inventory and hero flags are read by both blocks above.
    _inventoryChange = _goldChange = _itemSlotChange = _heroChange = false;
}

// Handles two cases: a newly activated quest gets a badge at once, while one that has advanced
// gets it only when it is ready for completion. Both queues are emptied into locals first, so a
// trigger queued during this work waits for the next tick and does not disturb the loops.
void BadgeService::TryCreateNewQuestBadges() {
    const std::vector<Ref<Trigger>> activated = std::move(_changeTriggers);
    const std::vector<Ref<Trigger>> advanced = std::move(_changeTriggersAssoc);
    _changeTriggers.clear();
    _changeTriggersAssoc.clear();
    for (const Ref<Trigger>& trigger : activated) {
        // A quest activated and completed between two ticks gets no badge, and one that already
        // has a badge gets no second.
        if (!trigger || trigger->Completed() || QuestButtonBadge::Find(*trigger)) continue;
        CreateQuestBadge(*trigger);
    }
    for (const Ref<Trigger>& trigger : advanced) {
        // The trigger may have left the active list since it was queued, so it is looked up again,
        // by identity.
        if (!trigger || std::ranges::none_of(_activeTriggers->Triggers(), [&](const Link<Trigger>& active) {
                return active.Get() == trigger.Get();
            }))
            continue;
        if (trigger->CheckTriggerForCompletion() && !QuestButtonBadge::Find(*trigger))
            CreateQuestBadge(*trigger);
    }
}

// Each badge gets a fresh random key, so saved entries do not overwrite one another. The badge is
// registered and saved before it is switched on.
void BadgeService::CreateQuestBadge(Trigger& trigger) {
    const auto badge = New<QuestButtonBadge>(GenerateShortGuid(), trigger);
    InnerAddBadge(badge);
    CreateBadgeDisk(badge);
    badge->CallChange(true);
}

// A GUID has 16 bytes, which base64 turns into 24 characters ending in two padding signs. The
// first 22 carry 132 bits, enough for all 128, so the cut loses nothing. The replacements are one
// for one and keep the length.
std::string BadgeService::GenerateShortGuid() {
    std::string text = Engine::Encoding::ToBase64(Guid::NewRandom().ToBytes());
    std::ranges::replace(text, '/', '_');
    std::ranges::replace(text, '+', '-');
    return text.substr(0, 22);
}

bool BadgeService::IsAvailableSlot(const ItemSlot& slot) {
    switch (slot.Description().ItemSlotType) {
    case ItemSlotType::Weapon:
    case ItemSlotType::Chest:
    case ItemSlotType::Boots:
    case ItemSlotType::Necklace:
    case ItemSlotType::Ring:
    case ItemSlotType::Earring: return true;
    // A slot type added to the enum gets no badge until it is listed above.
    default: return false;
    }
}

// Makes a badge only for an empty slot that has none yet. The badge stays once the slot is filled;
// UpdateItemSlotBadges then switches it off.
void BadgeService::CreateItemSlotBadges() {
    for (Hero& hero : _heroes->GetSortedCollection()) {
        if (!hero.CheckAvailable()) continue;
        for (ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
            if (IsAvailableSlot(slot) && !slot.GetItem() && !HeroItemSlotButtonBadge::Get(slot, false))
                AddBadge(New<HeroItemSlotButtonBadge>(slot));
        }
    }
}

void BadgeService::UpdateItemSlotBadges() {
    const std::vector<Ref<InventoryItem>> equipment = _inventory->GetItemsByCategory(ItemCategory::Equipment);
    for (const Ref<HeroItemSlotButtonBadge>& badge : FindAll<HeroItemSlotButtonBadge>()) {
        ItemSlot& slot = badge->Slot();
        bool on = false;
        if (!slot.GetItem()) {
            // An item counts if nobody wears it and it fits both the slot's type and its tags.
            // Items are not reserved, so one free ring can light the empty ring slots of several
            // heroes.
            on = std::ranges::any_of(equipment, [&](const Ref<InventoryItem>& item) {
                auto* equip = As<EquipItem>(item.Get());
                return equip && !equip->Owner() &&
                       equip->Description().SlotType == slot.Description().ItemSlotType &&
                       slot.IsItemTagCompatible(*equip);
            });
        }
        badge->CallChange(on);
    }
}

// Gives each available hero the badges still missing. The lookups before each AddBadge make
// repeated passes harmless, and a hero who becomes available later is picked up by a later pass.
void BadgeService::CreateHeroBadges() {
    std::vector<Hero*> available;
    for (Hero& hero : _heroes->GetSortedCollection()) {
        if (hero.CheckAvailable()) available.push_back(&hero);
    }
    for (Hero* hero : available) {
        if (!HeroLevelUpButtonBadge::Get(*hero, false)) AddBadge(New<HeroLevelUpButtonBadge>(*hero));
    }
    for (Hero* hero : available) {
        if (!HeroUpgradeBadge::Get(*hero, false)) AddBadge(New<HeroUpgradeBadge>(*hero));
    }
    for (Hero* hero : available) {
        if (!HeroSkillsButtonBadge::Get(*hero, false)) AddBadge(New<HeroSkillsButtonBadge>(*hero));
        for (ItemSlot& slot : hero->ItemSlots().GetSortedCollection()) {
            const ItemSlotDescription& description = slot.Description();
            if (!description.HasGrades()) continue;
            // A slot without a requirement passes. One whose requirement is not met yet is tested
            // again on the next pass.
            if (description.Requirement && !description.Requirement->Check()) continue;
            if (!HeroSkillButtonBadge::Get(slot, false)) AddBadge(New<HeroSkillButtonBadge>(slot));
        }
    }
}

// Adds up the experience of all owned books once, then compares that total with each hero's needs.
// Three books of 100 and two of 500 give 1300. The total is not shared out, so several heroes may
// be lit by the same books.
void BadgeService::UpdateLevelUpBadges() {
    int64_t bookExperience = 0;
    for (const Ref<UseItemDescription>& book : _levelUpItemDescriptions) {
        const int owned = _inventory->GetItemAmount(*book);
        if (owned <= 0) continue;
        for (const std::string& path : book->GetEffects(EffectGroupType::Auto)) {
            const auto effect = PathUtil::GetDescription<EffectDescription>(*_player, path);
            if (effect && effect->Type == EffectType::Experience) {
                if (auto* experience = As<ExperienceEffectDescription>(effect.Get()))
                    bookExperience += static_cast<int64_t>(owned) * experience->Amount;
                // Only the first experience effect of a book counts.
                break;
            }
        }
    }
    const int gold = _gold->GetAmount();
    for (const Ref<HeroLevelUpButtonBadge>& badge : FindAll<HeroLevelUpButtonBadge>()) {
        const Hero& hero = badge->GetHero();
        const int level = hero.Level();
        bool on = false;
        // At the level cap of the current grade the badge stays off, however many books there are.
        if (level < hero.GetLevelCap(hero.Grade())) {
            // Both tables are treated as running totals. If level 5 stands at 1000 experience and
            // the hero has 700, books worth 300 suffice; if the gold costs for levels 4 and 5 are
            // 600 and 900, 300 gold is needed.
            on = bookExperience >= Hero::GetExperience(level + 1) - hero.Experience() &&
                 gold >= Hero::GetGoldCost(level + 1) - Hero::GetGoldCost(level);
        }
        badge->CallChange(on);
    }
}

void BadgeService::UpdateUpgradeBadges() {
    for (const Ref<HeroUpgradeBadge>& badge : FindAll<HeroUpgradeBadge>()) {
        const Hero& hero = badge->GetHero();
        bool on = false;
        if (!hero.IsMaxGrade()) {
            // Grades are keyed by their number as text, so a hero of grade 2 looks up "3". The
            // test for the maximum grade keeps this from asking for an entry beyond the last.
            GradesDescription& next = hero.Description().Grades->Item(std::to_string(hero.Grade() + 1));
            on = PriceAndRequirement(next.Price.Get(), next.Requirement.Get());
        }
        badge->CallChange(on);
    }
}

void BadgeService::UpdateSkillBadges() {
    for (const Ref<HeroSkillButtonBadge>& badge : FindAll<HeroSkillButtonBadge>()) {
        const ItemSlot& slot = badge->Skill();
        bool on = false;
        // HasNextGrade must hold before GetNextGrade is called; a skill at its last grade is
        // simply switched off.
        if (slot.Description().HasGrades() && slot.HasNextGrade()) {
            const ItemSlotGradeDescription& next = slot.GetNextGrade();
            on = PriceAndRequirement(next.Price.Get(), next.Requirement.Get());
        }
        badge->CallChange(on);
    }
}

} // namespace Saltwake::Game
