/*
 * Runs the panel that levels a hero up with books of experience and, at the level cap of any grade
 * but the last, offers the next grade. UpdateState picks one of these two modes, shows its view
 * and refills it. In level-up mode the plus, minus and auto handlers change _selectedBooks,
 * UpdateLevelUpHeroNewInfo turns that selection into a preview, a price and a button state, and
 * OnLevelUpButtonClick hands the counts to Hero::LevelUp. In upgrade mode the button opens an
 * overlay, whose HeroUpgraded signal leads back to UpdateState. Both modes read gold through
 * _resources, which OnInitialize sets.
 */
#include "World/Game.World/UI/Character/HeroUpgradeUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Common/GlobalState.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

#include <algorithm>

namespace Saltwake::World {

// Groups the digits of the absolute value and puts the minus sign back at the end, so that the
// sign is not counted as a digit.
std::string GroupedNumber(int value) {
    // Widened before it is negated, since the lowest int has no positive counterpart and negating
    // it as an int would overflow.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A space goes before a digit when the digits left, itself included, make whole groups of
        // three. For 12345 that happens at i = 2, with three left; for 123 the i > 0 test prevents
        // a leading space.
        if (i > 0 && (n - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

namespace {

int GoldOf(SimpleResourceCollection& resources) {
    return resources["gold"].GetAmount();
}

// Chooses which attack figure the panel shows. A missing weapon slot, an empty slot and a weapon
// without an emitter all give Melee.
DamageType WeaponDamageType(Hero& hero) {
    ItemSlot* weapon = hero.ItemSlots().FindSlotByType(ItemSlotType::Weapon);
    return weapon && weapon->GetItem() && weapon->GetItem()->Description().HasEmitter() ? DamageType::Range
                                                                                        : DamageType::Melee;
}

// Switches the whole scene object and leaves the string as it was, so callers set new text when
// they show it.
void ShowText(Engine::Text& text, bool active) {
    text.GetSceneObject().SetActive(active);
}

} // namespace

void HeroLevelUpInfoUIView::Describe(Fields& fields) {
    fields.Required("LevelCurrent", LevelCurrent);
    fields.Required("LevelPlus", LevelPlus);
    fields.Required("MaxIcon", MaxIcon);
    fields.Required("ExpPlus", ExpPlus);
    fields.Required("ExpCurrent", ExpCurrent);
    fields.Required("Exp2LevelUp", Exp2LevelUp);
    fields.Required("LevelBarCurrent", LevelBarCurrent);
    fields.Required("LevelBarPlus", LevelBarPlus);
    fields.Required("MaxHealth", MaxHealth);
    fields.Required("MaxHealthNew", MaxHealthNew);
    fields.Required("BaseAttack", BaseAttack);
    fields.Required("BaseAttackNew", BaseAttackNew);
    fields.Required("BaseMeleeArmour", BaseMeleeArmour);
    fields.Required("BaseMeleeArmourNew", BaseMeleeArmourNew);
    fields.Required("BaseRangeArmour", BaseRangeArmour);
    fields.Required("BaseRangeArmourNew", BaseRangeArmourNew);
    fields.Required("GoldAmountBlock", GoldAmountBlock);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("Counter", Counter);
    fields.Required("AutoButton", AutoButton);
    fields.Required("LevelUpButton", LevelUpButton);
    fields.Required("ShortNote", ShortNote);
}

void HeroUpgradeInfoUIView::Describe(Fields& fields) {
    fields.Required("HeroContent1", HeroContent1);
    fields.Required("HeroContent2", HeroContent2);
    fields.Required("LevelCurrent", LevelCurrent);
    fields.Required("LevelMax", LevelMax);
    fields.Required("MaxHealth", MaxHealth);
    fields.Required("MaxHealthNew", MaxHealthNew);
    fields.Required("BaseAttack", BaseAttack);
    fields.Required("BaseAttackNew", BaseAttackNew);
    fields.Required("BaseMeleeArmour", BaseMeleeArmour);
    fields.Required("BaseMeleeArmourNew", BaseMeleeArmourNew);
    fields.Required("BaseRangeArmour", BaseRangeArmour);
    fields.Required("BaseRangeArmourNew", BaseRangeArmourNew);
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("GoldRoot", GoldRoot);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("UpgradeHeroButton", UpgradeHeroButton);
    fields.Required("ShortNote", ShortNote);
}

void HeroUpgradeUIView::Describe(Fields& fields) {
    fields.Required("LevelUpView", LevelUpView);
    fields.Required("UpgradeView", UpgradeView);
    fields.Required("HeroUpgradeOverlay", HeroUpgradeOverlay);
    fields.Required("BackButton", BackButton);
}

// Makes an entry in _books for every description of the HeroUpgrade category, held by the player
// or not. A kind with no matching UseItem gets a null value, and its cell is later greyed out.
HeroUpgradeUI::HeroUpgradeUI(Inventory& inventory, Hero& hero, OrderedMap<UseItem*, int> expFromBooks)
    : _inventory(&inventory), _hero(&hero), _expFromBooks(std::move(expFromBooks)) {
    auto& items = CastTo<ItemDataSource>(hero.GetContext().GetDataSources().GetChild(BlEntityId::Items));
    for (ItemDescriptionBase& description : items.GetSortedCollection()) {
        auto* book = dynamic_cast<UseItemDescription*>(&description);
        if (!book || book->Category != ItemCategory::HeroUpgrade) continue;
        _books[book] = dynamic_cast<UseItem*>(inventory.FindItemByDescription(*book));
    }
}

void HeroUpgradeUI::OnInitialize() {
    UIObject::OnInitialize();
    HeroLevelUpInfoUIView& levelUp = *View().LevelUpView;
    HeroUpgradeInfoUIView& upgrade = *View().UpgradeView;
    // Children already in the containers are removed, so that only the cells and portraits created
    // by the update methods appear there.
    for (UIRect* container : {levelUp.ItemsContent.Get(), upgrade.ItemsContent.Get(),
                              upgrade.HeroContent1.Get(), upgrade.HeroContent2.Get()})
        container->GetSceneObject().DestroyChildren();
    // Must be set before the UpdateState call below, because both modes dereference it to read the
    // gold.
    _resources = &GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    OnClick(View().BackButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(levelUp.MinusButton, {this, &HeroUpgradeUI::OnMinusButtonClick});
    OnClick(levelUp.PlusButton, {this, &HeroUpgradeUI::OnPlusButtonClick});
    OnClick(levelUp.AutoButton, {this, &HeroUpgradeUI::OnAutoButtonClick});
    OnClick(levelUp.LevelUpButton, {this, &HeroUpgradeUI::OnLevelUpButtonClick});
    OnClick(upgrade.UpgradeHeroButton, {this, &HeroUpgradeUI::OnUpgradeHeroButtonClick});
    UpdateState(nullptr);
}

// Lets go of the hero and the selection once the panel is hidden. _hero is null afterwards, so the
// next UpdateState must be given a real hero: with nullptr there would be none to keep.
void HeroUpgradeUI::OnHideFinish() {
    _currentActiveBookUI = nullptr;
    _selectedBooks.Clear();
    _hero = nullptr;
    for (const auto& cell : _upgradeMatsUI) GetUIManager().CloseUiObject(cell.Get());
    _upgradeMatsUI.clear();
    UIObject::OnHideFinish();
}

// Listeners are detached before the base class drops the object, so the base call can no longer
// reach them through these signals.
void HeroUpgradeUI::OnDrop() {
    StateChanged.Clear();
    ItemClicked.Clear();
    LevelUp.Clear();
    Upgraded.Clear();
    UIObject::OnDrop();
}

// Experience given by one book of this kind. The lookup goes from the kind to the owned item and
// from there to _expFromBooks, so an unowned kind, or an item absent from that map, counts as 0.
int HeroUpgradeUI::ExperienceOf(const InventoryItemDescription& kind) const {
    UseItem* owned = OwnedOf(kind);
    if (!owned) return 0;
    const int* experience = _expFromBooks.Find(owned);
    return experience ? *experience : 0;
}

// Null covers two cases: a kind that is not in _books, and a known kind of which no item was
// found. Kinds are looked up by the address of their description, so an equal copy would not
// match.
UseItem* HeroUpgradeUI::OwnedOf(const InventoryItemDescription& kind) const {
    const Ref<UseItem>* owned = _books.Find(&kind);
    return owned ? owned->Get() : nullptr;
}

int HeroUpgradeUI::SelectedCount(const InventoryItemDescription& kind) const {
    const int* count = _selectedBooks.Find(&kind);
    return count ? *count : 0;
}

void HeroUpgradeUI::UpdateState(Hero* hero) {
    if (hero) _hero = hero;
    // Upgrade mode needs both a level at the cap and a grade still to come. With a cap of 20, a
    // hero at level 19 stays in level-up mode and one at 20 moves to upgrade mode, unless the
    // grade is the last; then level-up mode stays, with its auto button disabled. The upgrade
    // methods depend on this test, since they read the data of Grade() + 1.
    _isLevelUpMode = !(_hero->Level() == _hero->LevelCap() && !_hero->IsMaxGrade());
    View().UpgradeView->GetSceneObject().SetActive(!_isLevelUpMode);
    View().LevelUpView->GetSceneObject().SetActive(_isLevelUpMode);
    // Sent after the views are switched but before they are filled, so listeners see the new mode
    // while the texts are still the old ones.
    StateChanged(_isLevelUpMode);
    if (_isLevelUpMode) {
        UpdateLevelUpCurrentInfo();
        UpdateLevelUpHeroNewInfo();
        UpdateExperienceBooks();
        // Comes after UpdateExperienceBooks, which clears the active cell, so the counter goes
        // back to 0.
        UpdateExperienceBlock();
    } else {
        UpdatePortraits();
        UpdateUpgradeInfo();
        UpdateUpgradePrice();
    }
}

void HeroUpgradeUI::UpdateLevelUpCurrentInfo() {
    Hero& hero = *_hero;
    HeroLevelUpInfoUIView& view = *View().LevelUpView;
    // Levels count from 0 in the model and from 1 on screen: level 4 is shown as 5.
    view.LevelCurrent->SetText(std::to_string(hero.Level() + 1));
    const int from = hero.Level2Exp();
    const int to = hero.NextLevel2Exp();
    // The share of the current level already earned. With bounds 100 and 300 and 150 experience it
    // is 50 / 200 = 0.25. Equal bounds would divide by zero and are shown as a full bar.
    view.LevelBarCurrent->SetFillAmount(
        to == from ? 1.f : static_cast<float>(hero.Experience() - from) / static_cast<float>(to - from));
    view.MaxHealth->SetText(GroupedNumber(hero.MaxHealth()));
    view.BaseAttack->SetText(GroupedNumber(hero.GetBaseAttack(WeaponDamageType(hero), 0, hero.Grade())));
    view.BaseMeleeArmour->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Melee, 0, hero.Grade())));
    view.BaseRangeArmour->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Range, 0, hero.Grade())));
}

