/*
 * Keeps the icons, the mana gauge and the power attack button of the HUD matched to the hero that
 * the party currently controls. OnInitialize loads the atlas, subscribes to party and mana events
 * and paints the first state itself. A selection or a party update repaints everything, while a
 * mana change touches the gauge and the power attack button alone. No hero is cached: each drawing
 * method asks `_party` again, so a switch needs nothing but a repaint.
 */
#include "World/Game.World/UI/Hud/ControlButtonsUI.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/OnScreenButtonAnimatorComponent.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {

void ButtonsUIView::Describe(Fields& fields) {
    fields.Required("FullMana", FullMana);
    fields.Optional("HighlightSlideButton", HighlightSlideButton);
    fields.Optional("HighlightJumpButton", HighlightJumpButton);
    fields.Optional("HighlightAttackButton", HighlightAttackButton);
    fields.Optional("HighlightPowerAttackButton", HighlightPowerAttackButton);
    fields.Required("PowerAttackButton", PowerAttackButton);
    fields.Required("ManaIcon", ManaIcon);
    fields.Required("SlideButtonIcon", SlideButtonIcon);
    fields.Required("JumpButtonIcon", JumpButtonIcon);
    fields.Required("AttackButtonIcon", AttackButtonIcon);
    fields.Required("PowerAttackButtonIcon", PowerAttackButtonIcon);
    fields.Optional("SkillFillSound", SkillFillSound, Meaning::Address);
}

void ControlButtonsUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    // Must come before UpdateIcons below, because SetIcon looks every sprite up in this atlas.
    _atlas = Assets::Load<SpriteAtlas>(UIAtlas);
    Player& player = GlobalState::GetPlayer();
    _party = &player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Observe(*_party, _party->Categories().Selected, &ControlButtonsUI::OnCharacterSelect);
    Observe(*_party, _party->Categories().Updated, &ControlButtonsUI::OnPartyUpdate);
    auto& heroes = player.GetChild<HeroCollection>(BlEntityId::Heroes);
    Observe(heroes, heroes.Categories().ManaChanged, &ControlButtonsUI::OnManaChange);
    // The observers report later changes, so the state at opening is drawn by hand.
    DrawMana();
    UpdateIcons();
    EnableSkillButtonReaction();
}

Hero& ControlButtonsUI::CurrentHero() const {
    // Callers rely on a hero being selected. OnManaChange compares the raw pointer instead, so it
    // does not need one.
    return Deref(_party->CurrentHero());
}

void ControlButtonsUI::DrawMana() {
    const Hero& hero = CurrentHero();
    const EquipItem* magic = EquipmentUtil::FindMagic(hero);
    if (!magic) return;
    const int cost = magic->Description().ManaCost;
    // A cost of 0 counts as a full gauge and avoids a division by zero. The casts keep the
    // fraction: 30 mana at a cost of 40 fills 0.75, where integer division would give 0.
    View().ManaIcon->SetFillAmount(cost > 0 ? static_cast<float>(hero.Mana()) / static_cast<float>(cost)
                                            : 1.f);
    View().FullMana->SetActive(hero.Mana() >= cost);
}

void ControlButtonsUI::SetIcon(Image& image, std::string_view name) const {
    image.SetSprite(_atlas->Find(name));
}

void ControlButtonsUI::UpdateIcons() {
    Hero& hero = CurrentHero();
    if (const EquipItem* weapon = EquipmentUtil::FindWeapon(hero)) {
        // Both melee tags share the sword icon. A tag without a branch here throws, so a new kind
        // of weapon needs its own case.
        const std::string& tag = weapon->Description().Tag;
        if (tag == "TwoHanded" || tag == "OneHanded") SetIcon(*View().AttackButtonIcon, "AttackSword");
        else if (tag == "Range") SetIcon(*View().AttackButtonIcon, "AttackBow");
        else if (tag == "Magical") SetIcon(*View().AttackButtonIcon, "AttackMagic");
        else throw OutOfRangeError("ControlButtonsUI::UpdateIcons/Unknown weapon tag " + tag);
    }
    // The first View or Shield slot in sorted order decides the slide icon. The break ends the
    // search there, even if that slot holds no item.
    for (const ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        const ItemSlotType type = slot.Description().ItemSlotType;
        if (type != ItemSlotType::View && type != ItemSlotType::Shield) continue;
        if (const EquipItem* item = slot.GetItem())
            SetIcon(*View().SlideButtonIcon,
                    ViewBag::Get<EquipItemViewDescription>(item->Description()).Icon);
        break;
    }
    if (const EquipItem* magic = EquipmentUtil::FindMagic(hero))
        SetIcon(*View().PowerAttackButtonIcon,
                ViewBag::Get<EquipItemViewDescription>(magic->Description()).Icon);
}

void ControlButtonsUI::EnableSkillButtonReaction() {
    const Hero& hero = CurrentHero();
    const EquipItem* magic = EquipmentUtil::FindMagic(hero);
    // The model holds mana at the cost, so equal is full; more than that would be a fault of the data.
    View().PowerAttackButton->SetEnabled(magic && hero.Mana() == magic->Description().ManaCost);
}

void ControlButtonsUI::OnManaChange(const CoreParams& params) {
    const Hero& hero = params.ModelPath.GetSelf<Hero>();
    // The event comes from the collection of all heroes, so mana gained by a hero who is not
    // controlled is dropped here.
    if (&hero != _party->CurrentHero()) return;
    const EquipItem* magic = EquipmentUtil::FindMagic(hero);
    // Without magic this is false, which disables the button and keeps the sound off. The sound
    // also needs the button to be active in the hierarchy, so a hidden HUD stays quiet.
    const bool isFull = magic && hero.Mana() == magic->Description().ManaCost;
    OnScreenButtonAnimatorComponent& button = *View().PowerAttackButton;
    button.SetEnabled(isFull);
    // The model raises the change once, when the mana reaches the cost that holds it.
    if (isFull && button.GetSceneObject().IsActiveInHierarchy())
        AudioSourcePool::Instance().Play(View().SkillFillSound, 1, 0);
    DrawMana();
}

// Everything drawn here depends on the hero, so all of it is redone. Switching to a hero whose
// mana is already full arms the button without the sound, which belongs to OnManaChange.
void ControlButtonsUI::OnCharacterSelect() {
    DrawMana();
    UpdateIcons();
    EnableSkillButtonReaction();
}

void ControlButtonsUI::OnPartyUpdate(const CurrentHeroPartyHandlerArgs&) {
    OnCharacterSelect();
}

} // namespace Saltwake::World
