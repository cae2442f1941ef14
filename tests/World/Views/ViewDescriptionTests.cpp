/*
 * Checks how view descriptions read their JSON: which defaults stand in for missing keys, which
 * texts come from the locale instead, and which malformed values throw. Most tests build a
 * description straight from a small node and read its fields. The last two cover WhereIsItem,
 * which lists the places an item comes from, names them in the current language and picks an icon
 * for each.
 */
#include "Base/Strings.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

// Gives a node that exists even for "{}". That differs from a default RawNode, which stands for no
// entry at all, as the projectile checks show.
RawNode Node(std::string_view json) {
    return RawNode(Json::Parse(json));
}

class ViewDescriptions : public WorldTest {
protected:
    void SetUp() override { StartPlayer(); }
};

TEST_F(ViewDescriptions, CharactersAndEnemiesReadTheirDefaultsAndTheirSkills) {
    const auto captain =
        New<CharacterViewDescription>(Node(R"({"bloodColor": "violet", "states": {"Jump": {"height": 3}}})"));
    EXPECT_EQ(captain->BloodColor, BloodColor::Violet);
    EXPECT_EQ(captain->Order, 100);
    EXPECT_FLOAT_EQ(captain->FullBodyScaleModifier, 1);
    // States are looked up by the stable hash of their name, not by the name itself.
    EXPECT_FLOAT_EQ(captain->GetStateSettings(Strings::StableHash("Jump")).GetFloat("height"), 3);
    // A state that was never described still returns settings, which answer with the default
    // passed in, here 7.
    EXPECT_FLOAT_EQ(captain->GetStateSettings(Strings::StableHash("Swim")).GetFloat("height", 7), 7);
    EXPECT_EQ(New<CharacterViewDescription>(Node("{}"))->BloodColor, BloodColor::Normal);

    // The first node is the enemy, the second the table in which its skill names are looked up.
    // "lost" is left out of that table on purpose.
    const auto gull = New<EnemyViewDescription>(Node(R"({"type": "flying", "skills": ["dive", "lost"]})"),
                                                Node(R"({"dive": {"colorType": "attack"}})"));
    EXPECT_EQ(gull->EnemyType, EnemyType::Flying);
    // A skill without an entry keeps its place, so indexes follow the list in the data. The size
    // is asserted because the next lines index into it.
    ASSERT_EQ(gull->Skills.size(), 2u);
    EXPECT_EQ(gull->Skills[0]->SkillColor, Color::FromBytes(210, 82, 82));
    EXPECT_EQ(gull->Skills[1]->SkillColor, Color::FromBytes(68, 169, 51)) << "a skill without an entry";
}

TEST_F(ViewDescriptions, EffectsAndProjectilesWithoutAnEntryShowNothing) {
    const auto blink = New<EffectViewDescription>(Node(R"({"blinkTime": 0.2, "blinkColor": [255, 128, 0]})"));
    // Channels are bytes scaled to the range 0 to 1, so 128 becomes about 0.502. With three
    // channels given, alpha is 1.
    EXPECT_FLOAT_EQ(blink->BlinkColor.g, 128.f / 255);
    EXPECT_FLOAT_EQ(blink->BlinkColor.a, 1);
    EXPECT_EQ(New<EffectViewDescription>(Node(R"({"blinkColor": [1]})"))->BlinkColor, Color::Clear())
        << "without a blink its colour is not read";
    // The same one-channel colour that was ignored above is an error once there is a blink to use
    // it.
    EXPECT_THROW(New<EffectViewDescription>(Node(R"({"blinkTime": 1, "blinkColor": [1]})")), Error);
    EXPECT_EQ(New<EffectViewDescription>(Node(R"({"iconType": "Soaring"})"))->IconType,
              EffectIconTypes::Soaring);
    // Icon type names are matched by case.
    EXPECT_THROW(New<EffectViewDescription>(Node(R"({"iconType": "soaring"})")), Error);

    EXPECT_TRUE(New<ProjectileViewDescription>(Node(R"({"prefab": "Projectiles/Arrow"})"))->StayInWall);
    // The default depends on whether there is an entry: a described projectile stays in the wall
    // unless told otherwise, an absent one does not.
    EXPECT_FALSE(New<ProjectileViewDescription>(RawNode())->StayInWall);
}

