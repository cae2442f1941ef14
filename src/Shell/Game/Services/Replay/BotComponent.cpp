#include "Shell/Game/Services/Replay/BotComponent.h"

#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/HttpClient.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/ImmediateGui.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/BuildInfo.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Services/Replay/ReplayHandlers.h"

namespace Saltwake::Game {

namespace {

BotComponent::ServiceRegistration& Registration() {
    static BotComponent::ServiceRegistration registration;
    return registration;
}

constexpr const char* TextType = "text/plain; charset=utf-8";

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (std::string& line : Strings::Split(Files::Read(file), '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

/// Blocks until the answer is there, or for the game's time-out; a failure to connect is an error of its own.
std::string Exchange(const HttpRequest& request) {
    const HttpResponse response = HttpClient::SendAndWait(request);
    if (response.Status == 0)
        throw Error(fmt::format("{} cannot be reached: {}", request.Url, response.ErrorText));
    return response.Body;
}

} // namespace

void BotComponent::SetServiceRegistration(ServiceRegistration registration) {
    Registration() = std::move(registration);
}

void BotComponent::Describe(Fields& fields) {
    fields.Optional("directory", _directory);
    fields.Optional("statServer", _statServer);
    fields.Optional("serverKey", _serverKey);
    fields.Optional("traceMode", _traceMode);
}

void BotComponent::OnGui() {
    // It lies in the splash scene of every build; only a bot build shows it.
    if (!Config::BotMode()) return;
    ImmediateGui& gui = ImmediateGui::Instance();
    if (gui.Button({100, 300, 200, 50}, "Continue")) Continue();
    if (gui.Button({100, 100, 200, 50}, "Start")) Start();
}

std::filesystem::path BotComponent::Folder() const {
    return Folders::Data() / ".." / "Sessions" / _directory;
}

void BotComponent::Continue() {
    if (_currentInterrupt && !_currentInterrupt->IsDone()) _currentInterrupt->Complete();
}

void BotComponent::Start() {
    if (_statServer.empty()) throw InvalidOperationError("Specify stat server");
    const std::string playerText = Files::Read(Folder() / "player.json");
    const RawNode state(Json::Parse(playerText));
    std::vector<std::string> lines = ReadLines(Folder() / "commands.txt");

    HttpRequest upload = WebRequestHelper::Post(_statServer, playerText, TextType);
    upload.Headers.Set("id", _serverKey);
    upload.Headers.Set("cmd", "upload");
    if (Exchange(upload) != "upload") throw Error("Upload error");
    Log::Info("Upload is OK");

    ContextSession session;
    session.SetupServerTime(state.GetLong("lts"));
    const auto player = New<Player>(state, GlobalState::RawNodeRepositories(), session);
    player->Initialize();
    GlobalState::SetContext(player);
    player->DoClientShipLogic(false);

    // Bot mode skips the loading of a player, and with it the services that the world section needs.
    if (Registration()) Registration()(*player);
    const auto communication = Locator::Resolve<CommunicationService>();
    if (!communication) throw InvalidOperationError("The replay has no communication service");
    communication->Flush();
    GlobalState::SetInitialized(true);

    New<CoroutineFuture>(Play(std::move(lines), player))->Run();
}

Routine BotComponent::Play(std::vector<std::string> commands, Ref<Player> player) {
    bool marked = false;
    for (const std::string& line : commands) {
        if (line.starts_with("break")) {
            _traceMode = true;
            continue;
        }
        if (line.starts_with("-")) {
            marked = true;
            continue;
        }
        if (!marked) continue;
        if (!line.starts_with("[")) {
            Log::Info("{}", line);
            continue;
        }
        if (_traceMode) {
            Log::Info(">>>> Wait interrupt");
            _currentInterrupt = New<InterruptBotFuture>();
            co_yield _currentInterrupt;
        }
        Log::Info("{}", line);
        const RawNode batch(Json::Parse(line));
        for (const RawNode& message : batch.ToRawNodeArray())
            HandlerFactory::Create(message)->Execute(*player);

        HttpRequest send = WebRequestHelper::Post(Config::Server(), line, TextType);
        send.Headers.Set("userId", _serverKey);
        send.Headers.Set("build", BuildInfo::BuildNumber());
        if (Exchange(send) != "ok") throw Error("Error");
        marked = false;
    }
}

} // namespace Saltwake::Game
