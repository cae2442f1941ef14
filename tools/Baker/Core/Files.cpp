/*
 * Reads, writes and lists files, turning short reads and failed writes into errors rather than
 * partial results.
 */
#include "Baker/Core/Files.h"

#include "Baker/Core/BakeError.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Saltwake::Baker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
    std::ifstream stream(path, std::ios::binary);
    // A folder can open as a stream on Linux, hence the second test.
    if (!stream || !fs::is_regular_file(path)) {
        throw BakeError("cannot read {}", path.string());
    }
    std::string bytes(fs::file_size(path), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw BakeError("cannot read all of {}", path.string());
    }
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    // A bare name such as "a.txt" has no parent until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushed here because the destructor would swallow a late write error.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw BakeError("cannot write {}", path.string());
    }
}

std::vector<Path> ListFiles(const Path& folder) {
    // Plain strings, because taking paths apart dominates a bake in which nothing has changed.
    std::vector<std::string> names;
    // Counts the closing separator, so "out" and "out/" both turn "out/a/b" into "a/b".
    const size_t prefixLength = (folder / "").native().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().native().substr(prefixLength);
        const bool hidden = name.starts_with('.') || name.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden) {
            names.push_back(std::move(name));
        }
    }
    // Byte order, so "a-b/c" comes before "a/b".
    std::ranges::sort(names);
    return {names.begin(), names.end()};
}

ScratchFolder::ScratchFolder(const Path& parent) {
    fs::create_directories(parent);
    std::string pattern = parent / "scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw BakeError("cannot make a folder in {}", parent.string());
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A folder that has been renamed away, as in Cache::Fetch, is no error.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Saltwake::Baker
