/*
 * Checks that laser lines keep their shape, fade, follow what they track and go away when they
 * should. The tests make a tag from two points, from two scene objects or through FsmWorldLinks,
 * step some frames, and read back the points of the LineRenderer under it. A tag that would
 * otherwise stay is dropped, or loses what it is tied to, before its test ends.
 */
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "World/Game.World/Aiming/LaserTag.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct LaserTags : WorldTest {
    LaserTags() : WorldTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        StartLevel();
        // Points are read right after a line is made, with no frame in between, so the lines are
        // loaded beforehand.
        for (const std::string_view line :
             {LaserTag::RedLine, LaserTag::AttackLine, LaserTag::PathfinderLine, LaserTag::AttackHighlight})
            Preload(line);
    }

    static std::vector<Vector2> PointsOf(const LaserTag& tag) {
        return Deref(tag.Instance().GetComponentInChildren<LineRenderer>()).Points();
    }
};

TEST_F(LaserTags, LieStraightKeepTheirSpacingAndTakeALengthAndATail) {
    const auto tag = New<LaserTag>(Vector3(1, 1, 0), Vector3(5, 4, 0), LaserTag::RedLine);
    const std::vector<Vector2> points = PointsOf(*tag);
    EXPECT_NEAR(points.front().x, 1, 1e-4f);
    EXPECT_NEAR(points.back().x, 5, 1e-4f);
    EXPECT_NEAR(points.back().y, 4, 1e-4f);
    EXPECT_NEAR(points[2].x, 3, 1e-4f) << "the middle point stays in the middle";

    // Length and tail add up along the direction to the target: 2 + 0.5 puts the end at 2.5,
    // although the target is 100 away.
    tag->SetLength(2);
    tag->SetTail(0.5f);
    tag->SetPos({0, 0, 0}, {0, 100, 0});
    EXPECT_NEAR(PointsOf(*tag).back().y, 2.5f, 1e-4f);

    // The ends are about a millionth apart, which gives no usable direction, so the length and
    // tail set above must not stretch the line.
    tag->SetPos({3, 3, 0}, {3, 3.000001f, 0});
    for (const Vector2& point : PointsOf(*tag))
        EXPECT_EQ(point, Vector2(3, 3)) << "too close: all on the start";
    tag->Drop();
}

TEST_F(LaserTags, FadeAndGoUnlessToldToStay) {
    const auto quick = New<LaserTag>(LaserTag::AttackLine);
    EXPECT_EQ(quick->CurrentAlpha, 0) << "a line starts invisible";
    quick->ChangeAlpha(0, 1, 0.001f);
    EXPECT_EQ(quick->CurrentAlpha, 1) << "a fade that short is over at once";
    EXPECT_TRUE(quick->Alive());
    Step();
    EXPECT_FALSE(quick->Alive()) << "and drops the line in the next pass";

    const auto lasting = New<LaserTag>(LaserTag::PathfinderLine);
    // Without this the line would go once its fade ends, as the quick one did; here it must stay
    // at 0.8.
    lasting->AutoDestroyAtMax = false;
    lasting->ChangeAlpha(0, 0.8f, 0.2f);
    StepSeconds(0.1f);
    EXPECT_NEAR(lasting->CurrentAlpha, 0.4f, 0.1f);
    StepSeconds(0.3f);
    EXPECT_TRUE(lasting->Alive());
    EXPECT_FLOAT_EQ(lasting->CurrentAlpha, 0.8f);
    lasting->Drop();
}

TEST_F(LaserTags, FollowWhatTheyTrackAndGoWithIt) {
    const Ref<SceneObject> self = SceneObject::Create("Self");
    const Ref<SceneObject> target = SceneObject::Create("Target");
    self->SetPosition({20, 2, 0});
    target->SetPosition({26, 2.5f, 0});
    const auto tag = New<LaserTag>(*target, *self, LaserTag::AttackHighlight);
    tag->AutoDestroyAtMax = false;
    tag->ChangeAlpha(0, 1, 0.2f);
    // Moved after the tag was made, so an end at 27 shows that the position is read again while
    // frames pass.
    target->SetPosition({27, 3.5f, 0});
    StepSeconds(0.3f);
    EXPECT_NEAR(PointsOf(*tag).back().x, 27, 1e-4f);
    Screenshot("World/AttackHighlight", {23.5f, 2.5f}, 3);

    target->Destroy();
    Step(2);
    EXPECT_FALSE(tag->Alive());
    self->Destroy();
}

TEST_F(LaserTags, GoWhenTheCharacterTheyAreBoundToDies) {
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Arena"));
    const auto tag = New<LaserTag>(Vector3(Spot("Arena")), Spot("Start"), LaserTag::RedLine);
    tag->BindToCharacter(deckhand.Model());
    Step();
    EXPECT_TRUE(tag->Alive());
    // No step follows the kill: the tag has to be gone by the time the call returns.
    deckhand.Model().Kill(false);
    EXPECT_FALSE(tag->Alive());
}

TEST_F(LaserTags, DrawTheAimingLinesOfEnemies) {
    const Ref<SceneObject> self = SceneObject::Create("Self");
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({3, 1, 0});
    const Ref<IAimingLine> line =
        FsmWorldLinks::Instance().CreateTrackingLine(*target, *self, LaserTag::RedLine);
    ASSERT_TRUE(line);
    line->ChangeAlpha(0, 1, 0.1f);
    StepSeconds(0.05f);
    EXPECT_GT(line->CurrentAlpha(), 0);
    auto* renderer = Deref(Scenes::FindObject("RedLine")).GetComponentInChildren<LineRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NEAR(renderer->Points().back().x, 3, 1e-4f);

    StepSeconds(0.1f);
    EXPECT_EQ(Scenes::FindObject("RedLine"), nullptr) << "gone at the end of its fade";
    // The reference outlives the drawn line, so a late call from its holder must do no harm.
    line->SetPos({0, 0, 0}, {1, 1, 0});
    self->Destroy();
    target->Destroy();
}

} // namespace
} // namespace Saltwake::World
