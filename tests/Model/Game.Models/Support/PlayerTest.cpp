/*
 * Builds a whole player from patched copies of the shipped data and lets a test drive its clock by
 * hand. Both ways of starting end in StartWith, and MakeContext creates and initialises the player
 * that the fixture casts back.
 */
#include "tests/Model/Game.Models/Support/PlayerTest.h"

#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"

namespace Saltwake::Models {

Player& PlayerTest::Start(std::string_view dataPatch, std::string_view statePatch) {
    return StartWith(ShippedData::Patched(ShippedData::GameData(), dataPatch),
                     ShippedData::Patched(ShippedData::NewPlayer(), statePatch));
}

Player& PlayerTest::StartWith(const Json& gameData, const Json& document) {
    return CastTo<Player>(Load(RawNode(gameData), RawNode(document)));
}

void PlayerTest::Pass(int64_t milliseconds) {
    // The clock moves first, so that each update below sees the new time.
    AdvanceTime(milliseconds);
    Player& player = GetPlayer();
    player.UpdateShipBuildings(player.UtcNow());
    player.UpdateNpcs(player.UtcNow());
    player.UpdateHeroes(player.UtcNow());
}

Ref<IContext> PlayerTest::MakeContext(const RawNode& initNode, const RawNode& repositories,
                                      const ContextSession& session) {
    // FuncUtil is static and outlives a test, so functions of the previous repository are cleared
    // before these are prepared.
    Factories::Register();
    FuncUtil::Reset();
    FuncUtil::Prepare(repositories.GetNode(BlEntityId::Funcs));

    const auto player = New<Player>(initNode, repositories, session);
    player->Initialize();
    return player;
}

} // namespace Saltwake::Models
