/*
 * Builds the application that a test runs in and moves its time on by whole frames. The
 * constructor also goes through Start, so the stored settings describe the latest application and
 * give StepSeconds its frame length. Spawn writes a real file and loads it like other content.
 */
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {

ApplicationSettings TestSettings(const std::filesystem::path& folder) {
    // The build links tests/Content there, so that the programs hold no path of the source tree.
    const std::filesystem::path testContent = Application::BakedContentRoot().parent_path() / "test-content";
    return {.Display = DisplayMode::None,
            .Sound = SoundMode::None,
            .VirtualFrameTime = 1.0f / 60,
            .ContentRoots = {testContent, folder / "content"},
            .UserFolder = folder / "user"};
}

EngineTest::EngineTest(DisplayMode display, SoundMode sound) {
    ApplicationSettings settings = TestSettings(_folder.Path());
    settings.Display = display;
    settings.Sound = sound;
    Start(std::move(settings));
}

void EngineTest::Start(ApplicationSettings settings) {
    _settings = std::move(settings);
    // Emplace destroys the running application before it constructs the next, so the two never
    // overlap.
    _application.emplace(_settings);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Application::Current().Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.1 seconds at 60 frames a second are 6.
    Step(static_cast<int>(std::lround(seconds / _settings.VirtualFrameTime.value_or(FrameTime))));
}

void EngineTest::Write(std::string_view fileName, std::string_view bytes) const {
    _folder.Write(std::filesystem::path("content") / fileName, bytes);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    // The counter gives a new address to each spawn, while the last part stays Test and names the
    // root.
    const std::string address = "Spawned" + std::to_string(++_spawnCount) + "/Test";
    Write(address + ".template.json", json);
    return Assets::Load<Template>(address)->Instantiate(parent);
}

} // namespace Saltwake::Engine
