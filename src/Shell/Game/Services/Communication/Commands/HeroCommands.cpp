#include "Shell/Game/Services/Communication/Commands/HeroCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/UseItem.h"

namespace Saltwake::Game {

Ref<ICommand> LevelUpHeroCommand::Handler(const CoreParams& params, const HeroHandlerArgs& args) {
    JsonArray items;
    for (const auto& [item, count] : args.UpgradeItems) {
        if (count < 1) continue;
        // An item that was used up may have left the tree, and no longer knows its path.
        const std::string path = std::string(BlEntityId::Items) + '.' + item->Description().Key();
        items.emplace_back(JsonArray{path, item->Key(), std::to_string(count)});
    }
    return New<LevelUpHeroCommand>(params.ModelPath.ToString(), items);
}

Ref<ICommand> UpgradeHeroCommand::Handler(const CoreParams& params) {
    return New<UpgradeHeroCommand>(params.ModelPath.ToString());
}

} // namespace Saltwake::Game
