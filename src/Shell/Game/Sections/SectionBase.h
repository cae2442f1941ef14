#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Common/Suspendable.h"
#include "Shell/Game/Library.h"
#include "Shell/Game/Sections/SectionName.h"

namespace Saltwake::Engine {
class Operation;
}

namespace Saltwake::Game {

/// One stretch of the game, with a scene of its own that may be opened at any time: the section waits until
/// the application is ready, joins ActiveSections and only then starts. It stays there until DropAsync has
/// ended, by which time it has unloaded its scene. Cut-scenes suspend and resume it.
class SectionBase : public Component, public ISuspendable, public IResumable {
public:
    /// The permanent scene of the curtain, the overlays and the start screen.
    static constexpr const char* SplashName = "Splash";

    ~SectionBase() override;

    virtual SectionName Name() const = 0;

    bool Initialized() const { return _initialized; }
    bool DeInitializing() const { return _deInitializing; }

    /// Starts the tear-down, and returns it running.
    Ref<IFuture> DropAsync();

    void OnStart() final;
    void OnUpdate() final;

protected:
    SectionBase();

    /// The application is ready and the section is registered.
    virtual void OnSectionStart() = 0;
    /// Lets go of everything, and last of all unloads the section's scene.
    virtual Routine UnInit() = 0;

    /// For the section to call when it is ready.
    void SetInitialized(bool initialized) { _initialized = initialized; }
    /// Where assets are remote: waits for those that are required now, and leaves the rest downloading.
    static Routine DownloadResources();

private:
    bool IsApplicationReady() const;
    void StartIfReady();

    /// The loads of the permanent scenes, if it fell to this section to open them.
    std::vector<Ref<Operation>> _permanentScenes;
    bool _isWaiting = false;
    bool _initialized = false;
    bool _deInitializing = false;
};

} // namespace Saltwake::Game
