/*
 * Supplies the game data in one of two ways: composed from the assets that ship with the game, or
 * read from a pack that is downloaded and kept in the cache. On the server's path
 * LoadRepoFromServer settles on a folder, which either exists already or has just been filled by
 * Unpack, and ReadPack turns its files into the JSON that becomes GlobalState's repositories. A
 * pack's folder is taken as complete by its mere existence, so it must come into being in one
 * final move.
 */
#include "App/Bootstrap/GameData.h"

#include "App/Bootstrap/Steps.h"
#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/HttpClient.h"
#include "Model/Game.Models/Repository.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/WebRequestFuture.h"
#include "Shell/Game/Services/Communication/WebRequestHelper.h"
#include "Shell/Game/Utils/CompressUtil.h"

namespace Saltwake::Bootstrap {
namespace {

namespace fs = std::filesystem;

std::string ReadBuiltIn(const std::string& address) {
    std::optional<std::string> text = Assets::ReadText(address);
    if (!text) throw ContentError(fmt::format("The game data has no \"{}\"", address));
    return std::move(*text);
}

fs::path PacksFolder() {
    return Folders::Cache() / "repo";
}

/// The name becomes a folder of the cache, so it must not lead anywhere else.
bool IsPackName(std::string_view name) {
    constexpr size_t LongestFileName = 255;
    const auto isBarred = [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ';
    };
    return !name.empty() && name.size() <= LongestFileName && name != "." && name != ".." &&
           std::ranges::none_of(name, isBarred);
}

} // namespace

bool Unpack(std::string_view archive, const fs::path& folder) {
    const fs::path scratch = Folders::Cache() / "repo-unpacking";
    const bool isUnpacked = Log::Guarded([&] {
        // A run that was cut off may have left files here, which would otherwise mix with those of
        // this pack.
        Files::Delete(scratch);
        Files::Write(scratch / "pack.zip", archive);
        Files::CreateFolder(scratch / "files");
        CompressUtil::DecompressFile(scratch / "pack.zip", scratch / "files");
        Files::CreateFolder(folder.parent_path());
        // This comes last: whatever throws earlier leaves `folder` absent, so the next attempt
        // downloads again instead of taking half a pack for a whole one.
        Files::Move(scratch / "files", folder);
    });
    // Reached after a failure too, which Guarded has turned into false.
    Files::Delete(scratch);
    return isUnpacked;
}

Json ReadPack(const fs::path& folder) {
    JsonObject repository;
    for (const fs::path& file : Files::List(folder)) {
        // The file's name becomes the member's: "quests" is read as the member "quests", while
        // "quests.txt" is passed over.
        if (file.has_extension()) continue;
        try {
            repository.Add(file.filename().string(), Json::Parse(Files::Read(file)));
        } catch (const std::exception& error) {
            // Left in the cache, it would stop every later start as well.
            Files::Delete(folder);
            throw FormatError(fmt::format("The game data \"{}\" is broken: {}", file.string(), error.what()));
        }
    }
    return repository;
}

Json ComposeRepo() {
    return Repository::ComposeRepo([](const std::string& address) { return ReadBuiltIn(address); },
                                   Assets::List(Repository::SupplementFolder));
}

Routine LoadRepoFromServer() {
    // With the version "7" the pack's name is read from "7/last.txt" below ReposUrl, and a pack
    // named "a1" from "7/a1".
    const std::string baseUrl = fmt::format("{}/{}/", Config::ReposUrl(), ReadBuiltIn("_Data/ver"));
    fs::path folder;
    while (true) {
        const auto list = Download(baseUrl + "last.txt");
        co_yield list;
        const std::string packName = list->DownloadHandler().Body;
        if (!IsPackName(packName)) {
            Log::Warning("The data server's answer is not the name of a pack");
            co_yield NotifyRepoError();
            continue;
        }
        folder = PacksFolder() / packName;
        if (Files::FolderExists(folder)) break;

        // Reached only when the current pack is not in the cache, so the folders found here belong
        // to other names.
        for (const fs::path& olderPack : Files::ListFolders(PacksFolder())) Files::Delete(olderPack);
        // Tried once: a pack that cannot be had may have been replaced meanwhile, so the name is asked again.
        const Ref<HttpExchange> pack = HttpClient::Send(WebRequestHelper::Get(baseUrl + packName));
        co_yield New<EngineAsyncOperationFuture>(pack)->Run();
        const HttpResponse& answer = pack->Response();
        if (!answer.Succeeded())
            Log::Warning("The pack \"{}\" could not be downloaded: {}", packName, answer.ErrorText);
        else if (Unpack(answer.Body, folder)) break;
        co_yield NotifyRepoError();
    }
    // Both ways out of the loop leave `folder` naming an unpacked pack. If ReadPack throws, the
    // error ends this routine, and RunStep then quits the game.
    GlobalState::SetRawNodeRepositories(RawNode(ReadPack(folder)));
}

} // namespace Saltwake::Bootstrap