// Previews the selection without applying it to the hero, so it has to run after each change of
// _selectedBooks. Nearly everything below hangs on levelsPlus, the number of whole levels the
// chosen books would add.
void HeroUpgradeUI::UpdateLevelUpHeroNewInfo() {
    Hero& hero = *_hero;
    HeroLevelUpInfoUIView& view = *View().LevelUpView;
    int64_t added = 0;
    UpgradeItemCounts selection;
    for (const auto& [kind, count] : _selectedBooks) {
        UseItem* owned = OwnedOf(*kind);
        if (!owned) continue;
        // Multiplied and summed in 64 bits, so that large stacks do not overflow an int before the
        // clamp below.
        added += int64_t{count} * ExperienceOf(*kind);
        selection[owned] = count;
    }
    // Experience beyond the cap is left out of the preview: with 500 left to the cap, books worth
    // 700 show as +500, and levelsPlus follows from the 500. The max with 0 matters because
    // std::clamp needs an upper bound no lower than its lower one.
    const int room = std::max(0, Hero::GetExperience(hero.LevelCap()) - hero.Experience());
    const int shownAdded = static_cast<int>(std::clamp<int64_t>(added, 0, room));
    const int levelsPlus = Hero::GetLevel(hero.Experience() + shownAdded) - hero.Level();

    ShowText(*view.LevelPlus, levelsPlus > 0);
    if (levelsPlus > 0) view.LevelPlus->SetText("+" + std::to_string(levelsPlus));
    view.MaxIcon->SetActive(hero.Level() + levelsPlus == hero.LevelCap());
    ShowText(*view.ExpPlus, shownAdded > 0);
    if (shownAdded > 0) view.ExpPlus->SetText("+" + std::to_string(shownAdded));

    const int from = hero.Level2Exp();
    const int to = hero.NextLevel2Exp();
    view.ExpCurrent->SetText(std::to_string(hero.Experience() - from));
    view.Exp2LevelUp->SetText(std::to_string(to - from));
    // Counts the experience already earned as well as the added part: 150 plus 50 between 100 and
    // 300 gives 0.5. A selection that passes the end of the level is held at 1.
    view.LevelBarPlus->SetFillAmount(
        to == from ? 1.f
                   : std::clamp(static_cast<float>(hero.Experience() + shownAdded - from) /
                                    static_cast<float>(to - from),
                                0.f, 1.f));

    for (Engine::Text* text : {view.MaxHealthNew.Get(), view.BaseAttackNew.Get(),
                               view.BaseMeleeArmourNew.Get(), view.BaseRangeArmourNew.Get()})
        ShowText(*text, levelsPlus > 0);
    if (levelsPlus > 0) {
        // GetMaxHealth takes the resulting level, while GetBaseAttack and GetBaseResist take only
        // the levels added. For level 4 with two more, the first gets 6 and the others get 2.
        view.MaxHealthNew->SetText(GroupedNumber(hero.GetMaxHealth(hero.Level() + levelsPlus, hero.Grade())));
        view.BaseAttackNew->SetText(
            GroupedNumber(hero.GetBaseAttack(WeaponDamageType(hero), levelsPlus, hero.Grade())));
        view.BaseMeleeArmourNew->SetText(
            GroupedNumber(hero.GetBaseResist(DamageType::Melee, levelsPlus, hero.Grade())));
        view.BaseRangeArmourNew->SetText(
            GroupedNumber(hero.GetBaseResist(DamageType::Range, levelsPlus, hero.Grade())));
    }

    // What the level-up will charge, for the very books chosen.
    const int cost = hero.GetLevelUpPrice(selection);
    const int gold = GoldOf(*_resources);
    view.GoldAmountBlock->SetActive(cost >= 1);
    if (cost >= 1) view.GoldAmount->SetText(SimpleResourcesViewUtil::GetGoldCost(cost, gold));

    view.AutoButton->SetInteractable(!(hero.IsMaxGrade() && hero.Level() == hero.LevelCap()));
    view.LevelUpButton->SetInteractable(levelsPlus >= 1 && gold >= cost);
    // The tests run in order and the first match wins, so a hero at the cap is not told about
    // missing gold. The reason stays empty when the books add a level and the gold covers the
    // cost.
    std::string reason;
    if (room == 0) reason = "LevelUp_AtCap";
    else if (selection.empty()) reason = "LevelUp_ChooseBooks";
    else if (levelsPlus < 1) reason = "LevelUp_TooLittle";
    else if (gold < cost) reason = ShortfallNote::OfResource("gold");
    ShortfallNote::Show(*view.ShortNote, reason);
}

