// The servers' answers. The first byte chooses the exchange: the game server's answer to "getPlayer", which
// the player load reads and loads; its answer to a batch of commands; its answer to "resetPlayer", which the
// developer panel waits for; or the account server's answer to a sign-in. The second chooses how the answer
// comes (bits 0 and 1: status 200, 200, 500 or no connection; bit 2: without the "time" header). The rest is
// the body, packed or not, as the network delivers it.

#include "App/Bootstrap/ReloadablePart.h"
#include "Base/Clock.h"
#include "Base/ScopeExit.h"
#include "Engine/Platform/HttpClient.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/AuthMethods/AccountKeys.h"
#include "Shell/Game/AuthMethods/AccountRequestFuture.h"
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"
#include "fuzz/Support/FuzzGame.h"

#include <cstring>

namespace Saltwake::Fuzz {
namespace {

using namespace Bootstrap;

enum class Exchange { GetPlayer, Batch, SignIn, ResetPlayer, Count };

Ref<CommunicationService> MakeCommunication() {
    return New<CommunicationService>(GlobalState::ServerKey(),
                                     New<HttpCommunicationProvider>(Configuration::Config::Server()));
}

void GetPlayer() {
    const Ref<CommunicationService> communication = MakeCommunication();
    Ref<Player> player;
    // In the order of a restart.
    const ScopeExit destroy([&] {
        communication->Destroy();
        if (player) player->Destroy();
    });
    const Ref<IRequestFuture> request = communication->SendRequest(New<GetPlayerDataRequest>());
    Await(request);
    // As the player load does, which asks again when there is no answer, or one that it cannot read.
    if (!request->Result()) return;
    player = LoadPlayer(ReadAnswer(*request));
    communication->ClearError();
    communication->Attach(*player);
    PlayAndReload(*player);
}

void SendBatch() {
    const Ref<CommunicationService> communication = MakeCommunication();
    const ScopeExit destroy([&] { communication->Destroy(); });
    communication->AddCommand(New<ActivateTriggerCommand>("quest"));
    communication->AddCommand(New<CompleteTriggerCommand>("quest"));
    Await(communication->FlushAll());
}

void ResetPlayer() {
    const Ref<CommunicationService> communication = MakeCommunication();
    const ScopeExit destroy([&] { communication->Destroy(); });
    Await(communication->SendRequest(New<ResetPlayerRequest>("mock/init-data")));
}

void SignIn() {
    const auto request =
        New<AccountRequestFuture>(AccountRequestFuture::Command::Get, AuthMethodConstants::Local);
    Await(request);
    // The sign-in takes the keys of every answer that the request accepted.
    if (request->Answer() && !AccountKeys::Parse(*request->Answer()))
        Fault("An account server's answer was accepted without keys");
}

void Answer(std::string_view input) {
    if (input.size() < 2) return;
    const auto exchange =
        static_cast<Exchange>(static_cast<unsigned char>(input[0]) % static_cast<int>(Exchange::Count));
    const auto how = static_cast<unsigned char>(input[1]);
    const std::string body(input.substr(2));

    const SimulatedNetwork network([&](const HttpRequest&) {
        constexpr int Statuses[] = {200, 200, 500, 0};
        HttpResponse response{.Status = Statuses[how & 3], .Body = body};
        if (!(how & 4)) response.Headers.Set("time", std::to_string(Clock::UtcNowMs()));
        return response;
    });
    switch (exchange) {
    case Exchange::GetPlayer: return GetPlayer();
    case Exchange::Batch: return SendBatch();
    case Exchange::SignIn: return SignIn();
    case Exchange::ResetPlayer: return ResetPlayer();
    case Exchange::Count: break;
    }
}

} // namespace
} // namespace Saltwake::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Saltwake::Fuzz;
    StartGame();
    // The game server's answer to "getPlayer" with that save, at once and with the time.
    WriteSeedIfAsked([] { return std::string("\0\0", 2) + SaveInTheTutorial(); });
    Saltwake::Game::GlobalState::SetClientKey("fuzz-client-key");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Saltwake::Fuzz;
    Judge([&] { Answer(Text(data, size)); });
    EndFrame();
    return 0;
}

/// Half of the changes to a plain player's state are made to it as JSON, after the answer's two bytes of
/// head.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Saltwake::Fuzz::MutateHalfAsJson(data, size, maxSize, seed, 2);
}
