#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::World {

/// The references of the block templates: the container of each card, in slot order.
struct CardBlockUIView : Component, IView {
    std::vector<Weak<UIRect>> CardsContainers;

    void Describe(Fields& fields) override;
};

/// One place in the shop's run of cards, with one or two cards that close with it.
class CardBlockUIBase : public UIObject<CardBlockUIView> {
public:
    Signal<IAShopOffer&> OfferAccepted;

    const std::vector<OfferView>& Offers() const { return _offerViews; }

    CardBlockUIBase(std::vector<OfferView> offerViews, Ref<SpriteAtlas> atlas)
        : _offerViews(std::move(offerViews)), _atlas(std::move(atlas)) {}

protected:
    void OnInitialize() override;
    void OnDrop() override;
    virtual void CreateCards() = 0;
    void OnOfferAccept(IAShopOffer& offer) { OfferAccepted(offer); }

    const std::vector<OfferView> _offerViews;
    const Ref<SpriteAtlas> _atlas;
};

/// One or two small cards.
class TwoSmallBlockUI final : public CardBlockUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/TwoSmallBlock"};
    using CardBlockUIBase::CardBlockUIBase;

private:
    void CreateCards() override;
};

/// A pack.
class VerticalBlockUI final : public CardBlockUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/OneVerticalBlock"};
    using CardBlockUIBase::CardBlockUIBase;

private:
    void CreateCards() override;
};

/// The summoning.
class BigBlockUI final : public CardBlockUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/BigGachaBlock"};
    using CardBlockUIBase::CardBlockUIBase;

private:
    void CreateCards() override;
};

} // namespace Saltwake::World
