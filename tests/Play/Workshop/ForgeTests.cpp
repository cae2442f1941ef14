/*
 * Walks the hero along the street to the forge, opens the craft window by the button found there
 * and holds the create button until one rope is made. The result is read from the player's bag and
 * gold, not from the window. The save must be written before the start, and each tap waits until
 * its button has appeared.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

/// The harbour town's forge, reached on foot from the start of the street.
class AtTheForge : public GameTest {
protected:
    void SetUp() override {
        // The registry outlives a single test, so the type is added only if an earlier set-up has
        // not done so. The scene below names the type and needs it registered before it is loaded.
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
    }

    // Gives null when no craft window is on the stack, which the test also uses to learn that the
    // window has closed.
    static World::CraftWindowUI* Crafting() {
        for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows()) {
            if (auto* found = As<World::CraftWindowUI>(entry->Window.Get())) return found;
        }
        return nullptr;
    }

    Vector3 HeroPosition() {
        return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position();
    }

    // Item keys are looked up below "items", so "kelp" becomes "items.kelp".
    int Held(std::string_view key) {
        Inventory& bag = Inventory::Of(game.GetPlayer());
        return bag.GetItemAmount(*PathUtil::GetDescription<InventoryItemDescription>(
            game.GetPlayer(), fmt::format("items.{}", key)));
    }
};

TEST_F(AtTheForge, TheForgesButtonOpensTheCraftWindowWhereAHoldMakesRope) {
    game.WriteSave(GameDriver::Aboard(R"({"traveling": {"x": 13.5, "y": 12.5},
        "inventory": {"items": ["healthPotion", "1", "staminaTonic", "1", "kelp", "1"]},
        "items": {"kelp": {"c": {"1": {"amount": 4}}, "lid": 1}}})")
                       .ToText());
    game.Start();
    // The command needs the player that Start has loaded, and it comes before Begin so that play
    // begins ashore.
    EnterMapPointCommand::Create(game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["1"]);
    game.Begin();
    ASSERT_EQ(Held("kelp"), 4);

    // West along the quay, past the tavern and the board, to the smithy by the jetty.
    InputSimulator::KeyDown("A");
    // The key stays down while the wait runs, and x falls as the hero walks. The wait ends once x
    // lies between -22 and -20.
    game.WaitUntil("the forge's anvil", [&] { return std::abs(HeroPosition().x - -21.f) < 1.f; }, 12);
    InputSimulator::KeyUp("A");
    // One frame passes with the key up before the button is looked for.
    game.Step();
    game.WaitFor("Use/Button");
    game.Screenshot("Workshop/Forge");
    game.Tap("Use/Button");
    game.WaitFor("CreateButton");
    game.Wait(0.5f);
    World::CraftWindowUI* window = Crafting();
    ASSERT_TRUE(window);
    // This has to hold before going on, since the hold below makes whichever recipe is selected.
    ASSERT_EQ(window->SelectedRecipe()->Description().Key(), "rope") << "what the kelp makes comes first";
    game.Screenshot("Workshop/ForgeWindow");

    // Crafting asks for a press of some length, so the button is held and not tapped.
    game.Hold("CreateButton", 1.3f);
    game.WaitFor("ConfirmButton");
    EXPECT_EQ(Held("rope"), 1);
    // One rope uses two kelp: 4 - 2 = 2.
    EXPECT_EQ(Held("kelp"), 2);
    EXPECT_EQ(
        game.GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].GetAmount(),
        98);
    // The confirmation is dismissed first, and then the craft window below it can be closed.
    game.Tap("ConfirmButton");
    game.Wait(0.5f);
    game.Tap("CloseButton");
    game.WaitUntil("the window to close", [&] { return !Crafting(); }, 3);
}

} // namespace
} // namespace Saltwake::Play
