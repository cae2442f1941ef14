/*
 * Checks how ViewBag finds the view description that belongs to a model's description: through the
 * nearest class with a binding, and with the entry's ancestors merged in. Each test loads a player
 * first, which starts the bag over the patched game data and binds the shell's own classes; some
 * then add bindings. A probe shows which factory made a view and what entry it was given. The
 * later tests read the shell's real view descriptions instead: the map points of quests, texts by
 * language and the forecasts of the chart.
 */
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "tests/Shell/Services/ServicesTest.h"

namespace Saltwake::Game {
namespace {

using testing::ElementsAre;
using Views = ServicesTest;

struct Probe final : ViewDescription {
    Probe(const RawNode& node, std::string factory) : ViewDescription(node), Factory(std::move(factory)) {}

    const std::string Factory;
    // Read through the base class, which is built before the members, so the node is there by now.
    const Json Entry = Node().RawData();
};

template <class TDescription>
void BindProbe(const std::string& name) {
    // The name is captured by value, because the factory runs at a later Get, when the argument of
    // this call may be gone.
    ViewBag::Bind<TDescription>([name](const RawNode& node) { return New<Probe>(node, name); });
}

TEST_F(Views, TheNearestBoundClassServesWhateverTheOrderOfBinding) {
    LoadPlayer();
    const auto item = [](std::string_view key) -> IDescription& {
        return Child<ItemCollection>(BlEntityId::Items)[key].Description();
    };
    // None of the classes that LoadPlayer binds is an ancestor of an item's description, so the
    // search fails, and the message names the item's own class.
    EXPECT_FAILS_WITH(ViewBag::Get<Probe>(item("cutlass1")), "ViewBag: type EquipItemDescription not found");

    BindProbe<InventoryItemDescription>("inventory");
    EXPECT_EQ(ViewBag::Get<Probe>(item("cutlass1")).Factory, "inventory");
    // The cutlass has already been served by "inventory", yet the nearer class takes over once it
    // is bound. "item" is bound last but lies farthest up, so it wins for neither the cutlass nor
    // the rope.
    BindProbe<UseItemDescription>("use");
    BindProbe<ItemDescriptionBase>("item");
    EXPECT_EQ(ViewBag::Get<Probe>(item("cutlass1")).Factory, "use");
    EXPECT_EQ(ViewBag::Get<Probe>(item("rope")).Factory, "inventory");
    // Repeated calls give the same object, so callers may hold references to a view.
    EXPECT_EQ(&ViewBag::Get<Probe>(item("rope")), &ViewBag::Get<Probe>(item("rope")));

    // A second binding for a class is refused, it does not replace the first.
    EXPECT_THROW(BindProbe<UseItemDescription>("again"), ArgumentError);
    // The rope's view is a Probe, and asking for it as another class throws instead of making a
    // second view.
    EXPECT_THROW(ViewBag::Get<TriggerViewDescription>(item("rope")), InvalidCastError);
    // Unbinding also ends the use of the view already made for the rope: the next Get goes on to
    // the ancestor "item".
    ViewBag::Unbind<InventoryItemDescription>();
    EXPECT_EQ(ViewBag::Get<Probe>(item("rope")).Factory, "item");
    ViewBag::Clear();
    EXPECT_THROW(ViewBag::Get<Probe>(item("rope")), InvalidOperationError);
}

TEST_F(Views, AnEntryInheritsFromAllItsAncestors) {
    // "items" patches the models and "^items" their view entries; "::" names the parent. The oar's
    // chain is oar, near, far, and then "missing", which has no entry and is passed over. The hen
    // and the egg name each other.
    LoadPlayer(R"({"items": {"oar": {"type": "Inventory"}, "hen": {"::": "oar"}},
                   "^items": {"far": {"::": "missing", "a": 1, "list": [1, 2], "deep": {"x": 1, "y": 1}},
                              "near": {"::": "far", "b": 2, "list": [3]}, "oar": {"::": "near", "deep": {"y": 2}},
                              "hen": {"::": "egg"}, "egg": {"::": "hen"}}})");
    BindProbe<ItemDescriptionBase>("item");
    auto& items = Child<ItemCollection>(BlEntityId::Items);
    // Values nearer to the oar win. The list [3] of "near" replaces [1,2] as a whole, while "deep"
    // is merged key by key: x stays 1 from "far" and y becomes 2 from the oar. The keys of "far"
    // come first, and b is added after them.
    EXPECT_EQ(ViewBag::Get<Probe>(items["oar"].Description()).Entry.ToText(),
              R"({"::":"near","a":1,"list":[3],"deep":{"x":1,"y":2},"b":2})");
    // A circle of parents ends in an error, not in an endless walk.
    EXPECT_FAILS_WITH(ViewBag::Get<Probe>(items["hen"].Description()), "comes back");
}

TEST_F(Views, DescriptionsInsideOthersFindTheirEntries) {
    LoadPlayer(R"({"^triggers": {"Quamir_1": {"locationPaths": "map-points.vault, map-points.1"},
                                 "Quamir_2": {"type": "story"}}})");
    // The patch gives both paths in one string, and the view splits it at the comma and keeps the
    // order. The second, map-points.1, is also the quest's delivery point.
    const auto& quest = ViewBag::Get<TriggerViewDescription>(Quest("Quamir_1").Description());
    EXPECT_THAT(quest.LocationMapPoints(),
                ElementsAre(&ModelAt<MapPoint>("map-points.vault"), quest.DeliveryMapPoint()));
    EXPECT_EQ(quest.ShortName(), "Hand in") << "the shipped entry keeps what the test does not lay over it";
    EXPECT_THROW(ViewBag::Get<TriggerViewDescription>(Quest("Quamir_2").Description()), ArgumentError);

    // This trigger is a part of the quest above, and its entry is found inside the parent's.
    const auto& part =
        ViewBag::Get<TriggerViewDescription>(ModelAt<Trigger>("triggers.Quamir_1.triggers.1").Description());
    EXPECT_EQ(part.NodeType, "subQuest");
    // A part without a delivery point gives null and does not throw.
    EXPECT_EQ(part.DeliveryMapPoint(), nullptr);

    const auto& gacha = ViewBag::Get<IAShopOfferViewDescription>(
        ModelAt<IAShopOffer>("game-shops.main.offers.gacha").Description());
    EXPECT_EQ(gacha.CardType, CardType::Big);
    EXPECT_THAT(gacha.HeroesOffsets, ElementsAre(0, 0, 0));
}