// Closes the old cells and builds new ones for every kind in _books. Counts are read back from
// _selectedBooks, so the selection outlives the rebuild, while the active cell does not.
void HeroUpgradeUI::UpdateExperienceBooks() {
    for (const auto& [kind, cell] : _itemUis) GetUIManager().CloseUiObject(cell.Get());
    _itemUis.Clear();
    std::vector<const InventoryItemDescription*> kinds;
    for (const auto& [kind, owned] : _books) kinds.push_back(kind);
    // The sort is stable, so kinds of equal rarity keep the order in which _books lists them.
    std::ranges::stable_sort(kinds, {}, [](const InventoryItemDescription* kind) { return kind->Rarity; });
    for (const InventoryItemDescription* kind : kinds) {
        auto cell = GetUIManager().CreateUiObject(New<SharedHeroUpgradeItemUI>(*_inventory, *kind, nullptr),
                                                  View().LevelUpView->ItemsContent, this);
        Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &HeroUpgradeUI::OnBookClick});
        _itemUis[kind] = cell;
        cell->ChangeAmountSelected(SelectedCount(*kind));
        UseItem* owned = OwnedOf(*kind);
        // An item can still be referenced by _books after its amount has reached 0, so a null test
        // alone would not be enough.
        if (!owned || owned->GetAmount() == 0) cell->GrayOut(true);
    }
    // The cell it pointed to has just been closed. Until another cell is clicked, the plus and
    // minus buttons do nothing.
    _currentActiveBookUI = nullptr;
}

