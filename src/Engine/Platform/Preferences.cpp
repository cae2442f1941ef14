/*
 * Keeps a JSON object of settings in memory and mirrors it to a file. The first access reads the
 * file through Load, later ones use the copy that Loaded holds, and a setter or delete that
 * changes something rewrites the whole file through Store before it returns.
 */
#include "Engine/Platform/Preferences.h"

#include "Base/Json.h"
#include "Base/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"

namespace Saltwake::Engine::Preferences {

namespace {

std::filesystem::path File() {
    return Folders::Data() / "preferences.json";
}

// An empty optional means that the file has not been read yet; an empty object means that it was
// read or cleared and holds no keys.
std::optional<Json>& Loaded() {
    static std::optional<Json> values;
    return values;
}

Json Load() {
    const std::optional<std::string> text = Files::TryRead(File());
    if (!text) return JsonObject{};
    try {
        return Json::Parse(*text).AsObject();
    } catch (const Error& error) {
        // The game can start without its settings. The file is kept for whoever wants to mend it.
        Log::Warning("\"{}\" is damaged and was set aside: {}", File().string(), error.what());
        Files::Move(File(), File() += ".damaged");
        return JsonObject{};
    }
}

Json& Values() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

/// A full disk is logged and must not undo what the player was doing: the value holds for this run.
void Store() {
    Log::Guarded([] { Files::Write(File(), Values().ToText(), FileAccess::OwnerOnly); });
}

void Set(std::string_view key, Json value) {
    // Setting the value already held leaves the disk alone, so repeating a setter is cheap.
    if (Values()[key] == value) return;
    Values().EditObject()[std::string(key)] = std::move(value);
    Store();
}

} // namespace

bool HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Values()[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Values()[key];
    return value.IsInteger() ? static_cast<int>(value.AsInteger()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Values()[key];
    return value.IsFloating() ? value.AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (Values().EditObject().Remove(key)) Store();
}

void DeleteAll() {
    // An empty object and not reset(): with nothing loaded, Store would read the old file through
    // Values and write its keys back.
    Loaded() = JsonObject{};
    Store();
}

void Unload() {
    Loaded().reset();
}

} // namespace Saltwake::Engine::Preferences
