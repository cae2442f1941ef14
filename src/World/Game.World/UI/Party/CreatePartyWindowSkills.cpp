/*
 * Ties the ways of moving, such as the air dash, to the passive items that grant them and shows
 * which ones the edited party has. InitSkillSlots builds the map from icon type to item once, and
 * the other methods rely on it: UpdateSkillSlots goes through it to lock or unlock the icons, and
 * OnSkillIconClick takes the item's text from it. GetHeroSkill answers the same question for a
 * single hero, for the icon at its place. Both walk the hero's items through one shared helper.
 */
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

EffectIconTypes IconTypeOf(const EffectDescription& effect) {
    return ViewBag::Get<EffectViewDescription>(effect).IconType;
}

/// The ways of moving that a hero's passive items carry, in slot and collection order.
template <class Visit>
void ForEachHeroIconType(Hero& hero, Visit visit) {
    for (ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        // Slots of other types and empty passive slots carry no way of moving.
        if (slot.Description().ItemSlotType != ItemSlotType::Passive || !slot.GetItem()) continue;
        for (const auto& [group, collections] : slot.GetItem()->EffectCollections()) {
            for (const Link<EffectInstanceCollection>& collection : collections) {
                // Empty links are skipped. A false from the visitor ends the whole walk, not just
                // the inner loop; the visitor also receives None and has to deal with it.
                if (collection && !visit(IconTypeOf(collection->Description()))) return;
            }
        }
    }
}

} // namespace

// ---- the ways of moving

void CreatePartyWindowUI::InitSkillSlots() {
    // Goes through the item descriptions rather than what the player owns, so an icon can be
    // explained while it is still locked. It has to run before UpdateSkillSlots, which would
    // otherwise have nothing to go through.
    Player& player = GlobalState::GetPlayer();
    auto& items = player.GetDataSources().GetChild<ItemDataSource>(BlEntityId::Items);
    for (ItemDescriptionBase& description : items.GetSortedCollection()) {
        auto* item = dynamic_cast<EquipItemDescription*>(&description);
        if (!item || item->SlotType != ItemSlotType::Passive) continue;
        if (!item->Effects.Contains(EffectGroupType::Auto)) continue;
        for (const std::string& path : item->GetEffects(EffectGroupType::Auto)) {
            const EffectIconTypes type =
                IconTypeOf(*PathUtil::GetDescription<EffectDescription>(player, path));
            // The first item found for a type supplies its name and text. Passing over later ones
            // also keeps the button at one listener, so a tap does not open and close the panel at
            // once.
            if (type == EffectIconTypes::None || _partySkillSlots.Contains(type)) continue;
            _partySkillSlots[type] = item;
            OnClick(GetSkillView(type).Button.Get(), [this, type] { OnSkillIconClick(type); });
        }
    }
}

// Throws for None and for any type without an icon in the window. Callers pass types taken from
// _partySkillSlots, where None is never entered.
HeroSkillUIView& CreatePartyWindowUI::GetSkillView(EffectIconTypes type) const {
    const CreatePartyWindowUIView& view = View();
    switch (type) {
    case EffectIconTypes::HeroLanding: return *view.HeroLandingSkill;
    case EffectIconTypes::ClimbingWall: return *view.ClimbingWallSkill;
    case EffectIconTypes::DoubleJump: return *view.DoubeJumpSkill;
    case EffectIconTypes::Soaring: return *view.SoaringSkill;
    case EffectIconTypes::AirDash: return *view.AirDashSkill;
    default: break;
    }
    throw OutOfRangeError(fmt::format("Wrong EffectIconTypes value {}", static_cast<int>(type)));
}

