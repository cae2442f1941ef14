#pragma once

#include "Base/FunctionRef.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Models {

/// A player with a purse and a hold that a test can fill and read.
class EconomyTest : public PlayerTest {
protected:
    /// Starts with 1000 gold. In the patch, `GOLD(5)` is a price, `ITEM(wood, 2)` a price or a reward, and
    /// `GLASS(5)` a reward of arkanite.
    void StartRich(std::string_view dataPatch, std::string_view statePatch = "{}");

    SimpleResource& Resource(const std::string& key) const {
        return ModelAt<SimpleResource>("simple-resources." + key);
    }
    int Gold() const { return Resource("gold").GetAmount(); }
    int Glass() const { return Resource("arkanite").GetAmount(); }

    Inventory& Hold() const { return Inventory::Of(Context()); }
    InventoryItemDescription& ItemKind(const std::string& key) const;
    int Held(const std::string& key) const { return Hold().GetItemAmount(ItemKind(key)); }
    InventoryItem& Give(const std::string& key, int amount) const {
        return Hold().PutItems(ItemKind(key), amount);
    }

    IRandom& Stream(const std::string& key) const { return ModelAt<IRandom>("random." + key); }
    int CountDraws(const std::string& stream, FunctionRef<void()> operation) const;

    /// The operation must fail with that text, and leave the player's document as it was.
    void ExpectRefused(FunctionRef<void()> operation, const std::string& reason) const;
    /// Saves, loads, and expects the same document again.
    void ExpectSurvivesRestart();
};

} // namespace Saltwake::Models
