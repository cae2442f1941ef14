#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
struct WorkbenchHandlerArgs;
} // namespace Saltwake::Models

/// What the buildings produce and the workbenches craft.

namespace Saltwake::Game {

/// A recipe was ordered. The server picks the free slot by itself.
class ProductionAddTaskCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "productionAddTask";

    ProductionAddTaskCommand(const std::string& buildingPath, const std::string& recipeKey, int amount)
        : CommandBase(Id, {{"buildingPath", buildingPath}, {"recipeKey", recipeKey}, {"amount", amount}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// A slot handed over what it had finished.
class ProductionTakeItemsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "productionTakeItems";

    ProductionTakeItemsCommand(const std::string& buildingPath, const std::string& buildingKey,
                               const std::string& slotKey)
        : CommandBase(Id,
                      {{"buildingPath", buildingPath}, {"buildingKey", buildingKey}, {"slotKey", slotKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// The player cancelled a slot's order.
class ProductionCancelCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "productionCancel";

    ProductionCancelCommand(const std::string& buildingPath, const std::string& slotKey)
        : CommandBase(Id, {{"buildingPath", buildingPath}, {"slotKey", slotKey}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// A workbench crafted a recipe.
class CraftingCreateItemCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "createItem";

    CraftingCreateItemCommand(const std::string& workbenchPath, const std::string& recipeKey, int amount)
        : CommandBase(Id, {{"workbenchPath", workbenchPath}, {"recipeKey", recipeKey}, {"amount", amount}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const WorkbenchHandlerArgs& args);
};

} // namespace Saltwake::Game
