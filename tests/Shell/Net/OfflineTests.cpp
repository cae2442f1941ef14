/*
 * Checks that the offline game keeps its player in a local save file. Changes reach the player
 * through commands or model events, the saving service writes them out, and a fetch through the
 * mock provider reads the file back. StartSaving has to run before a change can be expected on
 * disk. The Exit event and Restart stand for the two ways of leaving the game. Disk trouble is
 * produced with a file size limit, either in the test itself or in a forked child.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/Services/Communication/SerializePlayerService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "tests/Shell/Net/NetTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace Saltwake::Game {

namespace {

using namespace testing;

/// While it lives no file grows beyond 100 bytes. The write that tries to raises SIGXFSZ, and then fails.
class FileSizeLimit {
public:
    // The handler goes in before the limit does, because the default action of SIGXFSZ ends the
    // process.
    explicit FileSizeLimit(void (*onExceeded)(int)) : _handler(std::signal(SIGXFSZ, onExceeded)) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        // Only the soft limit drops. The hard limit stays as it was, since an unprivileged process
        // could not raise it again in the destructor.
        const rlimit limit{100, _previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        // Undone in reverse order, so the limit is gone before the old handler is back.
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _previous{};
};

class Offline : public NetTest {
protected:
    void StartSaving() { Register({service, New<SerializePlayerService>(player)}); }
    // The name is the one Register gives its container. The tests read the file right after this
    // call, so a pending change has to be on disk when it returns.
    void Restart() { Locator::Unregister("MainContainer", true); }
    // No frame is stepped here, so the provider has to answer within SendRequest.
    std::string Fetch() { return service->SendRequest(New<GetPlayerDataRequest>())->Result().value(); }
    std::string Saved() const { return Files::Read(path); }

    void Rename(const std::string& name) {
        PlayerSettingsChangeNameCommand::Create(name, player.GetChild<PlayerSettings>("settings"));
    }

    // Members are built in the order of declaration, so the player is the global context before
    // the service and the path are made.
    Player& player = LoadPlayer();
    Ref<CommunicationService> service = New<CommunicationService>("", New<MockCommunicationProvider>());
    std::filesystem::path path = SerializePlayerService::SavePath();
};

TEST_F(Offline, AMissingOrEmptySaveStartsANewGame) {
    // The first round has no file and the second an empty one. Both have to yield the shipped
    // start data and drop the keys of the previous game.
    for (const bool isMissing : {true, false}) {
        if (!isMissing) Files::Write(path, "");
        SaveDataService::CreateKey("Map", "Traveling", "Paused");
        EXPECT_EQ(Fetch(), Assets::ReadText("_Data/mock/init-data"));
        EXPECT_FALSE(SaveDataService::CheckKey("Map", "Traveling", "Paused"));
        EXPECT_EQ(Preferences::GetString("INIT-DATA"), "mock/init-data");
    }

    // Text that is not valid JSON still counts as a save. It is handed over unparsed, and the keys
    // of the running game stay.
    Files::Write(path, "{broken");
    SaveDataService::CreateKey("Map", "Traveling", "Paused");
    const auto request = service->SendRequest(New<GetPlayerDataRequest>());
    EXPECT_EQ(request->Result(), "{broken");
    EXPECT_EQ(request->ResponseHeaders().Find("time"), std::to_string(player.UtcNow()));
    EXPECT_TRUE(SaveDataService::CheckKey("Map", "Traveling", "Paused"));
}

TEST_F(Offline, ACommandOrAModelEventIsSavedAtTheEndOfItsFrame) {
    StartSaving();
    Step(3);
    GEvent::Call(GlobalEvents::Exit);
    EXPECT_FALSE(Files::Exists(path)) << "nothing has changed";

    Rename("Maren");
    // The save is not expected within the call, so frames are stepped until the file appears.
    WaitUntil([&] { return Files::Exists(path); });
    const std::string first = Saved();
    EXPECT_EQ(first, player.Serialize().ToText());

    Inventory& inventory = Inventory::Of(player);
    // This changes the model without a command, so the second save can only come from the model's
    // own event.
    inventory.RemoveItems(*inventory.GetItemsByCategory(ItemCategory::Consumable).at(0), 1);
    WaitUntil([&] { return Saved() != first; });
    EXPECT_EQ(Fetch(), player.Serialize().ToText());
}

TEST_F(Offline, NeitherQuittingNorARestartLosesTheLastChange) {
    StartSaving();
    // A change in each of twenty frames keeps the saving busy, so the last name has to win over
    // saves begun earlier.
    for (int frame = 0; frame < 20; ++frame) {
        Rename("Frame" + std::to_string(frame));
        Step();
    }
    Rename("Quitter");
    GEvent::Call(GlobalEvents::Exit);
    EXPECT_THAT(Saved(), HasSubstr("Quitter"));

    Rename("Restarter");
    Restart();
    EXPECT_THAT(Saved(), HasSubstr("Restarter"));
}

TEST_F(Offline, AResetPlayerStaysGone) {
    Write("_Data/mock/rich.json", R"({"rich": true})");
    StartSaving();
    for (int frame = 0; frame < 20; ++frame) {
        Rename("Frame" + std::to_string(frame));
        Step();
    }
    EXPECT_EQ(service->SendRequest(New<ResetPlayerRequest>("mock/rich"))->Result(), "reset");
    // The old player can still be changed after the reset. Neither the next frame, nor Exit, nor
    // Restart may write it back to disk.
    Rename("Ghost");
    Step();
    Rename("Ghost");
    GEvent::Call(GlobalEvents::Exit);
    Restart();
    EXPECT_FALSE(Files::Exists(path));

    // A new service stands for the next launch. This reset names no start data, so the earlier
    // choice of "mock/rich" has to have outlived the old service.
    service = New<CommunicationService>("", New<MockCommunicationProvider>());
    service->SendRequest(New<ResetPlayerRequest>());
    EXPECT_EQ(Fetch(), R"({"rich": true})");
}

TEST_F(Offline, AFullDiskLosesNothingAndTheNextChangeIsSaved) {
    Files::Write(path, "the old save");
    StartSaving();
    Rename("Maren");
    {
        // With the signal ignored, a write beyond 100 bytes merely fails, as on a full disk, and
        // the process lives on. The limit ends with this block, before the next save.
        const FileSizeLimit fullDisk(SIG_IGN);
        GEvent::Call(GlobalEvents::Exit);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("data.json")));
    EXPECT_EQ(Saved(), "the old save");

    // The same name again still counts as a change, so Restart has something to save.
    Rename("Maren");
    Restart();
    EXPECT_EQ(Saved(), player.Serialize().ToText());
}

TEST_F(Offline, AKillInTheMiddleOfASaveLeavesTheOldOne) {
    Files::Write(path, "the old save");
    // The limit and the kill happen in a child, so the test process keeps its own limits and can
    // look at the files afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // Ends a child that hangs, so that waitpid below cannot block for good.
        alarm(60);
        // SIGKILL allows no cleanup, so the process stops exactly where the write crossed the
        // limit.
        const FileSizeLimit killer([](int) { kill(getpid(), SIGKILL); });
        StartSaving();
        Rename("Maren");
        Restart();
        // Reached only if no write crossed the limit. The child then exits normally, which fails
        // the signal check below, and _exit keeps it from running the parent's exit handlers.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // The save goes to a file beside the real one first. The 100 bytes that fitted are there, and
    // the old save is untouched.
    EXPECT_THAT(Files::Read(path.string() + ".tmp"), SizeIs(100));
    EXPECT_EQ(Fetch(), "the old save");

    // The leftover temporary file must not hinder the next save, which also has to clear it away.
    StartSaving();
    Rename("Maren");
    Restart();
    EXPECT_EQ(Saved(), player.Serialize().ToText());
    EXPECT_FALSE(Files::Exists(path.string() + ".tmp"));
}

} // namespace

} // namespace Saltwake::Game
