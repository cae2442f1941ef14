/*
 * Starts a program directly, waits for it and gathers both of its output streams into one text.
 */
#include "Baker/Core/Process.h"

#include "Baker/Core/BakeError.h"

#include <glib.h>

namespace Saltwake::Baker {

// The command needs at least the program's name, which is looked up in PATH.
std::string RunProgram(const std::vector<std::string>& command, const Path& folder) {
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    g_autofree gchar* output = nullptr;
    g_autofree gchar* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                      &output, &complaints, &status, &error)) {
        throw BakeError("{}", error->message);
    }
    std::string printed = fmt::format("{}{}", output, g_strchomp(complaints));
    // This is a wait status, so death by a signal is nonzero too.
    if (status != 0) {
        throw BakeError("{} failed: {}", command.front(), printed);
    }
    return printed;
}

} // namespace Saltwake::Baker
