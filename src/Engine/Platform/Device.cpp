/*
 * Tells the platform and the user's language, and reads and sets the clipboard, which is a string
 * in the process while there is no current window.
 */
#include "Engine/Platform/Device.h"

#include "Base/Log.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace Saltwake::Engine {

namespace {

std::string& HeadlessClipboard() {
    static std::string text;
    return text;
}

} // namespace

std::string Device::PlatformName() {
    return SDL_GetPlatform();
}

bool Device::IsPhone() {
    const std::string platform = PlatformName();
    return platform == "Android" || platform == "iOS";
}

std::string Device::Language() {
    // In the order of gettext. SDL would look at LANG first, and never at LC_ALL.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next is asked, but "C" ends the search:
        // LC_ALL=C gives "en" even beside LANG=ru_RU.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts at the first character that is no lower-case letter: "pt_BR.UTF-8" gives "pt".
        const std::string_view code =
            locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        return code.empty() ? "en" : std::string(code); // "C" and "POSIX" name no language.
    }
    return "en";
}

std::string Clipboard::GetText() {
    if (!Window::Current()) return HeadlessClipboard();
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    // The result is copied before SDL's buffer is freed.
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
    if (!Window::Current()) HeadlessClipboard() = text;
    else if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace Saltwake::Engine
