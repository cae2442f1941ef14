#pragma once

#include "Model/BLFrameworkV3/Essentials.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

/// Expects the statement to fail with the text, and to leave the player as it was.
#define EXPECT_REFUSED(statement, text)                                                                      \
    do {                                                                                                     \
        const std::string stateBefore = SavedText();                                                         \
        EXPECT_FAILS_WITH(statement, text);                                                                  \
        EXPECT_EQ(SavedText(), stateBefore);                                                                 \
    } while (false)

namespace Saltwake::Models {

/// A player aboard the ship, with the captain and the archer, 100 gold and a few items of the tests' own.
class ItemTest : public PlayerTest {
protected:
    void Begin(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");
    /// Restarts from the save, and expects the same state. Every reference to a model is void afterwards.
    void ExpectSameAfterReload();

    Inventory& Hold() const { return Inventory::Of(Context()); }
    ItemCollection& Items() const { return Child<ItemCollection>(BlEntityId::Items); }
    InventoryItemDescription& Kind(std::string_view key) const;
    int Held(std::string_view key) const { return Hold().GetItemAmount(Kind(key)); }
    SimpleResource& Gold() const { return ModelAt<SimpleResource>("simple-resources.gold"); }
    ItemSlot& Slot(std::string_view hero, std::string_view key) const {
        return GetHero(hero).ItemSlots()[key];
    }
    IRandom& Stream(std::string_view key) const { return Child<RandomCollection>(BlEntityId::Random)[key]; }
    /// How many effects of an entry are running.
    int Running(const std::string& effectKey) const;
    void LeaveSafety() const;

    template <class T = InventoryItem>
    T& Give(std::string_view key, int amount = 1) const {
        return CastTo<T>(Hold().PutItems(Kind(key), amount));
    }

    template <class TFactory>
    auto Rule(std::string_view json) const {
        return TFactory::Create(ParseNode(json), Context());
    }

    /// Notes `name` in `Events` whenever the category is raised on or below the model.
    void Watch(IModel& model, const EventCategory& category, const std::string& name);

    std::vector<std::string> Events;
};

} // namespace Saltwake::Models
