/*
 * Holds one table of texts for the application and replaces it when a language asset has loaded.
 * Load claims the table's code first, waits for the asset, and adopts the texts only if the code
 * is still its own, so the latest request wins. GetString reads from that table, and stores there
 * any substitute it has to make up. Choosing a language and loading it are separate: SaveLocale
 * alone writes the preference.
 */
#include "Shell/Game/Localization/Locale.h"

#include "Base/Json.h"
#include "Base/Log.h"
#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Futures/FutureUtil.h"

namespace Saltwake::Game::Locale {
namespace {

constexpr std::string_view PreferenceKey = "Locale";

struct Language {
    std::string_view Code;
    std::string_view Name;
};

// StoredLocale accepts just these codes. A code is also the end of the asset address: "ru" loads
// "Locale/ru".
constexpr Language Languages[] = {{"en", "English"}, {"ru", "Русский"}};

struct Table {
    std::string Code;
    Json Strings;
    /// What was answered in place of a text, kept so that GetString can return references.
    std::set<std::string> Substitutes;
};

ApplicationStatic<Table> current;

const std::string& Substitute(std::string text) {
    // Inserting into a std::set moves no element, so references given out earlier stay good. A
    // text that is already there is reused.
    return *current->Substitutes.insert(std::move(text)).first;
}

void Adopt(std::string_view table) {
    current->Strings = Json::Parse(table);
    // Set after the new table is in place, so that lookups through it find the new texts.
    UISystem::Instance().SetTranslator([](const std::string& key) { return GetString(key); });
}

Routine Load(std::string code) {
    if (code == current->Code) co_return;
    // If "ru" is asked for while "en" is loading, the code becomes "ru", and the "en" load then
    // adopts nothing, whichever finishes first.
    const std::string previousCode = std::exchange(current->Code, code);
    const std::string address = "Locale/" + code;
    co_yield AssetManager::LoadAsset(address)->Run();

    if (!AssetManager::IsAssetLoaded(address)) {
        // If a later load has claimed the code meanwhile, its claim stands.
        if (current->Code == code) current->Code = previousCode;
        co_return;
    }
    if (current->Code == code) Adopt(AssetManager::GetAsset<TextAsset>(address)->Text());
    // Only the parsed table is kept, so the asset is given back whether or not its texts were
    // adopted.
    AssetManager::DecreaseReferenceCounterForAsset(address);
    if (const Ref<IFuture> release = AssetManager::ReleaseZeroReferencedAsset(address)) release->Run();
}

bool IsAvailable(std::string_view code) {
    for (const Language& language : Languages) {
        if (language.Code == code) return true;
    }
    return false;
}

/// The stored language, or the system's where the game has no texts for the stored one (a preference written
/// by another build, or by hand). The stored value stays as it is.
std::string StoredLocale() {
    std::string code = Preferences::GetString(PreferenceKey);
    if (IsAvailable(code)) return code;
    std::string fallback = GetSystemLocale();
    Log::Warning("There is no language \"{}\"; the texts are shown in \"{}\"", code, fallback);
    return fallback;
}

Routine Init() {
    if (!Preferences::HasKey(PreferenceKey)) SaveLocale(GetSystemLocale());
    // LoadLocale returns a future that is already running, hence no Run here.
    co_yield LoadLocale();
}

} // namespace

Ref<IFuture> Initialize() {
    return FutureUtil::Coroutine(Init());
}

void SaveLocale(std::string_view locale) {
    Preferences::SetString(PreferenceKey, locale);
}

Ref<IFuture> LoadLocale(std::optional<std::string> locale) {
    // A language passed in skips the check in StoredLocale; one without an asset ends as a failed
    // load.
    return FutureUtil::Coroutine(Load(locale ? *locale : StoredLocale()))->Run();
}

const std::string& GetString(std::string_view key, bool returnEmptyIfUndefined) {
    static const std::string empty;
    if (key.empty() || current->Strings.IsNull()) return empty;
    const Json* text = current->Strings.Find(key);
    // Trimming only decides whether the text is blank; the text is returned with its spaces.
    if (text && !Strings::Trim(text->AsString()).empty()) return text->AsString();
    if (returnEmptyIfUndefined) return empty;
    return Substitute(text ? std::string(key) : fmt::format("Key {} undefined", key));
}

std::string GetSystemLocale() {
    return Device::Language() == "ru" ? "ru" : "en";
}

std::string GetLocaleName(std::string_view locale) {
    for (const Language& language : Languages) {
        if (language.Code == locale) return std::string(language.Name);
    }
    throw KeyNotFoundError(fmt::format("There is no language \"{}\"", locale));
}

std::vector<std::string> GetAllAvailableLocales() {
    std::vector<std::string> codes;
    for (const Language& language : Languages) codes.emplace_back(language.Code);
    return codes;
}

const std::string& GetCurrentLocale() {
    return current->Code;
}

std::string LocalDecimal(std::string number) {
    // Replaces every point, so pass a bare number: "2.50" becomes "2,50", but "1.2.3" would become
    // "1,2,3".
    if (current->Code == "ru") std::ranges::replace(number, '.', ',');
    return number;
}

} // namespace Saltwake::Game::Locale
