/*
 * Takes a future from Run to its end and holds a reference to each running one in a process-wide
 * list. Run joins the list, calls the start listeners and then OnRun; Complete and Cancel set
 * their flags and meet in End. Abandoning also leaves the list, but drops the listeners uncalled.
 */
#include "Runtime/Futures/Future.h"

namespace Saltwake::Futures {
namespace {

// Never destroyed: futures may still be running when the process exits.
std::vector<Ref<Future>>& Running() {
    static auto* running = new std::vector<Ref<Future>>;
    return *running;
}

} // namespace

Ref<IFuture> Future::Run() {
    if (_isRun || HasEnded()) return this;
    _isRun = true;
    _runningIndex = Running().size();
    Running().emplace_back(this);
    std::exchange(_listeners.Started, {})(*this);
    OnRun();
    return this;
}

void Future::Complete(bool force) {
    if (HasEnded()) return;
    _isCompletedForcibly = force;
    _isDone = true;
    End();
}

void Future::Cancel() {
    if (HasEnded()) return;
    if (_isPromise) throw Error("Try to cancel promise");
    _isCancelled = true;
    End();
}

void Future::ReUse() {
    // A future that has not ended keeps its flags, so a running one cannot be started a second
    // time.
    if (HasEnded()) _isCancelled = _isDone = _isRun = false;
}

void Future::AbandonStranded() {
    // All are judged before any is abandoned, because each is judged by the ones that it waits for.
    std::vector<Ref<Future>> stranded;
    for (const Ref<Future>& future : Running()) {
        if (future->IsStranded()) stranded.push_back(future);
    }
    for (const Ref<Future>& future : stranded) future->Abandon();
}

void Future::AbandonAll() {
    while (!Running().empty()) Running().back()->Abandon();
}

void Future::End() {
    LeaveRunning();
    OnComplete();
    std::exchange(_listeners.Completed, {})(*this);
    std::exchange(_listeners.Finalized, {})(*this);
}

void Future::Abandon() {
    LeaveRunning();
    _listeners = {};
    OnAbandon();
}

void Future::LeaveRunning() {
    if (_runningIndex == NotRunning) return;
    std::vector<Ref<Future>>& running = Running();
    // The last entry fills the gap, so nothing else shifts: with four running and index 1 leaving,
    // the entry at 3 is given index 1 and swapped there, then the tail is dropped.
    running.back()->_runningIndex = _runningIndex;
    std::swap(running[_runningIndex], running.back());
    running.pop_back();
    _runningIndex = NotRunning;
}

} // namespace Saltwake::Futures
