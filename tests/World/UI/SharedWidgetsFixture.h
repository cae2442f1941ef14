#pragma once

#include "Engine/UI/Canvas.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {

/// A player on the shipped data, the templates and atlases of the widgets, and a current canvas.
class SharedWidgetsTest : public WorldTest {
protected:
    explicit SharedWidgetsTest(DisplayMode display = DisplayMode::None) : WorldTest(display) {}

    void SetUp() override {
        StartPlayer(dataPatch, statePatch);
        for (const char* atlas : {"UIAtlases/UIAtlas0", "UIAtlases/Portraits"}) Preload(atlas);
        for (const std::string& address : UIRegistry::PrefabPaths("Game.World")) Preload(address);
        canvas = Spawn(R"({"use": "UI/Kit#Canvas", "name": "Canvas"})");
        CanvasHelper::Add("Canvas");
        CanvasHelper::SetCurrentCanvas("Canvas");
    }

    IContext& Context() const { return GetPlayer(); }
    Inventory& Bag() const { return Inventory::Of(GetPlayer()); }

    template <class T>
    T& Description(std::string_view path) const {
        return *PathUtil::GetDescription<T>(GetPlayer(), path);
    }

    Ref<IPrice> MakePrice(std::string_view json) const {
        return PriceFactory::Create(RawNode(Json::Parse(json)), GetPlayer());
    }
    Ref<IReward> MakeReward(std::string_view json) const {
        return RewardFactory::Create(RawNode(Json::Parse(json)), GetPlayer());
    }

    /// A node under the canvas for widgets without a template of their own.
    Ref<SceneObject> Board(std::string_view json = R"({"Rect": "fill", "Row": 8})") {
        return Spawn(json, canvas.Get());
    }

    /// Game data to add to the shipped data, set before `SetUp`.
    std::string dataPatch = "{}";
    /// Saved state to lay over the new player's, set before `SetUp`.
    std::string statePatch = "{}";
    UIManager& ui = UIManager::Instance();
    Ref<SceneObject> canvas;
};

} // namespace Saltwake::World
