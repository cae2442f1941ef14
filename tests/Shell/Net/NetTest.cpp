#include "tests/Shell/Net/NetTest.h"

#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"

#include <thread>

namespace Saltwake::Game {

void NetTest::Configure(bool packMessage) {
    const JsonObject section{{"Auth", server.Url(StandInServer::Account)}, {"PackMessage", packMessage}};
    Write("config.json", Json(JsonObject{{"Test", section}}).ToText());
    Config::Load("Test");
}

Player& NetTest::LoadPlayer(std::string_view dataPatch, std::string_view statePatch) {
    const RawNode gameData(ShippedData::Patched(ShippedData::GameData(), dataPatch));
    Factories::Register();
    // FuncUtil keeps its functions outside the player, so what an earlier player left is cleared
    // before this player's data is prepared.
    FuncUtil::Reset();
    FuncUtil::Prepare(gameData.GetNode("funcs"));
    Application::Current().ScenesDestroyed.Add(&FuncUtil::Reset);

    const auto player = New<Player>(RawNode(ShippedData::Patched(ShippedData::NewPlayer(), statePatch)),
                                    gameData, ContextSession());
    player->Initialize();
    GlobalState::SetContext(player);
    return *player;
}

void NetTest::Register(std::initializer_list<Ref<Object>> services) {
    const auto container = New<DefaultContainer>("MainContainer");
    for (const Ref<Object>& service : services) container->Register(service);
    Locator::Register(container);
}

// The condition is tested before the first frame, so one that already holds runs no frame at all.
// After 30 seconds the wait throws, and the test fails instead of hanging.
void NetTest::WaitUntil(FunctionRef<bool()> condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (!condition()) {
        if (steady_clock::now() > deadline) throw InvalidOperationError("The test waited in vain");
        // The pause gives the network real time, and the step after it runs a frame in which the
        // result can arrive.
        std::this_thread::sleep_for(milliseconds(2));
        Step();
    }
}

void NetTest::WaitFor(const Ref<IFuture>& future) {
    WaitUntil([&] { return future->HasEnded(); });
}

} // namespace Saltwake::Game
