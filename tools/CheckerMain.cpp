#include "App/Bootstrap/Wiring.h"
#include "Checker/Rules.h"
#include "Engine/Application.h"
#include "World/Game.World/Registration.h"

namespace {

using namespace Saltwake;
using namespace Saltwake::Engine;

/// With a real GL context, so that pictures and shaders go the same way as in the game.
std::vector<std::string> FindProblems(std::vector<std::filesystem::path> roots,
                                      const std::filesystem::path& userFolder) {
    const Application application({.Display = DisplayMode::Offscreen,
                                   .Sound = SoundMode::None,
                                   .ContentRoots = std::move(roots),
                                   .UserFolder = userFolder});
    Bootstrap::RegisterComponents();
    World::RegisterWorldComponents();
    return Checker::CheckContent();
}

} // namespace

/// Keeps the GL driver loaded to the end; LeakSanitizer would report the tables of an unloaded one.
extern "C" int dlclose(void*) {
    return 0;
}

/// Checks the baked content, and any further content folders that are given.
int main(int argc, char** argv) {
    Log::SetConsoleOutput(false);
    // Checking saves nothing, but it must not even read the user's own files.
    const auto userFolder = Application::BakedContentRoot().parent_path() / "checker-user";
    try {
        const std::vector<std::string> problems = FindProblems({argv + 1, argv + argc}, userFolder);
        for (const std::string& problem : problems) fmt::print("{}\n", problem);
        fmt::print("Problems found in the content: {}\n", problems.size());
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The content cannot be checked: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
