#pragma once

#include "Engine/Application.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "tests/Engine/Support/TemporaryFolder.h"
#include "tests/Support/Expect.h"
#include "tests/Support/LogCapture.h"

namespace Saltwake::Engine {

/// Settings for an application under test: no window, no sound, 60 virtual frames a second, and
/// the user's files in `folder`. Content is looked for in `folder`/content, then in tests/Content,
/// then in the baked content.
ApplicationSettings TestSettings(const std::filesystem::path& folder);

/// Gives each test a running application of its own, and fails the test if objects outlive that.
/// Members of a derived fixture are destroyed before the application is.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    explicit EngineTest(DisplayMode display = DisplayMode::None, SoundMode sound = SoundMode::None);

    /// Replaces the application with a new one; the files written so far stay.
    void Start(ApplicationSettings settings);
    void Stop() { _application.reset(); }
    /// A copy of the settings in use, to change and pass to `Start`.
    ApplicationSettings Settings() const { return _settings; }

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    /// Adds a content file, such as "UI/Box.template.json".
    void Write(std::string_view fileName, std::string_view bytes) const;
    /// Instantiates a template that is given as text. Its root is named "Test" unless it says otherwise.
    Ref<SceneObject> Spawn(std::string_view json, SceneObject* parent = nullptr);

private:
    LeakCheck _leakCheck;
    TemporaryFolder _folder;
    ApplicationSettings _settings;
    std::optional<Application> _application;
    int _spawnCount = 0;
};

} // namespace Saltwake::Engine
