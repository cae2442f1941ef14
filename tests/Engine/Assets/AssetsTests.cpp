/*
 * Loads, lists, releases and refuses assets in a temporary content folder, pinning down when each
 * of these takes effect. Files are written first and then asked for by address, which is the path
 * without its extension. Asynchronous operations and releases are given a Step before the outcome
 * is checked.
 */
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AssetLoading = EngineTest;

TEST_F(AssetLoading, ALoadNeverFinishesInItsOwnCallButAChainTakesOneFrame) {
    Write("Notes/A.txt", "first");
    Write("Notes/B.json", "[]");
    // The asset is already loaded here, and even so the asynchronous load below has to wait for
    // the next step.
    Assets::Load("Notes/A");
    Ref<OperationOf<Ref<Asset>>> second;
    const auto first = Assets::LoadAsync("Notes/A");
    first->Completed.Add([&] {
        // Started from inside a completion, the second load still finishes within the same step.
        second = Assets::LoadAsync("Notes/B");
        EXPECT_FALSE(second->IsDone());
    });
    EXPECT_FALSE(first->IsDone());
    Step();
    EXPECT_EQ(Cast<TextAsset>(first->Result)->Text(), "first");
    EXPECT_EQ(second->Result->Name(), "B");
}

TEST_F(AssetLoading, AnAddressGivesOneObjectForAsLongAsAnybodyHoldsIt) {
    Write("Note.txt", "");
    Assets::LoadAsync("Note");
    Step();
    const Weak<Asset> loaded = Assets::Load("Note");
    // Only a weak reference is left here, so what keeps the asset is the asynchronous load, until
    // Release is called for its address.
    Assets::ReleaseUnused();
    Step();
    Ref<Asset> user = loaded;
    ASSERT_TRUE(user);

    Assets::Release("Note");
    Step();
    // Release gave up that hold, but the user still has the object, so loading gives the same one
    // and not a copy. A plain Load adds no hold, which is why the asset goes once the user does.
    EXPECT_EQ(Assets::Load("Note"), user);
    user = nullptr;
    Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(loaded);
}

TEST_F(AssetLoading, AFailedLoadCompletesWithoutAResultAndNamesTheFile) {
    Assets::RegisterKind(".chart.json", [](const AssetFile&) -> Ref<Asset> { throw Error("torn"); });
    Write("Sea.chart.json", "{}");
    const auto load = Assets::LoadAsync("Sea");
    bool completed = false;
    // Completed fires for failures too, so listeners have to look at the result.
    load->Completed.Add([&] { completed = true; });
    LogCapture log;
    Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(load->Succeeded());
    EXPECT_FALSE(load->Result);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Sea.chart.json: torn"));
}

TEST_F(AssetLoading, AnAddressIsUnambiguousAndStaysUnderItsRoot) {
    Write("Twin.txt", "");
    Write("Twin.json", "");
    EXPECT_FAILS_WITH(Assets::Load("Twin"), "has the same address");

    Write("../Secret.txt", "");
    // The file exists, so an empty answer means that the address was refused, whether relative or
    // absolute.
    EXPECT_FALSE(Assets::ReadText("../Secret"));
    EXPECT_FALSE(Assets::ReadText((Assets::Roots().back().parent_path() / "Secret").string()));
    EXPECT_TRUE(Assets::List("..").empty());
}

TEST_F(AssetLoading, ListsAreInKeyOrderAndLaterRootsHideEarlierOnes) {
    for (const char* name : {"Data/b.json", "Data/C.txt", "Data/a/x.template.json", "Data/n.unknown"})
        Write(name, "old");
    const TemporaryFolder patch;
    patch.Write("Data/b.txt", "new");
    Assets::AddRoot(patch.Path());
    // The order ignores case; by character codes "C" would come first. The file of an unregistered
    // kind is left out.
    EXPECT_THAT(Assets::List("Data"), ElementsAre("Data/a/x", "Data/b", "Data/C"));
    // The text file hides a JSON file, since only the address counts. Two such files under one
    // root would be an error.
    EXPECT_EQ(Assets::ReadText("Data/b"), "new");
    EXPECT_TRUE(Assets::List("Nowhere").empty());
}

TEST_F(AssetLoading, LocalContentHasNothingToDownload) {
    Write("Note.txt", "");
    const auto size = Assets::GetDownloadSizeAsync("Note");
    const auto present = Assets::DownloadAsync("Note");
    const auto absent = Assets::DownloadAsync("Nowhere");
    LogCapture log;
    Step();
    EXPECT_TRUE(size->Succeeded() && present->Succeeded());
    EXPECT_EQ(size->Result, 0);
    // A missing asset fails its operation and logs one error, with no exception.
    EXPECT_FALSE(absent->Succeeded());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

} // namespace
} // namespace Saltwake::Engine
