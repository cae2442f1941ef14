#include "Engine/Scene/ComponentRegistry.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "tests/World/Hud/HudTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

using WorldEncounter::DefeatWindowUI;

/// The window of a fallen party over the HUD, with a long fight's loot and a short one's, in both languages
/// and three shapes of screen.
class LootWindowsGallery : public HudTest, public testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        if (!FindComponentType("GateComponent")) WorldEncounter::RegisterEncounterComponents();
        ResizeScreen(GetParam());
        Await(Locale::LoadLocale(GetParam().Language));
        StartPlayer();
        StartHud();
        for (const std::string& address : UIRegistry::PrefabPaths("Game.WorldEncounter")) Preload(address);
    }

    /// The defeat window with three of each item, pictured; its loot row, and the cells in it.
    std::pair<Bounds, std::vector<Bounds>> Lose(std::string_view page,
                                                std::initializer_list<const char*> items) {
        std::vector<Ref<IReward>> loot;
        for (const char* key : items) {
            loot.push_back(RewardFactory::Create(
                RawNode(
                    Json::Parse(fmt::format(R"({{"type": "item", "path": "items.{}", "amount": 3}})", key))),
                GetPlayer()));
        }
        UIManager::Instance().CreateWindow(New<DefeatWindowUI>(std::move(loot)), true, true);
        StepSeconds(0.6f);
        SaveGalleryPicture("Loot", page, GetParam());
        ExpectFitsTheScreen(page, GetParam(), Node("WorldCanvas"));
        SceneObject& row = Node("Loot");
        std::vector<Bounds> cells;
        for (const Ref<SceneObject>& cell : Deref(row.Find("Items")).Children())
            cells.push_back(UIRect::Of(*cell).WorldBounds());
        const Bounds shown = UIRect::Of(row).WorldBounds();
        UIManager::Instance().CloseWindowImmediately<DefeatWindowUI>();
        Step();
        return {shown, cells};
    }
};

TEST_P(LootWindowsGallery, ALongFightsLootScrollsInOneLineAndAShortOnesIsCentred) {
    // One line within the row's height, which starts in sight at its first cell and scrolls sideways.
    const auto [row, cells] =
        Lose("Defeat", {"wood", "rope", "sailcloth", "ironOre", "coal", "fish", "coral", "pearl", "herb"});
    ASSERT_EQ(cells.size(), 9u);
    for (const Bounds& cell : cells) {
        EXPECT_GE(cell.min.y, row.min.y - 0.5f);
        EXPECT_LE(cell.max.y, row.max.y + 0.5f);
    }
    EXPECT_GE(cells.front().min.x, row.min.x - 0.5f);
    EXPECT_GT(cells.back().max.x, row.max.x) << "the last cells wait off to the side";

    const auto [shortRow, few] = Lose("DefeatShort", {"wood", "fish"});
    ASSERT_EQ(few.size(), 2u);
    EXPECT_NEAR((few.front().min.x + few.back().max.x) / 2, shortRow.Center().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LootWindowsGallery, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