void HeroUpgradeUI::UpdateExperienceBlock() {
    const int count = _currentActiveBookUI ? SelectedCount(_currentActiveBookUI->Description()) : 0;
    View().LevelUpView->Counter->SetText(std::to_string(count));
}

// Makes the clicked cell the target of the plus and minus buttons, after taking the highlight off
// the previous one. A kind with no books left cannot become active; its click goes out through
// ItemClicked instead.
void HeroUpgradeUI::OnBookClick(SharedInventoryItemUIBase& clicked) {
    if (_currentActiveBookUI) _currentActiveBookUI->Activate(false, false);
    // A cast to a reference throws std::bad_cast on a mismatch, so this handler must be given only
    // cells of the type that UpdateExperienceBooks creates.
    auto& cell = dynamic_cast<SharedHeroUpgradeItemUI&>(clicked);
    UseItem* owned = OwnedOf(cell.Description());
    if (owned && owned->GetAmount() != 0) {
        _currentActiveBookUI = &cell;
        cell.Activate(true, false);
        const int count = SelectedCount(cell.Description());
        View().LevelUpView->Counter->SetText(std::to_string(count));
        cell.ChangeAmountSelected(count);
    } else {
        _currentActiveBookUI = nullptr;
        ItemClicked(cell);
    }
}

