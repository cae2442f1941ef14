/*
 * Holds the target, number and type of the build in memory. Load replaces all three from the
 * "build-info" text, the setters change them one by one, and Save writes them out in the form that
 * Load reads.
 */
#include "Shell/Config/BuildInfo.h"

#include "Base/OrderedMap.h"
#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Files.h"

namespace Saltwake::Configuration::BuildInfo {
namespace {

struct Values {
    std::string Target = Device::PlatformName();
    std::string Number = "1";
    std::string Type = "LocalCheat";
};

ApplicationStatic<Values> values;

// Entries are separated by "?" and a key from its value by "=": "BuildNumber=7?BuildType=X" gives
// two entries.
OrderedMap<std::string, std::string> ParseEntries(std::string_view text) {
    OrderedMap<std::string, std::string> entries;
    for (const std::string& entry : Strings::Split(text, '?')) {
        const std::vector<std::string> fields = Strings::Split(entry, '=');
        if (fields.size() < 2) throw FormatError("build-info: the entry \"" + entry + "\" has no \"=\"");
        if (entries.Contains(fields[0]))
            throw FormatError("build-info: \"" + fields[0] + "\" is given twice");
        entries.Add(fields[0], fields[1]);
    }
    return entries;
}

} // namespace

void Load() {
    const std::optional<std::string> text = Assets::ReadText("build-info");
    if (!text) return;
    const auto entries = ParseEntries(*text);
    // Looks up a required key. All three lookups finish before `values` is assigned, so a missing
    // key leaves the old values whole. Keys other than these three are ignored.
    const auto valueOf = [&](const std::string& key) {
        if (!entries.Contains(key)) throw FormatError("build-info: \"" + key + "\" is missing");
        return entries.At(key);
    };
    *values = {valueOf("BuildTarget"), valueOf("BuildNumber"), valueOf("BuildType")};
}

// Writes what is in memory, so values that were neither loaded nor set go out as their defaults.
void Save(const std::filesystem::path& dataFolder) {
    Files::Write(dataFolder / "Configs/Resources/build-info.txt",
                 fmt::format("BuildTarget={}?BuildNumber={}?BuildType={}", values->Target, values->Number,
                             values->Type));
}

const std::string& BuildTarget() {
    return values->Target;
}

void SetBuildTarget(std::string target) {
    values->Target = std::move(target);
}

const std::string& BuildNumber() {
    return values->Number;
}

void SetBuildNumber(std::string number) {
    values->Number = std::move(number);
}

const std::string& BuildType() {
    return values->Type;
}

void SetBuildType(std::string type) {
    values->Type = std::move(type);
}

// Fixed when the program is compiled; neither Load nor the setters affect it.
std::string AppVersion() {
    return SALTWAKE_VERSION;
}

} // namespace Saltwake::Configuration::BuildInfo
