/*
 * Reads the colours and texts of one rarity from its node while the object is being made. Colours
 * come in two forms: the keys that start with "item", and "header", hold lists of bytes, while the
 * others hold colour text. The first form is required, so a list that is too short throws and no
 * object results. The second is optional and falls back to a clear colour.
 */
#pragma once

#include "Base/Color.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The name and the colours of one rarity.
struct RarityViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    // These initialisers call member functions of an object still being built. That works because
    // the functions use only the base, which is complete by then.
    const Color Border = ReadBytes("itemBorder");
    const Color Grade = ReadBytes("itemGrade");
    const Color Back = ReadBytes("itemBack");
    const Color BorderActive = ReadBytes("itemBorderActive");
    const Color GradeActive = ReadBytes("itemGradeActive");
    const Color BackActive = ReadBytes("itemBackActive");
    const Color BackSelect = ReadBytes("itemBackSelect");
    const Color BackDeselect = ReadBytes("itemBackDeselect");
    const Color InfoHeaderBorder = ReadBytes("itemInfoHeaderBorder");
    const Color InfoHeaderBack = ReadBytes("itemInfoHeaderBack");
    const Color InfoDescBorder = ReadBytes("itemInfoDescrBorder");
    const Color InfoDescBack = ReadBytes("itemInfoDescrBack");
    const Color Header = ReadBytes("header");
    const LocalizedText GradeText = ReadText("gradeTextId");
    /// The grade's name in colour markup.
    const LocalizedText GradeColorizedText = ReadText("gradeColorizedTextId");
    // From here on a wrong or missing key goes unreported and shows only as a clear colour.
    const Color GradeTextColor = ReadHex("gradeTextColor");
    const Color AffixColor = ReadHex("affixColor");
    const Color RecipeColor = ReadHex("recipeColor");
    const Color ShopBorder = ReadHex("shopBorder");
    const Color ShopBackground = ReadHex("shopBackground");
    const Color ShopCloud = ReadHex("shopCloud");
    const Color ShopBackCloud = ReadHex("shopBackCloud");
    const Color ShopShine = ReadHex("shopShine");
    const Color ShopButton = ReadHex("shopButton");

private:
    Color ReadBytes(std::string_view key) const;
    /// Clear when the text is missing or no colour.
    Color ReadHex(std::string_view key) const;
};

} // namespace Saltwake::World
