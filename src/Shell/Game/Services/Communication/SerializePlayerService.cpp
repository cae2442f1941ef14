#include "Shell/Game/Services/Communication/SerializePlayerService.h"

#include "Base/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Executors/SingleThreadExecutor.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/NotificationsComponent.h"

#include <atomic>
#include <future>

namespace Saltwake::Game {

namespace {

struct SaveTask {
    std::filesystem::path Path;
    Json State;
    std::shared_ptr<std::atomic<bool>> Failed;
};

/// Runs on the worker. A failure leaves the last save as it is, and the next change tries again.
void WriteSave(SaveTask task) {
    const bool written =
        Log::Guarded([&] { Files::WriteVia(task.Path.string() + ".tmp", task.Path, task.State.ToText()); });
    task.Failed->store(!written);
}

void WaitForQueuedTasks(IExecutor& executor) {
    using Marker = std::shared_ptr<std::promise<void>>;
    const Marker marker = std::make_shared<std::promise<void>>();
    const std::future<void> reached = marker->get_future();
    executor.Execute(FutureUtil::Run<Marker>([](Marker promise) { promise->set_value(); }, marker));
    reached.wait();
}

} // namespace

std::filesystem::path SerializePlayerService::SavePath() {
    return Folders::Data() / "data.json";
}

SerializePlayerService::SerializePlayerService(IContext& context)
    : _context(&context), _executor(New<SingleThreadExecutor>()) {
    const auto saveOn = [this](IModel& model, const EventCategory& category) {
        const EventBinder binder = model.Attach(category, this, &SerializePlayerService::MarkChanged);
        Dropped.Add([binder] { binder.Detach(); });
    };
    auto& triggers = context.GetChild<TriggerCollection>(BlEntityId::Triggers);
    auto& enemies = context.GetChild<EnemyCollection>(BlEntityId::Enemies);
    auto& items = context.GetChild<ItemCollection>(BlEntityId::Items);
    auto& inventory = Inventory::Of(context);
    saveOn(triggers, triggers.Categories().Completed);
    saveOn(enemies, enemies.Categories().Died);
    saveOn(items, items.Categories().UseConsumable);
    saveOn(inventory, inventory.Categories().ItemRemoved);
    saveOn(inventory, inventory.Categories().PutItem);

    GEvent::Attach(GlobalEvents::PlayerSerialize, {this, &SerializePlayerService::MarkChanged}, this);
    GEvent::Attach(GlobalEvents::Exit, {this, &SerializePlayerService::SaveAndWait}, this);
    LoopOn(Loops::LateUpdate, {this, &SerializePlayerService::SaveIfChanged});
}

SerializePlayerService::~SerializePlayerService() = default;

void SerializePlayerService::StopSaving() {
    _executor->Shutdown();
}

void SerializePlayerService::SaveIfChanged() {
    TellOfFailure();
    if (!std::exchange(_save, false) || !_executor->Alive()) return;
    _executor->Execute(FutureUtil::Run<SaveTask>(&WriteSave, {_path, _context->Serialize(), _failed}));
}

// Once for each run of failed writes: the player plays on, and learns that quitting now would lose progress.
void SerializePlayerService::TellOfFailure() {
    const bool failed = _failed->load();
    if (failed && !_told) NotificationsComponent::ShowInfoWhenReady(MessageType::SaveError)->Run();
    _told = failed;
}

void SerializePlayerService::SaveAndWait() {
    if (!_executor->Alive()) return;
    // The state that a failed write left unsaved gets another try, as the disk may have room again.
    if (_failed->load()) _save = true;
    Log::Guarded([this] { SaveIfChanged(); });
    WaitForQueuedTasks(*_executor);
}

void SerializePlayerService::OnDrop() {
    SaveAndWait();
    StopSaving();
    _context = nullptr;
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::Game
