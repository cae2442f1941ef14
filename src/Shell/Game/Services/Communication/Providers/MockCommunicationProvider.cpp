/*
 * Stands in for the server with local data: the saved player file, or a built-in state when there
 * is none. Requests are told apart by their C++ type and answered at once with ready-made text. A
 * reset deletes the save, so the next player request starts a new game from the mock name kept in
 * the preferences.
 */
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Model/BLFrameworkV3/Core/ContextSession.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/SerializePlayerService.h"
#include "Shell/Game/Services/SaveDataService.h"

namespace Saltwake::Game {

namespace {

constexpr std::string_view MockNameKey = "INIT-DATA";
constexpr std::string_view DefaultMockName = "mock/init-data";

Ref<IRequestFuture> ResetPlayer(const ResetPlayerRequest& request) {
    // Without a name in the request, the one stored earlier stays in force for the next new game.
    if (request.MockName()) Preferences::SetString(MockNameKey, *request.MockName());
    // A write that came after the deletion would bring the old player back.
    if (const auto saver = Locator::Resolve<SerializePlayerService>()) saver->StopSaving();
    Files::Delete(SerializePlayerService::SavePath());
    return New<MockRequestFuture>("reset");
}

std::string StartNewPlayer() {
    // Other saved data goes too, so that nothing of the old player is mixed into the new one.
    SaveDataService::WipeAll();
    // With the default name the address is "_Data/mock/init-data".
    const std::string address = "_Data/" + MockCommunicationProvider::GetCurrentMockName();
    std::optional<std::string> state = Assets::ReadText(address);
    if (!state) throw KeyNotFoundError("There is no initial player state \"" + address + '"');
    return *std::move(state);
}

Ref<IRequestFuture> GetPlayerData() {
    // A missing save and an empty one are treated alike: both lead to a new player.
    std::string state = Files::TryRead(SerializePlayerService::SavePath()).value_or("");
    if (state.empty()) state = StartNewPlayer();
    HttpHeaders headers;
    // The caller expects the server's time in this header, so the session's own clock supplies it.
    headers.Set("time", std::to_string(ContextSession().UtcNow()));
    return New<MockRequestFuture>(std::move(state), std::move(headers));
}

} // namespace

std::string MockCommunicationProvider::GetCurrentMockName() {
    // The default is written on first use, so the preference exists from then on.
    if (!Preferences::HasKey(MockNameKey)) Preferences::SetString(MockNameKey, DefaultMockName);
    return Preferences::GetString(MockNameKey, DefaultMockName);
}

Ref<IRequestFuture> MockCommunicationProvider::SendRequest(const std::string&, const ICommand& request,
                                                           Delegate<bool()>) {
    if (const auto* reset = dynamic_cast<const ResetPlayerRequest*>(&request)) return ResetPlayer(*reset);
    if (dynamic_cast<const GetPlayerDataRequest*>(&request)) return GetPlayerData();
    throw ArgumentError("Unknown request type");
}

Ref<IRequestFuture> MockCommunicationProvider::SendCommands(const std::string&,
                                                            const std::vector<Ref<ICommand>>&) {
    // Nothing is applied here; any text but "error" counts as success for the service.
    return New<MockRequestFuture>("ok");
}

} // namespace Saltwake::Game
