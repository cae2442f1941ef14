/*
 * Films heroes running, jumping and fighting and lays the frames side by side in pictures, while
 * checking the same moves by numbers. Film steps the game, lets a callback work the keys before
 * each step, records the lowest and highest position of the feet and captures every so many frames
 * into a strip. The strip shrinks each frame on arrival and is cut into pages when saved. The
 * height range goes on growing over successive films until a test resets it.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/InputSimulator.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "World/Game.World/Characters/Player/FsmStates/AttackStates.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/Player/HeroViewMapping.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

#include <functional>

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

/// Frames of one move side by side, for a person to look at: poses that snap, feet in the ground.
class FrameStrip {
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 2;
    /// Each frame is shown at a third of its size.
    static constexpr int Shrink = 3;

    void Add(const Bitmap& frame) { _frames.push_back(Small(frame)); }
    int Count() const { return static_cast<int>(_frames.size()); }

    // Rounds up, so a part-filled page counts too: 9 frames give (9 + 7) / 8 = 2 pages, and none
    // give 0.
    int Pages() const { return (Count() + Columns * Rows - 1) / (Columns * Rows); }

    /// Eight frames of the strip, from the `page`th on.
    Bitmap Compose(int page) const {
        // Needs at least one frame, and takes the first one's size for all of them.
        const int width = _frames[0].Width();
        const int height = _frames[0].Height();
        const int first = page * Columns * Rows;
        // The last page may hold fewer than eight. With 11 frames, page 1 starts at frame 8 and
        // holds 3, which makes one row; the width stays at four columns, and the places left over
        // keep the background colour.
        const int count = std::min(Count() - first, Columns * Rows);
        const int rows = (count + Columns - 1) / Columns;
        // A thin dark line between the frames.
        Bitmap strip(Columns * width + Columns - 1, rows * height + rows - 1, {20, 24, 38, 255});
        for (int i = 0; i < count; ++i) {
            // Row 0 of a picture is at its bottom, and the first frames go at the top.
            const int left = i % Columns * (width + 1);
            // With two rows, frame 0 gets (2 - 1 - 0) * (height + 1) and lies in the upper row,
            // while frame 5 gets 0 and lies in the lower one. The added 1 leaves room for the
            // line.
            const int bottom = (rows - 1 - i / Columns) * (height + 1);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) strip.At(left + x, bottom + y) = _frames[first + i].At(x, y);
        }
        return strip;
    }

private:
    static Bitmap Small(const Bitmap& frame) {
        // Whole blocks only: a frame 100 pixels wide becomes 33, and its last column is dropped.
        // This keeps the reads below inside the frame.
        Bitmap small(frame.Width() / Shrink, frame.Height() / Shrink);
        for (int y = 0; y < small.Height(); ++y) {
            for (int x = 0; x < small.Width(); ++x) {
                // Summed as int, because nine channels of 255 make 2295, far more than a byte
                // holds.
                int sum[4] = {};
                for (int dy = 0; dy < Shrink; ++dy) {
                    for (int dx = 0; dx < Shrink; ++dx) {
                        const Pixel pixel = frame.At(x * Shrink + dx, y * Shrink + dy);
                        sum[0] += pixel.r;
                        sum[1] += pixel.g;
                        sum[2] += pixel.b;
                        sum[3] += pixel.a;
                    }
                }
                // The mean of nine pixels, rounded down. It cannot exceed 255, so the casts to a
                // byte lose nothing.
                constexpr int area = Shrink * Shrink;
                small.At(x, y) = {
                    static_cast<std::uint8_t>(sum[0] / area), static_cast<std::uint8_t>(sum[1] / area),
                    static_cast<std::uint8_t>(sum[2] / area), static_cast<std::uint8_t>(sum[3] / area)};
            }
        }
        return small;
    }

    std::vector<Bitmap> _frames;
};

/// Films the heroes' runs and the captain's jump and combo on the proving level's flat floor, which lies at
/// height 0.
struct HeroStrips : WorldTest {
    HeroStrips() : WorldTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
            "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})");
        StartLevel();
        StartParty(Spot("Start"));
        StepSeconds(0.3f);
    }

    void Save(const FrameStrip& strip, std::string_view name) {
        // Keeps Compose from being asked about an empty strip. The assertion leaves only this
        // helper; the calling test records the failure and goes on.
        ASSERT_GT(strip.Count(), 0);
        for (int page = 0; page < strip.Pages(); ++page)
            SavePicture(strip.Compose(page), std::string(name) + "_" + std::to_string(page + 1));
    }

    float Height() const { return HeroView().View()->Position().y; }

    /// Steps for `seconds`, filming every `every`th frame and doing `each` before every step. The hero's feet
    /// never go below the floor meanwhile.
    void Film(FrameStrip& strip, float seconds, int every, const std::function<void()>& each = {}) {
        // Rounds to the nearest count, so that a quotient of 53.99 gives 54 frames rather than 53.
        const int frames = static_cast<int>(seconds / FrameTime + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            // Before the step, so that keys changed by the callback take effect in this very
            // frame.
            if (each) each();
            Step();
            // Taken in every frame, not just the filmed ones, so a foot that dips for a single
            // frame is still noticed.
            lowest = std::min(lowest, Height());
            highest = std::max(highest, Height());
            if (frame % every == 0)
                strip.Add(Capture(Vector2(HeroView().View()->Position()) + Vector2(0, 1.1f), 1.4f));
        }
    }

    // Both start at the wrong extreme, so the first frame measured replaces the two of them.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
};

TEST_F(HeroStrips, EachHeroRunsWithItsFeetOnTheFloor) {
    struct Hero {
        const char* key;
        const char* model;
        const char* name;
    };
    for (const auto& [key, model, name] :
         {Hero{"1", "captain", "Captain"}, Hero{"2", "archer", "Archer"}, Hero{"3", "mage", "Mage"}}) {
        // The captain is already in play. The others are called by key once the cooldown has
        // passed.
        if (key != std::string_view("1")) {
            StepSeconds(HeroPartyView::SelectCooldownTime);
            Hold(key);
            StepSeconds(0.3f);
        }
        Level().HeroParty->Teleport(Spot("Start"), nullptr, true);
        StepSeconds(0.3f);
        ASSERT_EQ(HeroView().Model().Key(), model);
        // Forgets the range of the hero before, so that a failure is put down to the right one.
        lowest = std::numeric_limits<float>::max();
        highest = std::numeric_limits<float>::lowest();
        FrameStrip strip;
        InputSimulator::KeyDown("D");
        Film(strip, 0.9f, 3);
        InputSimulator::KeyUp("D");
        // Films the stop onto the same strip, so the way from running to standing is looked at
        // too.
        Film(strip, 0.5f, 3);
        Save(strip, std::string("World/Strips/Run") + name);
        EXPECT_NEAR(lowest, 0, 0.01f) << name << " never in the floor";
        EXPECT_NEAR(highest, 0, 0.01f) << name << " never above it";
        EXPECT_TRUE(IsIn(S::Idle)) << name;
    }
}

TEST_F(HeroStrips, TheJumpRisesFallsAndLandsOnTheFloor) {
    FrameStrip strip;
    InputSimulator::KeyDown("Space");
    // Holds the key until the hero begins to fall, which gives the jump its full height. Releasing
    // it again in the later frames is harmless repetition of the same input.
    Film(strip, 1.5f, 4, [&] {
        if (HeroControl().Velocity.y < 0) InputSimulator::KeyUp("Space");
    });
    Save(strip, "World/Strips/Jump");
    EXPECT_GT(highest, 2) << "a full jump";
    EXPECT_GT(lowest, -0.01f) << "never in the floor";
    EXPECT_NEAR(Height(), 0, 0.01f) << "landed";
    EXPECT_TRUE(IsIn(S::Idle));
}

TEST_F(HeroStrips, TheComboSwingsThreeTimesOnTheSpot) {
    FrameStrip strip;
    // The cast is unchecked: it relies on the state found under this number being the melee
    // attack.
    auto& melee = static_cast<MeleeAttackState&>(Deref(HeroControl().GetFsm().Find(S::MeleeAttack)));
    const auto normalizedTime = [&] {
        return HeroControl().View().GetAnimator().CurrentState().NormalizedTime;
    };
    // The numbers of the swings in order, each entered once when it changes. Three entries also
    // end the pressing, so the combo is not started a fourth time.
    std::vector<int> swings;
    InputSimulator::KeyDown("Backspace");
    // Says that the key went down and is due for release at the next call. Each swing needs a
    // fresh press, which a key held throughout would not give.
    bool pressed = true;
    Film(strip, 2.2f, 4, [&] {
        if (pressed) InputSimulator::KeyUp("Backspace");
        pressed = false;
        // Outside the attack no swing is noted and nothing pressed, so a combo that breaks off
        // early is not started again and shows up as a short list.
        if (!IsIn(S::MeleeAttack)) return;
        if (swings.empty() || swings.back() != melee.GetAttackNum()) swings.push_back(melee.GetAttackNum());
        // Queues the next swing after the middle of this one, as a player who presses in time does.
        if (swings.size() < 3 && normalizedTime() >= 0.55f) {
            InputSimulator::KeyDown("Backspace");
            pressed = true;
        }
    });
    Save(strip, "World/Strips/Combo");
    EXPECT_EQ(swings, (std::vector{0, 1, 2}));
    EXPECT_NEAR(lowest, 0, 0.01f);
    EXPECT_NEAR(highest, 0, 0.01f) << "the swings push the hero along the floor, never up";
    EXPECT_TRUE(IsIn(S::Idle));
}

} // namespace
} // namespace Saltwake::World