void CreatePartyWindowUI::UpdateSkillSlots() {
    // The types are joined as bits over all heroes of the party, so it does not matter who brings
    // which one. Run it again after each change of party or hero.
    int mask = 0;
    for (Hero* hero : _currentEditedParty->GetAll()) {
        ForEachHeroIconType(*hero, [&](EffectIconTypes type) {
            mask |= static_cast<int>(type);
            return true;
        });
    }
    for (const auto& [type, item] : _partySkillSlots) {
        const int bit = static_cast<int>(type);
        // Unlocked when every bit of the type is in the mask. For a type of value 4, a mask of 6
        // unlocks it and a mask of 3 leaves it locked.
        GetSkillView(type).Locked->SetActive((mask & bit) != bit);
    }
}

void CreatePartyWindowUI::OnSkillIconClick(EffectIconTypes type) {
    CreatePartyWindowUIView& view = View();
    HeroSkillUIView& icon = GetSkillView(type);
    // A tap opens the panel if it is closed or shows another icon, and closes it if it already
    // shows this one.
    const bool opens = !_isSkillInfoActive || _curentSelectedSkillSlot.Get() != &icon;
    _isSkillInfoActive = opens;
    view.SkillInfo->SetActive(opens);
    if (opens) {
        const auto& item = ViewBag::Get<EquipItemViewDescription>(*_partySkillSlots[type]);
        view.SkillInfoRequirement->GetSceneObject().SetActive(false);
        view.SkillInfoName->GetSceneObject().SetActive(true);
        view.SkillInfoDescription->GetSceneObject().SetActive(true);
        item.Name.ShowIn(*view.SkillInfoName);
        view.SkillInfoDescription->SetComposed([&item] { return item.Description(); });
        // The warning copies the lock state at the moment of opening and does not follow later
        // changes.
        view.SkillInfoWarning->GetSceneObject().SetActive(icon.Locked->IsActive());
        // The old icon is unmarked before the new one is marked. ClosePopups keeps the pointer, so
        // both may be the same icon, and the other order would leave it unmarked.
        if (_curentSelectedSkillSlot) _curentSelectedSkillSlot->Selected->SetActive(false);
        _curentSelectedSkillSlot = &icon;
        icon.Selected->SetActive(true);
    } else {
        _curentSelectedSkillSlot = nullptr;
        icon.Selected->SetActive(false);
    }
    // Raised on closing taps as well as opening ones.
    if (type == EffectIconTypes::AirDash) {
        AirDashClicked(*this);
        CreatePartyTutorialEvents::Instance().AirDashClicked();
    }
}

void CreatePartyWindowUI::ClosePopups() {
    if (_curentSelectedSkillSlot) _curentSelectedSkillSlot->Selected->SetActive(false);
    // The flag is what makes the next tap on the same icon open the panel again, as the remembered
    // icon stays.
    _isSkillInfoActive = false;
    View().SkillInfo->SetActive(false);
}

// Gives the icon of the hero's first way of moving, or null if there is none; a hero with two
// still shows one.
SceneObject* CreatePartyWindowUI::GetHeroSkill(Hero& hero, const HeroContainerUIView& container) {
    EffectIconTypes found = EffectIconTypes::None;
    ForEachHeroIconType(hero, [&](EffectIconTypes type) {
        found = type;
        // Goes on while the type is None, so items without an icon do not hide a later one that
        // has it.
        return type == EffectIconTypes::None;
    });
    switch (found) {
    case EffectIconTypes::None: return nullptr;
    case EffectIconTypes::HeroLanding: return container.HeroLandingSkill.Get();
    case EffectIconTypes::ClimbingWall: return container.ClimbingWallSkill.Get();
    case EffectIconTypes::DoubleJump: return container.DoubeJumpSkill.Get();
    case EffectIconTypes::Soaring: return container.SoaringSkill.Get();
    case EffectIconTypes::AirDash: return container.AirDashSkill.Get();
    }
    // Reached when the value matches none of the cases above.
    throw OutOfRangeError(fmt::format("CreatePartyWindowUI::GetHeroSkill/Wrong EffectIconTypes value {}",
                                      static_cast<int>(found)));
}

} // namespace Saltwake::World
