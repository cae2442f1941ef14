/*
 * Fills one place of the shop's run of cards. Initialization empties the block's containers and
 * then calls CreateCards, which each kind of block overrides to build its own cards, putting the
 * offer at index N into container N. Small and vertical blocks listen to their cards and pass an
 * accepted offer on through the block's own signal, while the big block only creates its cards.
 */
#include "World/Game.World/UI/Shop/CardBlocks.h"

#include "Engine/Scene/Fields.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shop/ShopCards.h"

namespace Saltwake::World {

void CardBlockUIView::Describe(Fields& fields) {
    fields.Required("CardsContainers", CardsContainers);
}

void CardBlockUIBase::OnInitialize() {
    UIObject::OnInitialize();
    // The containers are emptied before CreateCards, because the new cards go into these same
    // containers and would be destroyed with the old children.
    for (const Weak<UIRect>& container : View().CardsContainers)
        container->GetSceneObject().DestroyChildren();
    CreateCards();
}

void CardBlockUIBase::OnDrop() {
    OfferAccepted.Clear();
    UIObject::OnDrop();
}

void TwoSmallBlockUI::CreateCards() {
    for (size_t slot = 0; slot < _offerViews.size(); ++slot) {
        const auto& [offer, view] = _offerViews[slot];
        if (view->CardType != CardType::Small)
            throw OutOfRangeError("CardType: Wrong Card Type for generating shop card.");
        // The at() call throws when a block has more offers than its prefab has containers.
        const auto card = GetUIManager().CreateUiObject(New<ShopCardSmallUI>(*offer, *view, _atlas),
                                                        *View().CardsContainers.at(slot), this);
        Listen(card, &ShopCardBaseUI::OfferAccepted, {this, &TwoSmallBlockUI::OnOfferAccept});
    }
}

void VerticalBlockUI::CreateCards() {
    for (size_t slot = 0; slot < _offerViews.size(); ++slot) {
        const auto& [offer, view] = _offerViews[slot];
        // Held as the base type, so both kinds of card share the creation and the listening below.
        Ref<ShopCardBaseUI> card;
        if (view->CardType == CardType::VerticalStarterPack)
            card = New<ShopCardMiddleStarterPackUI>(*offer, *view, _atlas);
        else if (view->CardType == CardType::Vertical) card = New<ShopCardMiddleUI>(*offer, *view, _atlas);
        else throw OutOfRangeError("CardType: Wrong Card Type for generating shop card.");
        GetUIManager().CreateUiObject(card, *View().CardsContainers.at(slot), this);
        Listen(card, &ShopCardBaseUI::OfferAccepted, {this, &VerticalBlockUI::OnOfferAccept});
    }
}

void BigBlockUI::CreateCards() {
    for (size_t slot = 0; slot < _offerViews.size(); ++slot) {
        const auto& [offer, view] = _offerViews[slot];
        GetUIManager().CreateUiObject(New<ShopCardBigUI>(*offer, *view, _atlas),
                                      *View().CardsContainers.at(slot), this);
    }
}

} // namespace Saltwake::World
