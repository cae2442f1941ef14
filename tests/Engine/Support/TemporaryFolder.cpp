/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request, and
 * removes the whole tree on destruction.
 */
#include "tests/Engine/Support/TemporaryFolder.h"

#include "Base/Errors.h"

#include <cstdlib>
#include <fstream>

namespace Saltwake::Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "saltwake-test-XXXXXX";
    // `mkdtemp` writes its chosen letters over the X's in place, so `name` is the real path only
    // after this call.
    if (!mkdtemp(name.data())) throw Error("Cannot make the folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes)) throw Error("Cannot write " + file.string());
}

} // namespace Saltwake::Engine
