/*
 * Loads the player and sets up the services that live as long as it does. The configured server
 * decides between the online and the offline route; both send the same "getPlayer" request, check
 * the answer with ReadAnswer, build the model with LoadPlayer and meet in InstallPlayer. They
 * differ in failure: a server is asked again after a notice, while offline the error is thrown on.
 * CatchUp has to come last, because it takes the player from GlobalState and the communication
 * service from the Locator.
 */
#include "App/Bootstrap/ReloadablePart.h"

#include "App/Bootstrap/Steps.h"
#include "App/Bootstrap/Wiring.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Window.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/DefaultContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/Communication/SerializePlayerService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Settings/ClientSettingsService.h"

namespace Saltwake::Bootstrap {
namespace {

void LogEnvironment() {
    Log::Info("APP VERSION: {}", BuildInfo::AppVersion());
    Log::Info("BUILD NUMBER: {}", BuildInfo::BuildNumber());
    // The game can run without a window, and then there is no graphics API to name.
    Log::Info("Graphic API: {}", Window::Current() ? Window::GraphicsApi : "none");
    Log::Info("Data Path: {}", Folders::Program().string());
    Log::Info("Streaming Assets Path: {}", Application::BakedContentRoot().string());
    Log::Info("Persistent Data Path: {}", Folders::Data().string());
    Log::Info("Temporary Cache Path: {}", Folders::Cache().string());
}

struct LoadedPlayer {
    std::string Text;
    Ref<Player> Model;
};

/// The player of a server's answer, or nothing when the answer is of no use: a failed exchange, a refusal,
/// or a state that is not a player's.
std::optional<LoadedPlayer> TryLoadAnswer(const IRequestFuture& request) {
    // The service has logged why there is none.
    if (!request.Result()) return std::nullopt;
    // Parsing and building the model both report bad data by throwing. Here that becomes an empty
    // result, so that LoadFromServer asks again instead of ending the game.
    try {
        const PlayerAnswer answer = ReadAnswer(request);
        return LoadedPlayer{.Text = answer.Text, .Model = LoadPlayer(answer)};
    } catch (const std::exception& error) {
        Log::Warning("The server's answer to \"getPlayer\" is of no use: {}", error.what());
        return std::nullopt;
    }
}

/// A recording is a folder with the player and the batches that follow; the provider appends the latter.
void BeginRecording(std::string_view playerText) {
    // With the session "rec", the first load writes "player.json" into that folder and changes the
    // session to "commands.txt" in it. An empty session records nothing.
    const std::filesystem::path folder = GlobalState::Session();
    // After a restart the session already names the log, and the first player stays what it is replayed from.
    if (folder.empty() || folder.filename() == "commands.txt") return;
    Files::Write(folder / "player.json", playerText);
    GlobalState::SetSession((folder / "commands.txt").string());
}

void InstallPlayer(std::string_view playerText, const Ref<Player>& player,
                   CommunicationService& communication, DefaultContainer& services) {
    // Recorded before CatchUp sends anything, so that the session already names the log when the
    // first batch leaves, and the stored player is the one that the batches start from.
    BeginRecording(playerText);
    GlobalState::SetContext(player);
    RegisterMainContainer(services, communication, *player);
    CatchUp();
}

Routine LoadFromServer(Ref<DefaultContainer> services) {
    const auto communication =
        New<CommunicationService>(GlobalState::ServerKey(), New<HttpCommunicationProvider>(Config::Server()));
    while (true) {
        // Kept in a local across the wait, since the answer is read from the same request
        // afterwards.
        const Ref<IRequestFuture> request = communication->SendRequest(New<GetPlayerDataRequest>());
        co_yield request;
        if (const std::optional<LoadedPlayer> loaded = TryLoadAnswer(*request)) {
            // An earlier attempt's failure would hold back every batch.
            communication->ClearError();
            InstallPlayer(loaded->Text, loaded->Model, *communication, *services);
            co_return;
        }
        co_yield Notify(MessageType::DataError);
    }
}

Routine LoadOffline(Ref<DefaultContainer> services) {
    const auto communication =
        New<CommunicationService>(GlobalState::ServerKey(), New<MockCommunicationProvider>());
    try {
        const Ref<IRequestFuture> request = communication->SendRequest(New<GetPlayerDataRequest>());
        co_yield request;
        const PlayerAnswer answer = ReadAnswer(*request);
        InstallPlayer(answer.Text, LoadPlayer(answer), *communication, *services);
    } catch (const std::exception& error) {
        // Quitting saves, and must not write a half-loaded player over the file.
        if (const auto saver = services->Find<SerializePlayerService>()) saver->StopSaving();
        const std::filesystem::path save = SerializePlayerService::SavePath();
        // Without a save on the disk there is no file to tell of, so the first error goes on
        // unchanged.
        if (!Files::Exists(save)) throw;
        throw Error(fmt::format("The saved game \"{}\" cannot be loaded, and was left as it is: {}",
                                save.string(), error.what()));
    }
}

} // namespace

PlayerAnswer ReadAnswer(const IRequestFuture& request) {
    // A request without a result throws here. LoadFromServer has ruled that out beforehand, while
    // LoadOffline relies on the throw.
    PlayerAnswer answer{.Text = request.Result().value()};
    answer.State = Json::Parse(answer.Text);
    if (!answer.State.IsObject()) throw FormatError("The player's state is not a JSON object");
    // A missing header becomes an empty text, so that it ends in the same error as a time that is
    // not a number.
    const auto time = Numbers::TryParseLong(request.ResponseHeaders().Find("time").value_or(""));
    if (!time) throw FormatError("The player's state came without the server's time");
    answer.ServerTime = *time;
    return answer;
}

Ref<Player> LoadPlayer(const PlayerAnswer& answer) {
    ContextSession session;
    // The model's time starts from the answer's, not from the device's clock, and has to be set
    // before the player is built with this session.
    session.SetupServerTime(answer.ServerTime);
    // The repositories must be in GlobalState by now, which StaticPart sees to before the first
    // load; a restart uses them again.
    const auto player = New<Player>(RawNode(answer.State), GlobalState::RawNodeRepositories(), session);
    player->Initialize();
    return player;
}

Routine ReloadablePartCoroutine() {
    LogEnvironment();
    // Each load gets a new container, as a restart destroys the one registered under this name.
    const auto services = New<DefaultContainer>(MainContainer);
    co_yield RunStep(Config::Server().empty() ? LoadOffline(services) : LoadFromServer(services));
}

void RegisterMainContainer(DefaultContainer& services, CommunicationService& communication, Player& player,
                           bool saving) {
    communication.Attach(player);
    Locator::Resolve<AnalyticsService>()->Attach(player);
    services.Register(&communication);
    RegisterPlayerServices(services, player, saving);
    // By now the container is filled, so whatever resolves through the Locator from here on finds
    // the player's services.
    Locator::Register(&services);
    Locator::Resolve<ClientSettingsService>()->Initialize();
}

void CatchUp() {
    // Whether the voyage is paused comes from the saved client data, not from the player, so it is
    // passed in.
    const bool shipPaused = SaveDataService::CheckKey("Map", "Traveling", "Paused");
    GlobalState::GetPlayer().DoClientShipLogic(shipPaused);
    // Flushed after the ship's logic, so that the commands it has queued leave at once.
    Locator::Resolve<CommunicationService>()->Flush();
}

} // namespace Saltwake::Bootstrap
