#include "Engine/Input/InputSimulator.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

struct HeroPlay : WorldTest {};

TEST_F(HeroPlay, TheCaptainRunsAndJumps) {
    StartLevel();
    StartParty(Spot("Start"));
    EXPECT_TRUE(IsIn(S::Idle));
    const float x = HeroView().View()->Position().x;
    InputSimulator::KeyDown("D");
    StepSeconds(0.3f);
    EXPECT_TRUE(IsIn(S::Run));
    InputSimulator::KeyUp("D");
    StepSeconds(0.5f);
    EXPECT_GT(HeroView().View()->Position().x, x + 1);
    EXPECT_TRUE(IsIn(S::Idle));
    Hold("Space", 0.1f);
    EXPECT_TRUE(IsIn(S::Jump));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsIn(S::Idle));
}

} // namespace
} // namespace Saltwake::World
