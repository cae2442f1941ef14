/*
 * Feeds long random input to a party among enemies and checks after each frame that play can go
 * on. A key is drawn every third frame and held for a random time; after the step, the hero then
 * in control is examined for a state that does not end, for lost control and for a place inside
 * the ground. The same loop runs at two frame rates, with limits given in seconds and turned into
 * frames. At the end the states seen must include the main moves, so that a run in which little
 * happened does not pass.
 */
#include "Engine/Application.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Physics/Physics.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

#include <random>

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

/// Heroes who do not die, among enemies who do strike.
constexpr std::string_view Party = R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})";
constexpr std::string_view Data = R"({"heroes": {"captain": {"health": 100000}, "archer": {"health": 100000},
    "mage": {"health": 100000}}})";

/// The states that last as long as the player likes, or as long as the level holds the hero there.
bool MayLast(int state) {
    // These states are exempt from the eight-second limit below; one missing here would fail the
    // run for a hero who merely stands or hangs on.
    return state == S::Idle || state == S::Run || state == S::Sit || state == S::Swim || state == S::Ladder ||
           state == S::ClimbingWall || state == S::Wall;
}

struct HeroSoak : WorldTest, testing::WithParamInterface<int> {};

TEST_P(HeroSoak, TenMinutesOfRandomInputLeaveNoHeroStuck) {
    const int framesPerSecond = GetParam();
    // Set before the player and level start, so that they too run at the tested rate.
    Application::Current().SetVirtualFrameTime(1.0f / static_cast<float>(framesPerSecond));
    StartPlayer(Data, Party);
    StartLevel();
    StartParty(Spot("Arena"));
    for (const char* spot : {"Platform", "Ledge", "Pool", "Wall"}) SpawnEnemy("deckhand", Spot(spot));

    // The seed depends only on the frame rate, so the same inputs come again on each run and a
    // reported frame number can be reached once more.
    std::mt19937 random(20261228u + framesPerSecond);
    // Goes by position with the weights below. These add up to 26.9, so "D" is drawn about 22
    // times in 100 and each hero key about once.
    const std::vector<std::string> keys{"D",         "A", "W", "S", "Space", "Backspace",
                                        "LeftShift", "Q", "1", "2", "3"};
    // Running and jumping come more often than the rest.
    std::discrete_distribution<size_t> pick({6, 6, 2, 2, 4, 3, 2, 1, 0.3, 0.3, 0.3});
    // From one frame to half a second: at most 15 frames at 30 a second, 30 at 60.
    std::uniform_int_distribution<int> hold(1, framesPerSecond / 2);
    // Frames left for each key; zero means that the key is up.
    std::vector<int> held(keys.size(), 0);

    const uint32_t groundMask = LayerUtil::GetLayerMask(GameLayers::Ground);
    const int frames = 600 * framesPerSecond;
    int sameState = 0;
    int lastState = 0;
    int withoutControl = 0;
    std::map<int, int> seen;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 3 == 0) {
            const size_t key = pick(random);
            if (held[key] == 0) InputSimulator::KeyDown(keys[key]);
            // Drawing a key that is already down can only lengthen its hold: with 10 frames left,
            // a new 4 changes nothing and a new 14 counts.
            held[key] = std::max(held[key], hold(random));
        }
        for (size_t key = 0; key < keys.size(); ++key)
            if (held[key] > 0 && --held[key] == 0) InputSimulator::KeyUp(keys[key]);
        // Now and then the mana for a skill.
        if (frame % (20 * framesPerSecond) == 0) HeroControl().GetHero().ChangeMana(1000);
        Step();

        // Fetched in each frame, because the hero keys and deaths change who is in control.
        const HeroController& hero = HeroControl();
        const int state = hero.CurrentState().StateNameHash();
        ++seen[state];
        // Counts repeats in a row and starts again at 0 on a change. At 30 frames a second the
        // limit is 240. A switch between two heroes in the same state does not reset it.
        sameState = state == lastState ? sameState + 1 : 0;
        lastState = state;
        ASSERT_TRUE(MayLast(state) || sameState < 8 * framesPerSecond)
            << "stuck in a state for 8 s at frame " << frame;
        withoutControl = hero.DisableControl() ? withoutControl + 1 : 0;
        ASSERT_LT(withoutControl, 8 * framesPerSecond) << "no control for 8 s at frame " << frame;
        // The dead are excused from the check of the ground only, as the other checks have already
        // been made.
        if (hero.Character->Model().IsDead()) continue;
        // Looks 0.6 above the feet, since a point at the feet would lie right on the floor's edge.
        const Vector2 waist = Vector2(hero.View().Position()) + Vector2(0, 0.6f);
        ASSERT_TRUE(Physics::OverlapPoint(waist, groundMask).empty())
            << "inside the ground at " << waist.x << ", " << waist.y << " at frame " << frame;
    }
    for (size_t key = 0; key < keys.size(); ++key)
        if (held[key] > 0) InputSimulator::KeyUp(keys[key]);
    // Looking up a state that never occurred inserts a count of 0, which then fails the
    // expectation.
    for (const int state : {S::Run, S::Jump, S::MeleeAttack, S::RangeAttack, S::BlockSelector, S::Skill})
        EXPECT_GT(seen[state], 0) << "the input never led to every kind of move";
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, HeroSoak, testing::Values(30, 60));

} // namespace
} // namespace Saltwake::World
