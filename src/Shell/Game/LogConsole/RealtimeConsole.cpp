/*
 * Shows the log in a window over the game. The log listener puts lines into `_inbox` under a
 * mutex, from whatever thread writes them; OnUpdate takes them out on the main thread and hands
 * them to HandleLog, which stores each as an entry and may open the window. OnGui draws `_entries`
 * while `_show` is set. Everything but the inbox is used without a lock, so it must stay on the
 * main thread.
 */
#include "Shell/Game/LogConsole/RealtimeConsole.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/ImmediateGui.h"
#include "Shell/Game/LogConsole/ConsoleMessageFilter.h"

namespace Saltwake::Game {
namespace {

constexpr size_t LongestMessage = 1000;
constexpr size_t FingersToToggle = 4;
constexpr float Margin = 20;
constexpr float HeaderHeight = 100;
constexpr float ClearButtonHeight = 80;
/// Enough for a tester's finger on a device.
constexpr float SkipButtonHeight = 56;
constexpr float ScrollBarWidth = 50;
constexpr float FontSize = 22;
constexpr float DragSpeed = 3;

constexpr Color FailureColor{1, 0, 0, 1};
constexpr Color WarningColor{1, 235 / 255.0f, 4 / 255.0f, 1};

ApplicationStatic<ConsoleMessageFilter> filter;

// A line from the log never becomes an Assert or an Exception. Those types come only from direct
// calls of HandleLog.
LogType TypeOf(LogLevel level) {
    if (level == LogLevel::Info) return LogType::Log;
    return level == LogLevel::Warning ? LogType::Warning : LogType::Error;
}

void DrawEntry(ImmediateGui& gui, const ConsoleMessage& entry) {
    if (!entry.IsFailure()) {
        const Color color = entry.Type == LogType::Warning ? WarningColor : Color::White();
        return gui.Label(entry.Message, {.TextColor = color, .FontSize = FontSize});
    }
    gui.Row([&] {
        gui.Label(entry.Message + '\n' + entry.StackTrace, {.TextColor = FailureColor, .FontSize = FontSize});
        // The filter gets the stored, already shortened message, which is the same text that
        // Interrupts asks it about.
        if (gui.Button("Skip", {.Height = SkipButtonHeight, .Stretches = false}))
            filter->SetFilter(entry.Message, entry.StackTrace, true);
    });
}

} // namespace

void RealtimeConsole::Describe(Fields& fields) {
    fields.Optional("skipFilter", _skipFilter);
    fields.Optional("collapse", _collapse);
}

void RealtimeConsole::OnEnable() {
    _listener.emplace([this](LogLevel level, std::string_view message) {
        // The text is copied into the inbox, so the view need not outlive the call.
        const std::scoped_lock lock(_inboxMutex);
        _inbox.emplace_back(level, message);
    });
}

void RealtimeConsole::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
    // Only the message is cut to LongestMessage; the stack trace is kept whole.
    _entries.push_back(
        {std::string(Strings::FirstCharacters(message, LongestMessage)), std::string(stackTrace), type});
    if (Interrupts(_entries.back())) _show = true;
}

bool RealtimeConsole::Interrupts(const ConsoleMessage& entry) const {
    // The filter is asked first, so a skipped message stays quiet even if it is an assertion.
    if (!entry.IsFailure() || filter->IsFiltered(entry.Message, entry.StackTrace)) return false;
    const auto begins = [&](const std::string& prefix) { return entry.Message.starts_with(prefix); };
    // With no prefixes any_of is false, and then only assertions open the console.
    return entry.Type == LogType::Assert || std::ranges::any_of(_skipFilter, begins);
}

void RealtimeConsole::OnUpdate() {
    TakeInbox();
    static const InputControl toggleKey("Keyboard/ScrollLock");
    // Four fingers stay down for many frames. Without `_lock` the console would flip on each of
    // them.
    if (!_lock && (Input::WasKeyPressed(toggleKey) || Input::Touches().size() >= FingersToToggle)) Toggle();
    if (Input::Touches().empty()) _lock = false;
    if (_show) DragList();
}

void RealtimeConsole::TakeInbox() {
    std::unique_lock lock(_inboxMutex);
    const auto lines = std::exchange(_inbox, {});
    // Unlocked before the lines are handled: writers wait only for the swap, and a line logged
    // during the handling goes into the fresh inbox instead of blocking on a mutex this thread
    // holds.
    lock.unlock();
    for (const auto& [level, message] : lines) HandleLog(message, "", TypeOf(level));
}

void RealtimeConsole::Toggle() {
    _show = !_show;
    _touchPosition.reset();
    _lock = true;
}

void RealtimeConsole::DragList() {
    const Vector2 pointer = Input::PointerPosition();
    if (Input::WasPointerPressed()) _touchPosition = pointer;
    const auto list =
        Bounds::FromCorner({Margin, Margin + HeaderHeight}, Screen::Size() - (2 * Margin + HeaderHeight));
    if (_touchPosition && list.Contains(pointer)) {
        // The list moves by DragSpeed times the pointer's step, so 10 units of movement scroll by
        // 30.
        _scrollPos.y += (pointer.y - _touchPosition->y) * DragSpeed;
        _touchPosition = pointer;
    }
    // Comes last, so that the movement in the frame of the release still counts.
    if (Input::WasPointerReleased()) _touchPosition.reset();
}

void RealtimeConsole::OnGui() {
    if (!_show) return;
    ImmediateGui& gui = ImmediateGui::Instance();
    const Vector2 size = Screen::Size() - 2 * Margin;
    gui.Window({Margin, Margin, size.x, size.y}, "Console", [&] { ConsoleWindow(gui); });
}

void RealtimeConsole::ConsoleWindow(ImmediateGui& gui) {
    if (gui.Button("Clear", {.Height = ClearButtonHeight})) _entries.clear();
    gui.ScrollView(_scrollPos, ScrollBarWidth, [&] {
        const ConsoleMessage* previous = nullptr;
        for (const ConsoleMessage& entry : _entries) {
            // Compares with the entry before, drawn or not, and by message alone: A, A, B, A is
            // drawn as A, B, A.
            if (!_collapse || !previous || previous->Message != entry.Message) DrawEntry(gui, entry);
            previous = &entry;
        }
    });
}

} // namespace Saltwake::Game
