#pragma once

#include "Engine/Module.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/Window.h"

#include <optional>

namespace Saltwake::Engine {

/// Ties the outside world to the frame: it owns the window, if there is to be one, and lets input
/// and the network's answers in. It comes first among the modules, so that the GL context outlives the rest.
class PlatformModule final : public Module {
public:
    explicit PlatformModule(const ApplicationSettings& settings);
    ~PlatformModule() override;

    void OnEvents() override;
    void OnPresent() override;

private:
    void OpenWindow(const ApplicationSettings& settings);

    std::optional<RelocatedFolders> _folders;
    std::optional<Window> _window;
};

} // namespace Saltwake::Engine