// Adds one book of the active kind, up to the amount owned. It also stops once the preview reaches
// the cap, which it reads from MaxIcon; that icon is therefore state as well as decoration, and
// UpdateLevelUpHeroNewInfo must have set it for the present selection.
void HeroUpgradeUI::OnPlusButtonClick() {
    if (!_currentActiveBookUI || View().LevelUpView->MaxIcon->IsActive()) return;
    const InventoryItemDescription* kind = &_currentActiveBookUI->Description();
    if (!_selectedBooks.Find(kind)) _selectedBooks[kind] = 0;
    UseItem* owned = OwnedOf(*kind);
    if (!owned || _selectedBooks[kind] >= owned->GetAmount()) return;
    const int count = ++_selectedBooks[kind];
    View().LevelUpView->Counter->SetText(std::to_string(count));
    _currentActiveBookUI->ChangeAmountSelected(count);
    UpdateLevelUpHeroNewInfo();
}

// Takes back one book of the active kind. A kind with no entry and one at 0 are both left alone,
// so a count cannot turn negative.
void HeroUpgradeUI::OnMinusButtonClick() {
    if (!_currentActiveBookUI) return;
    const InventoryItemDescription* kind = &_currentActiveBookUI->Description();
    int* count = _selectedBooks.Find(kind);
    if (!count || *count == 0) return;
    --*count;
    View().LevelUpView->Counter->SetText(std::to_string(*count));
    _currentActiveBookUI->ChangeAmountSelected(*count);
    UpdateLevelUpHeroNewInfo();
}

