/*
 * Packs and unpacks bytes through zlib and folders through libzip, turning failures into
 * exceptions. Both stream functions set up a `z_stream` of their own and hand it to one shared
 * loop, which also ends it. Unpacking an archive takes two passes: the first checks the path of
 * every entry, the second writes the entries by their index in that list. Packing removes the old
 * archive, adds the folder's entries in sorted order, and puts the new file on disk only on
 * closing. An exception before that discards the open archive.
 */
#include "Engine/Platform/Compression.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlatformError.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

namespace Saltwake::Engine::Compression {

namespace fs = std::filesystem;

namespace {

// Negative window bits leave out zlib's header and checksum, so packing and unpacking must use the
// same value.
constexpr int RawStream = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t BlockSize = 16384;

/// Runs all of `input` through a stream that is set up already, and ends that stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
    // Owns the stream's inner state from here on, so the size check below can throw without
    // leaking it.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    // zlib counts input in a `uInt`, and the cast below would silently drop the rest of a longer
    // one.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw PlatformError("Too much data for one deflate stream");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    int status = Z_OK;
    // `Z_OK` means there is more to do. An output of 40000 bytes takes blocks of 16384, 16384 and
    // 7232. Input that runs out early ends the loop with `Z_BUF_ERROR`, for which zlib may leave
    // `msg` null.
    while (status == Z_OK) {
        char block[BlockSize];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = step(&stream, flush);
        output.append(block, sizeof block - stream.avail_out);
    }
    if (status != Z_STREAM_END)
        throw PlatformError(std::string("Bad deflate stream: ") +
                            (stream.msg ? stream.msg : "it ends too soon"));
    return output;
}

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(const fs::path& archive, const std::string& reason) {
    throw PlatformError("ZIP archive \"" + archive.string() + "\": " + reason);
}

Archive OpenArchive(const fs::path& path, int flags) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // Copied before `zip_error_fini`, which frees the text.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(path, reason);
    }
    return archive;
}

/// The entries' paths by index. A folder's has no file name.
std::vector<fs::path> CheckedEntryPaths(zip_t* zip, const fs::path& archive) {
    std::vector<fs::path> paths;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    // The position in the list is the entry's index in the archive, so a bad entry must throw:
    // skipping it would shift all that follow.
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* storedName = zip_get_name(zip, index, 0);
        if (!storedName) Fail(archive, zip_strerror(zip));
        std::string name = storedName;
        std::ranges::replace(name, '\\', '/'); // Some Windows tools write these.
        // Needs the slashes from the line above, since "..\x" is a single plain name here.
        // Normalising turns "a/../../b" into "../b", so looking at the first part is enough, while
        // "a/../b" becomes "b" and passes.
        fs::path path = fs::path(name).lexically_normal();
        if (path.empty() || path.has_root_path() || *path.begin() == "..")
            Fail(archive, "the entry \"" + name + "\" leads outside the target folder");
        paths.push_back(std::move(path));
    }
    return paths;
}

/// Always makes a plain file, even of an entry marked as a link that later entries could escape through.
void ExtractEntry(zip_t* zip, zip_uint64_t index, const fs::path& archive, const fs::path& file) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0),
                                                                   zip_fclose);
    if (!entry) Fail(archive, zip_strerror(zip));
    std::ofstream output(file, std::ios::binary);
    char block[BlockSize];
    // A failed read gives -1, which enters the loop and throws there; only 0 ends it.
    while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
        if (count < 0) Fail(archive, zip_file_strerror(entry.get()));
        output.write(block, count);
    }
    // Stream errors stick, so this one check also covers the opening and every write.
    if (!output.flush()) Fail(archive, "cannot write \"" + file.string() + "\"");
}

bool AddEntry(zip_t* zip, const fs::directory_entry& entry, const std::string& name) {
    if (entry.is_directory()) return zip_dir_add(zip, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    zip_source_t* source = zip_source_file(zip, entry.path().c_str(), 0, 0);
    // On success the archive owns the source and reads the file only on closing. On failure the
    // source is still ours to free.
    if (source && zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return true;
    zip_source_free(source);
    return false;
}

} // namespace

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawStream, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // All the input is there at once, so the first step may already finish. Empty input still
    // gives a short valid stream.
    return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string Inflate(std::string_view packed) {
    z_stream stream{};
    if (inflateInit2(&stream, RawStream) != Z_OK) throw std::bad_alloc();
    return Pump(stream, packed, inflate, Z_NO_FLUSH, inflateEnd);
}

void ExtractZip(const fs::path& archive, const fs::path& folder) {
    const Archive zip = OpenArchive(archive, ZIP_RDONLY);
    const std::vector<fs::path> paths = CheckedEntryPaths(zip.get(), archive);
    Files::CreateFolder(folder);
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const fs::path target = folder / paths[index];
        Files::CreateFolder(target.parent_path());
        // "maps/" becomes a target without a file name, whose parent, the folder itself, has just
        // been made. An entry "./" normalises to ".", which does count as a file name and needs
        // its own test.
        if (target.has_filename() && paths[index] != ".") ExtractEntry(zip.get(), index, archive, target);
    }
}

void CreateZip(const fs::path& folder, const fs::path& archive) {
    if (!Files::FolderExists(folder)) Fail(archive, "there is no folder \"" + folder.string() + "\" to pack");
    // Comes after the folder check, so a wrong folder costs no archive. Without it, `ZIP_CREATE`
    // would open the old archive and add to its entries.
    if (Files::Exists(archive)) Files::Delete(archive);

    std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    if (entries.empty()) {
        // libzip writes no file for no entries. An empty archive is its end record alone.
        Files::Write(archive, "PK\5\6" + std::string(18, '\0'));
        return;
    }
    // Folders list their entries in no fixed order; sorted, the same tree always packs in the same
    // order.
    std::ranges::sort(entries);

    Archive zip = OpenArchive(archive, ZIP_CREATE);
    for (const fs::directory_entry& entry : entries) {
        if (!AddEntry(zip.get(), entry, entry.path().lexically_relative(folder).generic_string()))
            Fail(archive, zip_strerror(zip.get()));
    }
    if (zip_close(zip.get()) != 0) Fail(archive, zip_strerror(zip.get()));
    std::ignore = zip.release(); // Closing has freed it.
}

} // namespace Saltwake::Engine::Compression
