#pragma once

#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Library.h"
#include <optional>
#include <string>

/// The texts of the current language. Main thread only.

namespace Saltwake::Game::Locale {

/// A future, not yet run, that loads the stored language. The first start stores the system's.
Ref<IFuture> Initialize();
/// Stores the choice of language without loading it.
void SaveLocale(std::string_view locale);
/// Loads a language, by default the stored one, and returns the running future. If the load fails, the
/// texts stay as they were.
Ref<IFuture> LoadLocale(std::optional<std::string> locale = std::nullopt);

/// A missing key gives "Key <key> undefined" and a blank text the key itself; `returnEmptyIfUndefined`
/// makes both empty. Every text is empty before the first load. Valid until the language changes.
const std::string& GetString(std::string_view key, bool returnEmptyIfUndefined = false);

/// "ru" on a Russian system, "en" on any other.
std::string GetSystemLocale();
/// The language's name for itself. Throws KeyNotFoundError for an unknown code.
std::string GetLocaleName(std::string_view locale);
std::vector<std::string> GetAllAvailableLocales();
/// Empty before the first load.
const std::string& GetCurrentLocale();

/// A number written with a decimal point, as the player reads it in the current language: Russian writes a
/// comma. For texts on the screen only, never for what is stored or sent.
std::string LocalDecimal(std::string number);

} // namespace Saltwake::Game::Locale
