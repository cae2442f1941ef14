#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Library.h"

#include <string>

namespace Saltwake::Game {

class SequenceMainComponent;

/// An event that is raised once. A handler that is added after that is called on the spot.
class OneTimeEvent {
public:
    void Add(Action handler);
    void Remove(const Action& handler) { _handlers.Remove(handler); }
    /// Calls the handlers and forgets them.
    void Raise();

private:
    Signal<> _handlers;
    bool _wasRaised = false;
};

/// Plays one comic, once, while every running section is suspended. The comic keeps it alive.
///
///     const auto loader = New<SequenceLoader>("Sequences/Prologue1");
///     co_yield loader->Load();
///     co_yield loader->WaitFinish();
class SequenceLoader final : public Object {
public:
    /// Global events, whose argument is a Box<std::string> with the comic's address.
    static inline const std::string Loaded = GEvent::GetUniqueCategory();
    static inline const std::string Closed = GEvent::GetUniqueCategory();

    /// The address is a folder, "/" and the scene's name.
    explicit SequenceLoader(std::string sceneBundle) : _sceneBundle(std::move(sceneBundle)) {}

    /// The comic was closed, or could not be shown, and the sections have been resumed.
    OneTimeEvent Finished;

    /// Already running. It is done when the comic is on the screen, or when the failure has been logged.
    Ref<IFuture> Load();
    /// Already running. It is done with `Finished`.
    Ref<IFuture> WaitFinish();

private:
    Routine InnerLoad();
    SequenceMainComponent* FindPlayer() const;
    void OnClosed();
    Routine InnerDrop();

    std::string _sceneBundle;
    Weak<SequenceMainComponent> _mainComponent;
};

/// Closes the curtain, plays the comic of the player's comics entry `comicsKey`, and opens the curtain again
/// once the comic was closed.
Routine PlayComicsBehindCurtain(std::string comicsKey);

/// Plays, one after another behind the closed curtain, the comics of the current map point whose show
/// requirement holds: the way into a section that tells a story on the first visit.
Routine PlayMapPointComics();

/// Waits for a loader's `Finished`.
class SequenceWaitFinishFuture final : public Future {
public:
    explicit SequenceWaitFinishFuture(SequenceLoader& loader) : _loader(&loader) {}

private:
    void OnRun() override;
    void OnComplete() override {}

    Weak<SequenceLoader> _loader;
};

} // namespace Saltwake::Game
