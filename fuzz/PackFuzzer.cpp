// The game data packs that the data server sends: the bytes are the archive, unpacked into the cache and
// read as the start-up does; the game data is then readied, and a new player is loaded and played on it.
//
// The archive's checksums would turn nearly every change to what it holds into a refusal, so half of the
// changes are made to one entry's content, as bytes or as JSON, and the archive is written anew around it.

#include "App/Bootstrap/GameData.h"
#include "App/Bootstrap/ReloadablePart.h"
#include "Base/ScopeExit.h"
#include "Engine/Platform/Compression.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Model/Game.Models/Player.h"
#include "fuzz/Support/FuzzGame.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <zip.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Saltwake::Fuzz {
namespace {

using namespace Bootstrap;
namespace fs = std::filesystem;

void LoadPack(std::string_view archive) {
    const fs::path folder = Folders::Cache() / "repo" / "pack";
    // The start-up unpacks only a pack that it does not have.
    Files::Delete(folder);
    if (!Unpack(archive, folder)) return;
    UseGameData(RawNode(ReadPack(folder)));

    const Ref<Player> player = LoadNewPlayer();
    const ScopeExit destroy([&] { player->Destroy(); });
    PlayAndReload(*player);
}

/// The shipped game data as the data server would pack it.
std::string ShippedPack() {
    const fs::path folder = Folders::Cache() / "shipped-pack";
    const fs::path archive = Folders::Cache() / "shipped-pack.zip";
    const Json gameData = ComposeRepo();
    for (const auto& [name, collection] : gameData.AsObject())
        Files::Write(folder / name, collection.ToText());
    Compression::CreateZip(folder, archive);
    Files::Delete(folder);
    return Files::Read(archive);
}

// ---- Changing one entry

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

std::optional<std::string> ReadEntry(zip_t* zip, zip_uint64_t index) {
    zip_stat_t stat;
    // The size comes from the archive, which may have been changed to claim gigabytes.
    constexpr zip_uint64_t LargestEntry = 16 << 20;
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > LargestEntry)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0),
                                                                   zip_fclose);
    if (!entry) return std::nullopt;
    std::string bytes(stat.size, '\0');
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        return std::nullopt;
    return bytes;
}

/// The archive with one entry changed by libFuzzer's own mutations; nothing when it cannot be read.
std::optional<std::string> MutateEntry(std::string_view archive, unsigned seed) {
    const fs::path file = Folders::Cache() / "mutated.zip";
    Files::Write(file, archive);
    int code = 0;
    Archive zip(zip_open(file.c_str(), 0, &code), zip_discard);
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
    if (count <= 0) return std::nullopt;

    std::minstd_rand random(seed);
    const auto index = static_cast<zip_uint64_t>(random() % static_cast<unsigned>(count));
    std::optional<std::string> content = ReadEntry(zip.get(), index);
    if (!content) return std::nullopt;
    const size_t size = content->size();
    if (std::optional<std::string> changed =
            random() % 2 ? MutateJson(*content, random(), size + 4096) : std::nullopt) {
        content = std::move(changed);
    } else {
        content->resize(size + size / 8 + 64);
        content->resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(content->data()), size, content->size()));
    }

    // The source reads the content when the archive is written, which is before the function ends.
    zip_source_t* replacement = zip_source_buffer(zip.get(), content->data(), content->size(), /*freep=*/0);
    if (!replacement) return std::nullopt;
    if (zip_file_replace(zip.get(), index, replacement, 0) != 0) {
        zip_source_free(replacement);
        return std::nullopt;
    }
    if (zip_close(zip.get()) != 0) return std::nullopt;
    std::ignore = zip.release(); // Closing has freed it.
    return Files::TryRead(file);
}

} // namespace
} // namespace Saltwake::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Saltwake::Fuzz;
    StartGame();
    WriteSeedIfAsked([] { return ShippedPack(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Saltwake::Fuzz;
    Judge([&] { LoadPack(Text(data, size)); });
    EndFrame();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    using namespace Saltwake::Fuzz;
    if (seed % 2 == 0) {
        if (const auto mutated = MutateEntry(Text(data, size), seed / 2);
            mutated && mutated->size() <= maxSize) {
            std::memcpy(data, mutated->data(), mutated->size());
            return mutated->size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
