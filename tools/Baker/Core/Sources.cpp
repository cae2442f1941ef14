/*
 * Reads and lists content while noting what was seen, so that the same stamps can be compared at
 * the next bake.
 */
#include "Baker/Core/Sources.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Cache.h"

namespace Saltwake::Baker {

namespace fs = std::filesystem;

Sources::Sources(Path root) : _root(std::move(root)) {}

std::string Sources::Read(const Path& file) {
    // Stamped before reading: an edit in between leaves an old stamp, and the job runs again.
    _seen[file] = Stamp(file);
    const std::string text = ReadFile(_root / file);
    // The size marks where each text ends: "a" holding "xy" gives "a 2", a line break and "xy".
    _transcript += fmt::format("{} {}\n{}", file.native(), text.size(), text);
    return text;
}

std::vector<Path> Sources::List(const Path& folder, std::string_view extension) {
    _seen[folder] = Stamp(folder);
    std::vector<Path> files;
    for (const Path& file : ListFiles(_root / folder)) {
        if (file.extension() == extension) {
            files.push_back(folder / file);
        } else if (file.extension() != ".md") {
            throw BakeError("{}: only {} files belong here", (folder / file).string(), extension);
        }
    }
    return files;
}

std::string Sources::Stamp(const Path& name) const {
    std::error_code absent;
    const fs::directory_entry entry(_root / name, absent);
    if (entry.is_regular_file(absent)) {
        return fmt::format("{}@{}", entry.file_size(), entry.last_write_time().time_since_epoch().count());
    }
    if (!entry.is_directory(absent)) {
        return "absent";
    }
    std::string listing;
    for (const Path& file : ListFiles(entry.path())) {
        listing += file.native() + '\n';
    }
    // Covers names alone; an edited file shows in its own stamp.
    return Digest(listing);
}

} // namespace Saltwake::Baker