TEST_F(ViewDescriptions, ItemsBuildingsAndRaritiesFallBackToTheirOwnTexts) {
    const auto blueprint = New<RecipeItemViewDescription>(Node("{}"));
    EXPECT_EQ(blueprint->Name(), Locale::GetString("Empty"));
    EXPECT_EQ(blueprint->ItemType(), Locale::GetString("NoType"));
    EXPECT_EQ(New<ShipBuildingViewDescription>(Node(R"({"slotTextId": ""})"))->SlotsText(),
              Locale::GetString("Ship-buildings_SlotsCount"));

    const auto tonic =
        New<UseItemViewDescription>(Node(R"({"byEffectTypes": ["Healing", "Stamina", "Healing"]})"));
    // Healing is listed twice but kept once.
    EXPECT_EQ(tonic->ByEffectTypes, (std::vector{ByEffectTypes::Healing, ByEffectTypes::Stamina}));

    // The object is left open here; the loop adds the remaining keys and the closing brace comes
    // when the node is parsed.
    std::string rarity = R"({"gradeTextColor": "#FF000080")";
    for (const char* key : {"itemBorder", "itemGrade", "itemBack", "itemBorderActive", "itemGradeActive",
                            "itemBackActive", "itemBackSelect", "itemBackDeselect", "itemInfoHeaderBorder",
                            "itemInfoHeaderBack", "itemInfoDescrBorder", "itemInfoDescrBack", "header"})
        rarity += fmt::format(R"(, "{}": [255, 128, 0, 255, 9])", key);
    const auto colors = New<RarityViewDescription>(Node(rarity + "}"));
    // The last pair of hex digits is alpha: 80 is 128.
    EXPECT_EQ(colors->GradeTextColor, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(colors->ShopCloud, Color::Clear());
    // Numbers after the fourth are ignored: 255, 128, 0, 255, 9 gives FF8000FF.
    EXPECT_EQ(colors->Grade.ToHexRgba(), "FF8000FF");
    EXPECT_THROW(New<RarityViewDescription>(Node(R"({"itemBorder": [1, 2, 3]})")), Error);
}

TEST_F(ViewDescriptions, AnItemIsFoundWhereTheTableSaysAndInTheShopOnlyWhileItIsSold) {
    // smallBook stands under all four entries but gets two sources. The quest entry counts as it
    // is, a shop entry only if that shop offers the item, and the gossip type gives none.
    const WhereIsItem table(Node(R"({
        "boards": {"type": "quest", "items": ["smallBook", "pearl"]},
        "main": {"type": "shop", "items": ["smallBook", "cutlass3"]},
        "other": {"type": "shop", "items": ["smallBook"]},
        "rumours": {"type": "gossip", "items": ["smallBook"]}})"));
    // Kept from before the language changes, to compare with later.
    const std::string quests = Locale::GetString("QuestBoard_Name");
    const std::string shop = Locale::GetString("Shop_Text_Header");
    EXPECT_EQ(table.GetSources("smallBook"),
              (std::vector<ItemSource>{{quests, "quest", "boards"}, {shop, "shop", "main"}}));
    Await(Locale::LoadLocale("ru"));
    EXPECT_EQ(WhereIsItem::NameOf(table.GetSources("smallBook")[0], "smallBook"),
              Locale::GetString("QuestBoard_Name"))
        << "a line names its place again in the language of the moment";
    // Proves that the two languages differ here; otherwise the check above would pass even with a
    // name that was never renewed.
    EXPECT_NE(Locale::GetString("QuestBoard_Name"), quests);
    Await(Locale::LoadLocale("en"));
    EXPECT_TRUE(table.GetSources("cutlass3").empty()) << "the shop has no offer of it";
    EXPECT_TRUE(table.GetSources("nothing").empty());
}

// GetSources drops the gossip type in the test above, but IconOf still answers for it with the
// fallback and does not throw.
TEST_F(ViewDescriptions, EachKindOfSourceHasAnIconOfItsOwnAndAnUnknownOneTheAnchor) {
    const std::pair<ItemSource, std::string_view> cases[] = {
        {{"", "quest", "boards"}, "Quest_Banner"},   {{"", "shop", "main"}, "Icon_Coins"},
        {{"", "enemy", "drop"}, "AttackSword"},      {{"", "elite", "drop"}, "EliteEnemy"},
        {{"", "building", "Cabin"}, "Icon_Cabin"},   {{"", "workbench", "forge"}, "Icon_Forge"},
        {{"", "gossip", "rumours"}, "Glyph_Anchor"},
    };
    for (const auto& [source, icon] : cases) EXPECT_EQ(WhereIsItem::IconOf(source), icon) << source.Type;
}

} // namespace
} // namespace Saltwake::World