// Replaces the selection, taking the books worth most first until the cap is covered or gold or
// books run out. With 250 needed, two books of 100, five of 20 and enough gold, it takes both
// large ones, leaving 50, then three small ones, ending at -10. The last book may thus overshoot
// the cap.
void HeroUpgradeUI::OnAutoButtonClick() {
    Hero& hero = *_hero;
    int needed = Hero::GetExperience(hero.LevelCap()) - hero.Experience();
    int accumulated = 0;
    _selectedBooks.Clear();
    std::vector<std::pair<UseItem*, int>> entries(_expFromBooks.begin(), _expFromBooks.end());
    std::ranges::stable_sort(entries, std::greater{}, &std::pair<UseItem*, int>::second);
    const int gold = GoldOf(*_resources);
    for (const auto& [book, experience] : entries) {
        const InventoryItemDescription* kind = &book->Description();
        // _expFromBooks comes from the caller and may list items whose kind is not in _books;
        // those have no cell to show a count.
        if (!_books.Find(kind)) continue;
        UseItem* owned = OwnedOf(*kind);
        _selectedBooks[kind] = 0;
        if (needed < 1) continue;
        while (owned && _selectedBooks[kind] < owned->GetAmount()) {
            const int newLevel = Hero::GetLevel(hero.Experience() + accumulated + experience);
            // Covers the whole climb from the hero's present level, not just this book's step, so
            // it can be compared with all the gold. With totals of 300 for the present level and
            // 750 for the new one, the price is 450.
            const int price = Hero::GetGoldCost(newLevel) - Hero::GetGoldCost(hero.Level());
            // Leaves only the inner loop: a book worth less may lead to a lower level that the
            // gold still covers, so the next kinds are tried too.
            if (gold < price) break;
            ++_selectedBooks[kind];
            needed -= experience;
            accumulated += experience;
            if (needed < 1) break;
        }
    }
    _currentActiveBookUI = nullptr;
    UpdateExperienceBlock();
    UpdateLevelUpHeroNewInfo();
    // Must come before the loop below, which looks up the new cells in _itemUis. A cell activated
    // earlier would be closed by this rebuild.
    UpdateExperienceBooks();
    // Activates the first kind with a count above 0 and stops there, since only one cell can be
    // active. OnBookClick then writes that kind's count to the counter.
    for (const auto& [kind, count] : _selectedBooks) {
        if (count <= 0) continue;
        if (const Ref<SharedHeroUpgradeItemUI>* cell = _itemUis.Find(kind)) {
            (*cell)->Activate(true, false);
            OnBookClick(**cell);
        }
        break;
    }
}

// Hands the chosen books to the hero. The selection is cleared before the LevelUp signal, so
// listeners find no books chosen, but the panel is redrawn only after them. That redraw may switch
// to upgrade mode if the hero has reached the cap.
void HeroUpgradeUI::OnLevelUpButtonClick() {
    std::vector<std::pair<const InventoryItemDescription*, int>> ordered(_selectedBooks.begin(),
                                                                         _selectedBooks.end());
    // Kinds whose books give the least experience are entered first, and equal ones keep their
    // order.
    std::ranges::stable_sort(ordered, {}, [this](const auto& entry) { return ExperienceOf(*entry.first); });
    UpgradeItemCounts counts;
    for (const auto& [kind, count] : ordered) {
        if (UseItem* owned = OwnedOf(*kind)) counts[owned] = count;
    }
    _hero->LevelUp(counts);
    _selectedBooks.Clear();
    LevelUp();
    UpdateState(nullptr);
}

// Shows the same hero twice, as now and with the next grade's rarity. The method runs on every
// refresh in upgrade mode, so the earlier pair is closed first; otherwise portraits would pile up
// in the containers.
void HeroUpgradeUI::UpdatePortraits() {
    HeroUpgradeInfoUIView& view = *View().UpgradeView;
    if (_heroUI1) GetUIManager().CloseUiObject(_heroUI1.Get());
    if (_heroUI2) GetUIManager().CloseUiObject(_heroUI2.Get());
    _heroUI1 = GetUIManager().CreateUiObject(New<HeroSlotUI>(*_hero, false, false), view.HeroContent1, this);
    _heroUI2 = GetUIManager().CreateUiObject(New<HeroSlotUI>(*_hero, false, false), view.HeroContent2, this);
    _heroUI2->SetRarity(_hero->Grade() + 1);
}

// Compares two grades at one level. Both level texts are therefore the same and the number of
// added levels passed is 0 on either side; only the grade argument differs.
void HeroUpgradeUI::UpdateUpgradeInfo() {
    Hero& hero = *_hero;
    HeroUpgradeInfoUIView& view = *View().UpgradeView;
    const std::string level = std::to_string(hero.Level() + 1);
    view.LevelCurrent->SetText(level);
    view.LevelMax->SetText(level);
    const DamageType attack = WeaponDamageType(hero);
    view.MaxHealth->SetText(GroupedNumber(hero.MaxHealth()));
    view.BaseAttack->SetText(GroupedNumber(hero.GetBaseAttack(attack, 0, hero.Grade())));
    view.BaseMeleeArmour->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Melee, 0, hero.Grade())));
    view.BaseRangeArmour->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Range, 0, hero.Grade())));
    const int next = hero.Grade() + 1;
    for (Engine::Text* text : {view.MaxHealthNew.Get(), view.BaseAttackNew.Get(),
                               view.BaseMeleeArmourNew.Get(), view.BaseRangeArmourNew.Get()})
        ShowText(*text, true);
    view.MaxHealthNew->SetText(GroupedNumber(hero.GetMaxHealth(hero.Level(), next)));
    view.BaseAttackNew->SetText(GroupedNumber(hero.GetBaseAttack(attack, 0, next)));
    view.BaseMeleeArmourNew->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Melee, 0, next)));
    view.BaseRangeArmourNew->SetText(GroupedNumber(hero.GetBaseResist(DamageType::Range, 0, next)));
}

