/*
 * Reads the section of one build type from the "config" text and keeps its settings as typed
 * values for the getters. Load fills the placeholders in the path and the URLs from BuildInfo as
 * it reads them, so BuildInfo must hold its final values by then: a later SetBuildNumber does not
 * reach the stored text.
 */
#include "Shell/Config/Config.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Shell/Config/BuildInfo.h"

namespace Saltwake::Configuration::Config {
namespace {

struct Values {
    Json Section;
    bool PackMessage = false;
    std::string AddressablePathsType;
    std::string AssetsBuildPath;
    std::string AssetsUrl;
    std::string CheckVerUrl;
    std::string ReposUrl;
    std::string Server;
    std::string Auth;
    bool BotMode = false;
    bool Cheat = false;
    bool Sign = false;
};

ApplicationStatic<Values> values;

// Throws when the text is missing or holds no object under `buildType`.
Json ReadSection(std::string_view buildType) {
    const std::optional<std::string> text = Assets::ReadText("config");
    if (!text) throw FormatError("config: the file is missing");
    const Json section = Json::Parse(*text)[buildType];
    if (!section.IsObject())
        throw FormatError(fmt::format("config: there is no build type \"{}\"", buildType));
    return section;
}

} // namespace

// Everything is read and checked before `values` is assigned, so a throw leaves the earlier
// settings as they were.
void Load(std::string_view buildType) {
    const Json section = ReadSection(buildType);
    // The fallback serves twice: it is the result for a null value, and its kind is the kind
    // demanded of any other. A string under "Cheat" throws, because the fallback there is a
    // boolean. The result is a copy, as the fallback is a temporary of the caller.
    const auto read = [&](std::string_view key, const Json& fallback) {
        const Json& value = section[key];
        if (value.IsNull()) return fallback;
        if (value.GetKind() == fallback.GetKind()) return value;
        throw FormatError(fmt::format("config: \"{}\" of \"{}\" must be {}, not {}", key, buildType,
                                      fallback.KindName(), value.KindName()));
    };
    const auto flag = [&](std::string_view key) { return read(key, false).AsBool(); };
    const auto text = [&](std::string_view key) { return read(key, "").AsString(); };
    *values = {.Section = section,
               .PackMessage = flag("PackMessage"),
               .AddressablePathsType = text("AddressablePathsType"),
               .AssetsBuildPath = AssignParams(text("AssetsBuildPath")),
               .AssetsUrl = AssignParams(text("AssetsUrl")),
               .CheckVerUrl = AssignParams(text("CheckVerUrl")),
               .ReposUrl = AssignParams(text("ReposUrl")),
               .Server = text("Server"),
               .Auth = text("Auth"),
               .BotMode = flag("Bot"),
               .Cheat = flag("Cheat"),
               .Sign = flag("Sign")};
}

bool PackMessage() {
    return values->PackMessage;
}

const std::string& AddressablePathsType() {
    return values->AddressablePathsType;
}

const std::string& AssetsBuildPath() {
    return values->AssetsBuildPath;
}

const std::string& AssetsUrl() {
    return values->AssetsUrl;
}

const std::string& CheckVerUrl() {
    return values->CheckVerUrl;
}

const std::string& ReposUrl() {
    return values->ReposUrl;
}

const std::string& Server() {
    return values->Server;
}

const std::string& Auth() {
    return values->Auth;
}

// Comes from the key "Bot", unlike the other flags, whose keys match their getters.
bool BotMode() {
    return values->BotMode;
}

bool Cheat() {
    return values->Cheat;
}

bool Sign() {
    return values->Sign;
}

// Dots in the version become underscores: for version "1.4.2" and build "1",
// "v{AppVersion}-{BuildNumber}" becomes "v1_4_2-1". Text without these placeholders comes back
// unchanged.
std::string AssignParams(std::string_view value) {
    std::string text = Strings::Replace(value, "{BuildTarget}", BuildInfo::BuildTarget());
    text = Strings::Replace(text, "{AppVersion}", Strings::Replace(BuildInfo::AppVersion(), ".", "_"));
    return Strings::Replace(text, "{BuildNumber}", BuildInfo::BuildNumber());
}

// The section as it was read: its placeholders are not filled in and absent keys have no fallback,
// unlike in the getters above.
const Json& Section() {
    return values->Section;
}

} // namespace Saltwake::Configuration::Config
