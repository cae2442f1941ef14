/*
 * Looks at the content from two sides: it loads every file that the asset system lists, then walks
 * the folders on disk for files whose extension the asset system does not know.
 */
#include "Checker/Rules.h"

namespace Saltwake::Checker {

using namespace Engine;

void CheckEveryAssetLoads(ContentCheck& check) {
    for (const AssetFile& file : check.Files("")) check.RequireAddress(file.Name(), file.Address);

    for (const std::filesystem::path& root : Assets::Roots()) {
        // With an error code, a root that cannot be opened gives an empty walk instead of an
        // exception that would end the rule.
        std::error_code missingRoot;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missingRoot)) {
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && Assets::ExtensionOf(name).empty()) {
                check.Report(name, "no kind of asset has this extension");
            }
        }
    }
}

} // namespace Saltwake::Checker
