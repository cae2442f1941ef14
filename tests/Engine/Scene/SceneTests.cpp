/*
 * Runs scene loads and unloads through whole frames of a test application and compares what is
 * known, loaded and alive before and after a step. An asynchronous request only takes effect in a
 * later Step, so the tests check the state at the request first and the outcome afterwards. The
 * fixture writes its two scene files before a test body runs, and the bodies load them by address.
 */
#include "tests/Engine/Scene/Probe.h"

namespace Saltwake::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoading : public ProbeTest {
protected:
    SceneLoading() {
        Write("Scenes/Cove.scene.json", R"({"+A": {"Probe": {}}})");
        Write("Levels/Reef.scene.json", R"({"+B": {"Probe": {}}})");
    }
};

TEST_F(SceneLoading, ASceneIsKnownAtOnceAndLoadedInTheNextFrame) {
    const auto load = Scenes::LoadAsync("Cove");
    load->Completed.Add([] { Probe::Journal.push_back("completed"); });
    ASSERT_TRUE(Scenes::Find("Cove"));
    EXPECT_FALSE(Scenes::IsLoaded("Cove"));

    Step();
    EXPECT_EQ(Journal(), "A.Create A.Enable completed A.Start A.Update A.Late");
    EXPECT_EQ(load->Result, Scenes::Find("Cove"));
    EXPECT_EQ(load->Result->Find("A")->GetScene(), load->Result);
    EXPECT_FALSE(load->Result->Find("A")->Parent());
}

TEST_F(SceneLoading, OneSceneHasStartedBeforeTheNextInAChainIsLoaded) {
    // The handler runs inside the first Step and asks for Reef there. That request waits for the
    // second Step, which leaves the objects of Cove time to start.
    Scenes::LoadAsync("Cove")->Completed.Add([] { Scenes::LoadAsync("Levels/Reef"); });
    Step();
    EXPECT_FALSE(Scenes::IsLoaded("Reef"));
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("Reef"));
}

TEST_F(SceneLoading, ParentlessObjectsJoinTheActiveSceneAndEndWithIt) {
    int changes = 0;
    Scenes::ActiveChanged().Add([&] { ++changes; });
    const auto cove = Scenes::Load("Cove");
    Scenes::Load("Levels/Reef");
    Scenes::SetActive(*cove);
    const Weak<SceneObject> guest = SceneObject::Create("Guest");
    EXPECT_EQ(guest->GetScene(), cove);

    const auto unload = Scenes::UnloadAsync("Cove");
    EXPECT_TRUE(cove->IsLoaded());
    Step();
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_FALSE(guest);
    EXPECT_FALSE(Scenes::Find("Cove"));
    EXPECT_TRUE(Scenes::FindObject("B"));
    EXPECT_TRUE(Scenes::Active().IsLoaded());
    // Cove becoming active is one change; its unload, which hands the role to another loaded
    // scene, is the second.
    EXPECT_EQ(changes, 2);
}

TEST_F(SceneLoading, AFailedLoadCompletesAndLeavesNoScene) {
    Write("Scenes/Wreck.scene.json", R"({"+Hull": {"Prob": {}}})");
    const auto load = Scenes::LoadAsync("Wreck");
    LogCapture log;
    Step();
    EXPECT_EQ(load->GetStatus(), Operation::Status::Failed);
    EXPECT_FALSE(load->Result);
    EXPECT_FALSE(Scenes::Find("Wreck"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Scenes/Wreck.scene.json: Wreck/Hull")));
}

TEST_F(SceneLoading, UnfinishedLoadsEndWithTheApplication) {
    const auto load = Scenes::LoadAsync("Cove");
    // Replacing the application must drop the pending load without completing it, so this handler
    // fails the test if it runs.
    load->Completed.Add([load] { ADD_FAILURE() << load->ErrorText(); });
    Start(Settings());
    Step();
    EXPECT_FALSE(Scenes::Find("Cove"));
}

} // namespace
} // namespace Saltwake::Engine
