#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Saltwake::Engine {

enum class DisplayMode {
    Window,
    /// A real GL context that no display shows.
    Offscreen,
    /// No GL at all. Everything still loads and ticks.
    None,
};

enum class SoundMode {
    Device,
    /// The mix is rendered to memory, as fast as the frames go.
    Memory,
    None,
};

/// How an `Application` meets the outside world. The defaults are those of the shipped game.
struct ApplicationSettings {
    std::string Title = "Saltwake";
    int Width = 1280;
    int Height = 720;
    DisplayMode Display = DisplayMode::Window;
    SoundMode Sound = SoundMode::Device;
    /// When set, every frame lasts this many seconds on every clock, however long it really took.
    std::optional<float> VirtualFrameTime{};
    /// Searched before the baked content beside the program, the last one first.
    std::vector<std::filesystem::path> ContentRoots{};
    /// When set, saved data and caches go under it instead of into the user's own folders.
    std::filesystem::path UserFolder{};
};

} // namespace Saltwake::Engine