void HeroUpgradeUI::UpdateUpgradePrice() {
    Hero& hero = *_hero;
    HeroUpgradeInfoUIView& view = *View().UpgradeView;
    // Grades are keyed by their number written as text: a hero of grade 2 looks up "3".
    GradesDescription& next = hero.Description().Grades->Item(std::to_string(hero.Grade() + 1));
    const auto gold = PriceUtil::Filter<SimpleResourcePrice>(*next.Price);
    // The gold block shows the first entry of this price type. A price without one hides the
    // block, and front() is then not called, as it needs a list that is not empty.
    view.GoldRoot->SetActive(!gold.empty());
    if (!gold.empty())
        view.GoldAmount->SetText(
            SimpleResourcesViewUtil::GetGoldCost(gold.front()->GetAmount(), GoldOf(*_resources)));

    for (const auto& cell : _upgradeMatsUI) GetUIManager().CloseUiObject(cell.Get());
    _upgradeMatsUI.clear();
    const auto materials = PriceUtil::Filter<InventoryItemPrice>(*next.Price);
    view.ItemsContent->GetSceneObject().SetActive(!materials.empty());
    for (const Ref<InventoryItemPrice>& material : materials) {
        InventoryItemDescription& description = material->ItemDescription();
        auto cell = GetUIManager().CreateUiObject(
            SharedItemUIFactory::Create(*_inventory, description,
                                        _inventory->FindItemByDescription(description)),
            view.ItemsContent, this);
        cell->OverrideAmountTextWithReqAmount(material->GetAmount());
        Listen(cell, &SharedInventoryItemUIBase::Clicked,
               [this](SharedInventoryItemUIBase& c) { ItemClicked(c); });
        _upgradeMatsUI.push_back(cell);
    }
    view.UpgradeHeroButton->SetInteractable(next.Price->Check() && next.Requirement->Check());
    // An unmet requirement is reported ahead of any shortage in the price. The lambda captures its
    // own copy of the requirement handle, so it does not depend on the local reference next after
    // this method returns.
    if (!next.Requirement->Check())
        ShortfallNote::ShowComposed(*view.ShortNote, [requirement = next.Requirement] {
            return RequirementParser::ParseRequirement(requirement.Get());
        });
    else ShortfallNote::Show(*view.ShortNote, ShortfallNote::Of(*next.Price));
}

// Creates the overlay on the first click and reuses it later. The Listen calls run only at
// creation; repeating them on each opening would add further handlers for the same signals.
void HeroUpgradeUI::OnUpgradeHeroButtonClick() {
    if (_heroUpgradeOverlay) {
        GetUIManager().ShowUiObject(_heroUpgradeOverlay.Get());
        // The hero is passed again because UpdateState may have given the panel another one since
        // the overlay was made.
        _heroUpgradeOverlay->UpdateState(*_hero);
        return;
    }
    _heroUpgradeOverlay =
        GetUIManager().CreateUiObjectOn(New<HeroUpgradeOverlayUI>(*_hero), View().HeroUpgradeOverlay, this);
    // The panel is redrawn before Upgraded is sent, so listeners find it already in its new mode.
    // For LevelUp the order is the reverse.
    Listen(_heroUpgradeOverlay, &HeroUpgradeOverlayUI::HeroUpgraded, [this](Hero&) {
        UpdateState(nullptr);
        Upgraded();
    });
    Listen(_heroUpgradeOverlay, &HeroUpgradeOverlayUI::ItemClicked,
           [this](SharedItemUIBase& c) { ItemClicked(c); });
}

} // namespace Saltwake::World
