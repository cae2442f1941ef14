/*
 * Exercises the asset manager's counted cache: requests for one address share a load and raise its
 * count, and an asset can be released only once its count is back at zero. The fixture writes a
 * small set of content, initializes the manager and gives the tests Await, which runs a future and
 * steps the engine until it should be done. The later tests replace the content source by a
 * scripted one, to follow a download through success, lack of space and failure.
 */
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/AssetsManagement/ContentSource.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::AssetsManagement {
namespace {

using namespace AssetManager;
using testing::Contains;
using testing::ElementsAre;

class AssetManagerTest : public EngineTest {
protected:
    // The files are written before the manager is initialized, and the prefix is set first so that
    // its messages can be told apart in the log.
    AssetManagerTest() {
        Write("Log.txt", "Fair winds");
        Write("Chart.txt", "North");
        Write("Cove.scene.json", "{}");
        SetLogPrefix("#Asset#");
        Await(Initialize());
    }
    ~AssetManagerTest() override {
        EngineLoopManager::Shutdown();
        AssetManager::Shutdown();
    }

    void Await(IFuture* future) {
        Deref(future).Run();
        // The reference keeps the future alive across the steps, so that its state can still be
        // read afterwards. Three steps are enough for each future awaited here.
        const Ref kept = future;
        Step(3);
        EXPECT_TRUE(kept->IsDone());
    }

    LogCapture log;
};

TEST_F(AssetManagerTest, OneLoadServesEveryoneAndEachRequestCounts) {
    std::vector<std::string> addresses;
    const auto promise = LoadAsset("Log", &addresses);
    EXPECT_EQ(LoadAsset("Log"), promise);
    // While the load is pending, getting the asset throws; it neither waits nor starts a load of
    // its own.
    EXPECT_THROW(GetAsset<TextAsset>("Log"), KeyNotFoundError);

    // One waiter giving up must not stop the load for the others.
    New<CompositeFuture>(FutureList{promise})->Run()->Cancel();
    Await(promise);
    // A request after the load has ended returns the finished promise again and still counts.
    EXPECT_EQ(LoadAsset("Log"), promise);
    EXPECT_EQ(GetAsset<TextAsset>("Log")->Text(), "Fair winds");
    EXPECT_THAT(addresses, ElementsAre("Log"));
    EXPECT_THAT(log.TakeInfos(), Contains("#Asset#Asset is loaded: Log").Times(1));

    EXPECT_FALSE(ReleaseZeroReferencedAsset("Log"));
    // The three are the three calls of LoadAsset above. GetAsset does not count, and neither does
    // the composite that was cancelled.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Attempt to unload an asset in use (references) 3: Log"));
}

TEST_F(AssetManagerTest, NamesEachMisuse) {
    Await(LoadAsset("Log"));
    EXPECT_FAILS_WITH(GetAsset<TextAsset>(""), "Invalid address");
    EXPECT_FAILS_WITH(GetAsset<Scene>("Log"), "Log is not inherit type Scene");
    // The count goes from 1 to 0 here; the next decrease would make it -1 and is refused.
    DecreaseReferenceCounterForAsset("Log");
    EXPECT_FAILS_WITH(DecreaseReferenceCounterForAsset("Log"), "Log has negative usage count");
    // Releasing an address that was never loaded logs an error and returns nothing to wait for,
    // where the misuses above throw.
    EXPECT_FALSE(ReleaseZeroReferencedAsset("Chart"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Asset has not been loaded before: Chart"));
}

TEST_F(AssetManagerTest, AFailedLoadEndsItsPromiseAndCanBeTriedAgain) {
    for (const bool scene : {false, true}) {
        const auto promise = LoadAsset("Wreck", scene);
        // The count is zero now, but the load is still running, and that alone is enough to refuse
        // the release.
        ResetReferenceCounterForAsset("Wreck");
        EXPECT_FALSE(ReleaseZeroReferencedAsset("Wreck"));
        Await(promise);
        // A failed load leaves no entry behind, so the second round can request the same address
        // as a scene.
        EXPECT_FALSE(IsAssetLoaded("Wreck"));
        EXPECT_FALSE(ReleaseZeroReferencedAsset("Wreck"));
        EXPECT_THAT(log.TakeErrors(), Contains("#Asset#Asset is not loaded: Wreck"));
    }
    Write("Wreck.txt", "Found");
    Await(LoadAsset("Wreck"));
    EXPECT_TRUE(IsAssetLoaded("Wreck"));
}

TEST_F(AssetManagerTest, ABulkReleaseAlwaysUnloadsScenesButAssetsOnlyBeyondTheLimit) {
    SetUnloadLimitTo(3);
    Await(LoadAsset("Log"));
    Await(LoadAsset("Chart"));
    Await(LoadAsset("Cove", /*scene=*/true));
    EXPECT_TRUE(GetAsset<Scene>("Cove")->IsLoaded());
    // A weak reference does not keep the text alive, so it can show at the end whether the memory
    // was really given up.
    const Weak text = GetAsset<TextAsset>("Chart").Get();
    ResetReferenceCounterForAllAssets();

    Await(ReleaseAllZeroReferencedAssets());
    EXPECT_FALSE(IsAssetLoaded("Cove") || Scenes::IsLoaded("Cove"));
    // Two unused assets stay within the limit of 3, while the scene goes regardless.
    EXPECT_TRUE(IsAssetLoaded("Log") && IsAssetLoaded("Chart"));

    SetUnloadLimitTo(1);
    Await(ReleaseAllZeroReferencedAssets());
    // Two exceed the limit of 1, and then both are released, not just the one in excess.
    EXPECT_FALSE(IsAssetLoaded("Log") || IsAssetLoaded("Chart"));
    EXPECT_THAT(log.TakeInfos(), Contains("#Asset#Unload asset: Chart"));
    // The manager has let go of the assets by now; this call and the step after it free the
    // objects themselves.
    Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(text);
}

TEST_F(AssetManagerTest, ALateReleaseSparesAnAssetThatIsWantedAgain) {
    Await(LoadAsset("Log"));
    DecreaseReferenceCounterForAsset("Log");
    // The release is only prepared here and runs in Await. The request in between raises the count
    // from 0 to 1, so the count must be checked again when the release runs.
    const auto release = ReleaseZeroReferencedAsset("Log");
    LoadAsset("Log");
    Await(release);
    EXPECT_TRUE(IsAssetLoaded("Log"));
}

TEST_F(AssetManagerTest, ShippedContentNeedsNoDownload) {
    const auto size = IsDownloaded("Log");
    Await(size);
    EXPECT_TRUE(size->Succeeded());
    EXPECT_EQ(size->Result(), 0);
    Await(DownloadAsset("Log"));
}

/// A server with one download. Without a size it does not even answer the query.
struct ScriptedSource final : ContentSource {
    Ref<OperationOf<int64_t>> GetDownloadSize(const std::string&) override {
        const auto query = New<OperationOf<int64_t>>();
        // With no size set, value() throws inside the operation, which makes the query fail.
        query->Begin(Operation::Timing::Soon, [this, query] { query->Result = size.value(); });
        return query;
    }
    Ref<Operation> Download(const std::string&) override {
        const auto download = New<Operation>();
        download->Begin(Operation::Timing::Soon, [this] {
            if (!isOnline) throw Error("offline");
            outcome += "downloaded";
        });
        return download;
    }
    int64_t FreeSpace() override { return freeSpace; }

    std::optional<int64_t> size;
    int64_t freeSpace = 0;
    bool isOnline = true;
    std::string outcome;
};

TEST_F(AssetManagerTest, ADownloadAlwaysEndsAndPublishesItsFailure) {
    const auto source = New<ScriptedSource>();
    SetContentSource(source);
    // The reason goes into the same string as "downloaded", so a case that did both would show it.
    GEvent::Attach(DownloadError, [&](Object* reason) { source->outcome += Unbox<std::string>(reason); });

    const std::string failed = "AssetManager:DownloadDependenciesAsync error for address Isle";
    // The cases mark the edges. A size of 0 needs no download, even with no space free. A size of
    // 1000 passes with 1100 free and is refused with 1099. Free space of -1 does not block the
    // download.
    const struct {
        std::optional<int64_t> size;
        int64_t freeSpace;
        bool isOnline;
        std::string outcome;
        std::string error;
    } cases[] = {
        {0, 0, true, "", ""},
        {1000, 1100, true, "downloaded", ""},
        {1000, -1, true, "downloaded", ""},
        {1000, 1099, true, "NotEnoughSpace", "AssetManager:NotEnoughSpace Isle"},
        {1000, 1100, false, "NoInternet", failed},
        {std::nullopt, 1100, true, "NoInternet", failed},
    };
    for (const auto& [size, freeSpace, isOnline, outcome, error] : cases) {
        source->size = size;
        source->freeSpace = freeSpace;
        source->isOnline = isOnline;
        // Await also checks that the promise is done, so a failed download must end like a
        // successful one.
        Await(DownloadAsset("Isle"));
        // The exchange empties the string for the next case.
        EXPECT_EQ(std::exchange(source->outcome, {}), outcome);
        const auto errors = log.TakeErrors();
        EXPECT_EQ(errors.empty() ? "" : errors.back(), error);
    }
}

} // namespace
} // namespace Saltwake::AssetsManagement
