#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Player.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

#include <benchmark/benchmark.h>

namespace Saltwake::Models {
namespace {

/// The shipped game's player with `state.range(0)` pieces of equipment in the bag, each its own item, as a
/// long game leaves it.
Ref<Player> PlayerWithItems(int count) {
    const RawNode data(ShippedData::GameData());
    Factories::Register();
    FuncUtil::Reset();
    FuncUtil::Prepare(data.GetNode(BlEntityId::Funcs));
    const auto player = New<Player>(RawNode(ShippedData::NewPlayer()), data, ContextSession());
    player->Initialize();

    constexpr std::string_view Kinds[] = {"items.cutlass1", "items.coat2",     "items.boots3",
                                          "items.ring1",    "items.necklace2", "items.staff3"};
    Inventory& bag = Inventory::Of(*player);
    for (int index = 0; index < count; ++index)
        bag.PutItems(*PathUtil::GetDescription<InventoryItemDescription>(*player, Kinds[index % 6]), 1);
    return player;
}

/// What the main thread does when a frame changed the player: the state as a document. Writing the text
/// happens on a worker. The budget is 2 ms for 500 items.
void SerialisePlayer(benchmark::State& state) {
    const Ref<Player> player = PlayerWithItems(int(state.range(0)));
    size_t members = 0;
    for (auto _ : state) {
        Json document = player->Serialize();
        members = document.IsObject() ? document.AsObject().size() : 0;
        benchmark::DoNotOptimize(document);
    }
    if (members == 0) state.SkipWithError("The player serialised to nothing");
    state.counters["items"] = double(Inventory::Of(*player).CountItems());
    player->Destroy();
}
BENCHMARK(SerialisePlayer)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

/// The worker's share of the same save.
void WritePlayerText(benchmark::State& state) {
    const Ref<Player> player = PlayerWithItems(int(state.range(0)));
    const Json document = player->Serialize();
    for (auto _ : state) benchmark::DoNotOptimize(document.ToText());
    player->Destroy();
}
BENCHMARK(WritePlayerText)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Saltwake::Models
