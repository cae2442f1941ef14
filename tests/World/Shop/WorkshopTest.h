#pragma once

#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Workshop/Registration.h"
#include "tests/World/Shop/ShopTest.h"

namespace Saltwake::World {

/// A shop test in which the workbenches and the ship's workshops open their windows as they do in the game.
class WorkshopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        LinkWorkshopWindows();
    }

    void TearDown() override {
        ShopTest::TearDown();
        for (UiWindowType type : {UiWindowType::ProductionWindowUI, UiWindowType::KitchenWindowUI,
                                  UiWindowType::GardenProductionWindowUI, UiWindowType::CraftWindowUI})
            WorldWindows::Unregister(type);
    }
};

} // namespace Saltwake::World
