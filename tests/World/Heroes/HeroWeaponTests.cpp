#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/Player/HeroViewMapping.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// A captain who may hold any weapon but a bow: the cutlass swings with "Blade", a greatsword with "Heavy",
/// and a staff with neither, but floats beside the hero.
struct HeroWeapons : WorldTest {
    void SetUp() override {
        StartPlayer(
            R"({"heroes": {"captain": {"slots": {"weapon": {"tags": ["OneHanded", "TwoHanded", "Magical"]}}}}})");
        StartLevel();
        StartParty(Spot("Arena"));
    }

    /// Taken out of the ship's hold, as the inventory does.
    EquipItem& Item(std::string_view key) const {
        auto& kinds = GetPlayer().GetChild<ItemCollection>(BlEntityId::Items).GetDataSource();
        return CastTo<EquipItem>(
            Inventory::Of(GetPlayer()).PutItems(CastTo<InventoryItemDescription>(kinds.GetChild(key)), 1));
    }

    bool IsOn(std::string_view collider) const {
        return Deref(Deref(HeroView().View()->WeaponCollidersRoot.Get()).Find(collider)).IsActive();
    }
};

TEST_F(HeroWeapons, TheWeaponTakenUpLastIsTheOneShownAlsoWhenTakenWhileAnotherStillLoads) {
    struct Case {
        std::vector<std::string> taken;
        bool blade;
        bool heavy;
        bool floats;
    };
    // The staff's orb loads over some frames the first time, and the greatsword has nothing to load.
    const Case cases[] = {
        {{"staff1", "greatsword1"}, false, true, false},
        {{"greatsword1", "staff1"}, false, false, true},
        {{"staff1", "greatsword1", "staff1"}, false, false, true},
    };
    ItemSlot& slot = HeroControl().GetHero().ItemSlots()["weapon"];
    ASSERT_TRUE(HeroView().View()->IsReady());
    ASSERT_TRUE(IsOn("Blade")) << "the cutlass to begin with";
    for (const Case& c : cases) {
        for (const std::string& key : c.taken) slot.Equip(Item(key));
        StepUntil([&] { return HeroView().View()->IsReady(); }, 5);
        Step(10);
        EXPECT_EQ(IsOn("Blade"), c.blade) << "after " << c.taken.back();
        EXPECT_EQ(IsOn("Heavy"), c.heavy) << "after " << c.taken.back();
        EXPECT_EQ(HeroView().View()->FloatingMagicWeapon != nullptr, c.floats) << "after " << c.taken.back();
    }
}

} // namespace
} // namespace Saltwake::World
