#pragma once

#include "Base/Log.h"
#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"
#include <mutex>
#include <optional>

namespace Saltwake::Engine {
class ImmediateGui;
}

namespace Saltwake::Game {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct ConsoleMessage {
    std::string Message;
    std::string StackTrace;
    LogType Type = LogType::Log;

    bool IsFailure() const { return Type != LogType::Warning && Type != LogType::Log; }
};

/// Shows the log over the game, for testers who have no terminal. It records while it is enabled. Scroll
/// Lock or four fingers toggle it, and it opens by itself on an assertion and on the errors it is told of.
class RealtimeConsole final : public Component {
public:
    /// Main thread only. What any thread writes to the log arrives here in the next frame.
    void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);

    bool IsShown() const { return _show; }
    const std::vector<ConsoleMessage>& Entries() const { return _entries; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnGui() override;
    void OnDisable() override { _listener.reset(); }

private:
    bool Interrupts(const ConsoleMessage& entry) const;
    void TakeInbox();
    void Toggle();
    void DragList();
    void ConsoleWindow(ImmediateGui& gui);

    /// An error opens the console if it begins with one of these.
    std::vector<std::string> _skipFilter;
    /// Shows only the first of a run of equal messages.
    bool _collapse = false;

    std::vector<ConsoleMessage> _entries;
    bool _show = false;
    /// Set from a toggle until every finger has lifted.
    bool _lock = false;
    Vector2 _scrollPos;
    /// Where a pointer that is down was last seen.
    std::optional<Vector2> _touchPosition;

    std::mutex _inboxMutex;
    std::vector<std::pair<LogLevel, std::string>> _inbox;
    std::optional<LogListener> _listener;
};

} // namespace Saltwake::Game
