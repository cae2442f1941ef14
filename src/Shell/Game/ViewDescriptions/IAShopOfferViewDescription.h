#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"

namespace Saltwake::Game {

enum class CardType { None, Small, Vertical, VerticalStarterPack, Big };
SALTWAKE_ENUM_NAMES(CardType, None, Small, Vertical, VerticalStarterPack, Big)

/// A tab of the shop.
enum class CardCategory { None, Recommended, Packs, Summoning, Resources, Arkanite };
SALTWAKE_ENUM_NAMES(CardCategory, None, Recommended, Packs, Summoning, Resources, Arkanite)

/// An entry of the "offers" in "^game-shops": the card that an offer is sold on.
struct IAShopOfferViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string& NameId() const { return Name.Id; }

    const LocalizedText Name = ReadText("nameId");
    const Game::CardType CardType = ReadEnum<Game::CardType>("type");
    const int Rarity = Node().GetInt("rarity");
    const std::string Image = Node().GetString("image");

    const std::vector<CardCategory> Categories = ReadEnums<CardCategory>("categories");
    /// The card's place in each of `Categories`.
    const std::vector<int> Orders = Node().GetIntArray("orders");

    /// The keys of the heroes who stand on the card, and how far each is moved.
    const std::vector<std::string> Heroes = Node().GetStringArray("heroes");
    const std::vector<float> HeroesOffsets = ReadOffsets();

    // The badges. One whose text is blank is not shown.
    const bool IsLimited = Node().GetBool("isLimited");
    const bool IsPopular = Node().GetBool("isPopular");
    const bool IsNew = Node().GetBool("isNew");
    const std::string SaleDiscount = Node().GetString("saleDiscount");
    const std::string SalePreviousPrice = Node().GetString("salePreviousPrice");
    const std::string Bonus = Node().GetString("bonus");

    // As "#rrggbb". Without a `BackColor` all four are the rarity's.
    const std::string BackColor = Node().GetString("backColor");
    const std::string BackCloudColor = Node().GetString("backCloudColor");
    const std::string CloudColor = Node().GetString("cloudColor");
    const std::string ShineColor = Node().GetString("shineColor");

private:
    std::vector<float> ReadOffsets() const {
        const std::vector<float> offsets = Node().GetFloatArray("offsets");
        return offsets.empty() ? std::vector<float>(Heroes.size()) : offsets;
    }
};

} // namespace Saltwake::Game
