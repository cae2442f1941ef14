/*
 * Reads the JSON content under one root folder, composes it, and keeps the results in function
 * statics. Patches are laid over copies, so no test alters what the next one reads.
 */
#include "tests/Model/Game.Models/Support/ShippedData.h"

#include "Model/Game.Models/Repository.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Saltwake::Models::ShippedData {

namespace {

const std::filesystem::path Root = CONTENT_SOURCES;

std::string ReadText(const std::string& address) {
    const std::ifstream file(Root / (address + ".json"));
    if (!file) throw ArgumentError("There is no content at " + address);
    return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<std::string> ListSupplements() {
    std::vector<std::string> addresses;
    // With an error code, a missing folder gives an empty range instead of an exception.
    std::error_code whenAbsent;
    for (const auto& file :
         std::filesystem::directory_iterator(Root / Repository::SupplementFolder, whenAbsent)) {
        // The extension is dropped because ReadText adds it again.
        addresses.push_back(file.path().lexically_relative(Root).replace_extension().string());
    }
    // Directory order is unspecified; sorting keeps the composition alike on every machine.
    std::ranges::sort(addresses);
    return addresses;
}

// For example, {"a": {"b": 1, "c": 2}} patched with {"a": {"b": null, "c": 3}} becomes {"a": {"c":
// 3}}.
Json Apply(Json document, const Json& patch) {
    if (!patch.IsObject()) return patch;
    if (!document.IsObject()) document = JsonObject();
    JsonObject& members = document.EditObject();
    for (const auto& [key, value] : patch.AsObject()) {
        if (value.IsNull()) members.Remove(key);
        else members.Set(key, Apply(members.GetOr(key), value));
    }
    return document;
}

} // namespace

const Json& GameData() {
    static const Json data = Repository::ComposeRepo(
        [](const std::string& address) { return ReadText(address); }, ListSupplements());
    return data;
}

const Json& NewPlayer() {
    static const Json document = Json::Parse(ReadText("_Data/mock/init-data"));
    return document;
}

Json Patched(const Json& document, std::string_view patch) {
    return Apply(document, Json::Parse(patch));
}

} // namespace Saltwake::Models::ShippedData
