// The offline player's save: the bytes are "data.json", read at the start through the offline server as the
// player load reads it, and the player is then played a little, saved and loaded again.

#include "App/Bootstrap/ReloadablePart.h"
#include "Base/ScopeExit.h"
#include "Engine/Platform/Files.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/Communication/SerializePlayerService.h"
#include "fuzz/Support/FuzzGame.h"

#include <cstring>

namespace Saltwake::Fuzz {
namespace {

using namespace Bootstrap;

void LoadSave(std::string_view save) {
    Files::Write(SerializePlayerService::SavePath(), save);
    const auto provider = New<MockCommunicationProvider>();
    const Ref<IRequestFuture> request = provider->SendRequest("", *New<GetPlayerDataRequest>(), {});
    Await(request);
    const Ref<Player> player = LoadPlayer(ReadAnswer(*request));
    const ScopeExit destroy([&] { player->Destroy(); });
    PlayAndReload(*player);
}

} // namespace
} // namespace Saltwake::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Saltwake::Fuzz;
    StartGame();
    WriteSeedIfAsked([] { return SaveInTheTutorial(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Saltwake::Fuzz;
    Judge([&] { LoadSave(Text(data, size)); });
    EndFrame();
    return 0;
}

/// Half of the changes are made to the save as JSON.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Saltwake::Fuzz::MutateHalfAsJson(data, size, maxSize, seed);
}