TEST_F(Views, TextsFollowTheLanguage) {
    LoadPlayer();
    const auto& gold = ViewBag::Get<SimpleResourceViewDescription>(
        ModelAt<SimpleResource>("simple-resources.gold").Description());
    EXPECT_EQ(gold.Name(), "Gold");
    Await(Locale::LoadLocale("ru"));
    // The view is the one fetched before the switch, so the name is looked up when asked for and
    // not fixed when the view is made.
    EXPECT_EQ(gold.Name(), "Золото");
    EXPECT_EQ(
        ViewBag::Get<MapPointViewDescription>(ModelAt<MapPoint>("map-points.ship").Description()).Info(), "");
}

TEST_F(Views, TheChartForecastsEachFixedIslandAtItsOwnDifficulty) {
    LoadPlayer();
    // Each pair is an island and a cave, and the cave is asked with the island's difficulty.
    // Islands answer through the location's methods, caves through the encounter's.
    for (const auto& [island, cave] :
         {std::pair("driftwood", "smugglers"), std::pair("beacon", "lighthouse")}) {
        auto& points = Child<MapPointCollection>(BlEntityId::MapPoints);
        const int difficulty = DifficultyUtil::GetDifficulty(points[island]);
        const auto& outside = ViewBag::Get<MapPointViewDescription>(points[island].Description());
        const auto& inside = ViewBag::Get<MapPointViewDescription>(points[cave].Description());
        EXPECT_THAT(outside.GetLocationPossibleEnemies(island, difficulty), testing::Contains("deckhand"));
        EXPECT_THAT(outside.GetLocationPossibleItems(island, difficulty), testing::Contains("wood"));
        EXPECT_THAT(inside.GetEncounterPossibleEnemies(cave, difficulty), testing::Contains("totem"));
        EXPECT_THAT(inside.GetEncounterPossibleItems(cave, difficulty), testing::Contains("wood"));
        // A difficulty without a forecast gives an empty list, not that of the nearest one.
        EXPECT_THAT(outside.GetLocationPossibleEnemies(island, 9), testing::IsEmpty());
    }
}

} // namespace
} // namespace Saltwake::Game
