/*
 * Looks up a folder named by the digest of its recipe and, on a miss, fills a scratch folder and
 * renames it into place. Each hit renews the folder's time, which is what pruning goes by.
 */
#include "Baker/Core/Cache.h"

#include "Baker/Core/BakeError.h"

#include <glib.h>

namespace Saltwake::Baker {

namespace fs = std::filesystem;

namespace {

/// Raise this whenever the same recipe comes to give a different result.
constexpr std::string_view CacheVersion = "5";

constexpr std::chrono::days UnusedLifetime{30};

} // namespace

std::string Digest(std::string_view bytes) {
    gchar* text = g_compute_checksum_for_data(G_CHECKSUM_SHA256,
                                              reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string digest = text;
    g_free(text);
    return digest;
}

Cache::Cache(Path root) : _root(std::move(root)) {}

Path Cache::DefaultRoot() {
    return Path(g_get_user_cache_dir()) / "saltwake" / "baker";
}

Path Cache::Fetch(std::string_view recipe, const Producer& produce) const {
    const Path entry = _root / fmt::format("{}-{}", CacheVersion, Digest(recipe));
    std::error_code failure;
    // Touching the entry is also the test for it: the call fails if it is missing.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), failure);
    if (!failure) {
        return entry;
    }

    // An entry appears whole or not at all. Of two that race, the loser's equal result is dropped.
    const ScratchFolder scratch(_root);
    // If this throws, the scratch folder goes and nothing is stored. It lies in _root so that the
    // rename stays within one file system.
    produce(scratch.GetPath());
    fs::rename(scratch.GetPath(), entry, failure);
    if (failure && !fs::exists(entry)) {
        throw BakeError("cannot store {}: {}", entry.string(), failure.message());
    }
    return entry;
}

void Cache::Prune() const {
    const auto now = fs::file_time_type::clock::now();
    const Path marker = _root / "last-pruned";
    std::error_code absent;
    // A missing marker yields the earliest possible time, so the first call goes on to prune.
    if (fs::last_write_time(marker, absent) > now - std::chrono::days(1)) {
        return;
    }
    WriteFile(marker, "\n");
    for (const fs::directory_entry& entry : fs::directory_iterator(_root)) {
        const auto used = entry.last_write_time(absent);
        if (!absent && used < now - UnusedLifetime) {
            fs::remove_all(entry, absent);
        }
    }
}

} // namespace Saltwake::Baker
