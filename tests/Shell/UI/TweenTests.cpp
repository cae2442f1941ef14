/*
 * Runs tween futures on spawned objects, one frame step at a time, and checks the values they
 * write at the start, midway, at the end and after a cancel. A cancel is not the same for all of
 * them: the move and the sprite's fade stay where they are, while the fades of a group and of a
 * tree of images jump to their end.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/UIRect.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Components/KeepAlphaComponent.h"
#include "Shell/Game/Futures/Tweens/AlphaTweens.h"
#include "Shell/Game/Futures/Tweens/InterpolateFuture.h"
#include "Shell/Game/Futures/Tweens/TransformTweens.h"
#include "tests/Shell/Support/ShellTest.h"

namespace Saltwake::Game {
namespace {

class Tweens : public ShellTest {
protected:
    // Steps in half a second, at 60 a second: a tween of 1 second is then halfway.
    static constexpr int HalfSecond = 30;
    static constexpr float Tolerance = 0.001f;
};

TEST_F(Tweens, AMoveEasesEndsExactlyAndStaysPutWhenCancelled) {
    const auto object = Spawn(R"({"position": [2, 0]})");
    const auto move = New<TranslatePositionFuture>(object, Vector3(10, 0, 0), Ease::InQuad, 1.0f)->Run();
    Step(HalfSecond);
    // InQuad gives 0.5 * 0.5 = 0.25 at half time, so x = 2 + 8 * 0.25 = 4.
    EXPECT_NEAR(object->Position().x, 4, Tolerance);
    move->Cancel();
    Step(HalfSecond);
    EXPECT_NEAR(object->Position().x, 4, Tolerance);

    const auto slide =
        New<TranslateAnchoredPositionFuture>(object, Vector2(-5, 1), Vector2(0.3f, 7), Ease::OutBack, 0.2f)
            ->Run();
    // Run itself writes the start value, before any step.
    EXPECT_EQ(UIRect::Of(*object).AnchoredPosition(), Vector2(-5, 1));
    Await(slide);
    EXPECT_EQ(UIRect::Of(*object).AnchoredPosition(), Vector2(0.3f, 7));
}

TEST_F(Tweens, AScaleStartsFromWhereItIsWhenRunAndOutlastsItsTarget) {
    const auto object = Spawn("{}");
    EXPECT_TRUE(New<ScaleTransformFuture>(object, Vector3(2), 0.0f, Ease::Linear)->Run()->IsDone());
    EXPECT_EQ(object->LocalScale(), Vector3(2));

    const auto grow = New<ScaleTransformFuture>(object, Vector3(8), 1.0f, Ease::Linear);
    // The start is read at Run, not at construction: 4 + (8 - 4) * 0.5 = 6, where a start of 1
    // would give 4.5.
    object->SetLocalScale(Vector3(4));
    grow->Run();
    Step(HalfSecond);
    EXPECT_NEAR(object->LocalScale().x, 6, Tolerance);
    object->Destroy();
    Await(grow);
    EXPECT_TRUE(grow->IsDone());
}

TEST_F(Tweens, OnlyTheFadeOfAGroupIgnoresTheLoopsTimeScale) {
    EngineLoopManager::GetLoopTime(Loops::Update)->SetCustomTimeScale(0.5f);
    auto* group = Spawn(R"({"OpacityGroup": {}})")->GetComponent<OpacityGroup>();
    float progress = 0;
    const auto general =
        New<InterpolateFuture<int>>(0, 1, 1.0f, [&](int, int, float t) { progress = t; })->Run();
    // Both ends are clamped to 0..1 first: halfway from 1 to 0 is 0.5, while the raw ends would
    // give 0.55. The general tween gets half the time and stands at 0.25.
    const auto fade = New<CanvasAlphaFuture>(group, 1.3f, -0.2f, 1.0f)->Run();
    Step(HalfSecond);
    EXPECT_NEAR(progress, 0.25f, Tolerance);
    EXPECT_NEAR(group->Alpha(), 0.5f, Tolerance);

    fade->Cancel();
    EXPECT_EQ(group->Alpha(), 0);
    // The group is at 0 already, so a fade to 0 is done without a step.
    EXPECT_TRUE(New<CanvasAlphaFuture>(group, 0.0f, 1.0f)->Run()->IsDone());
    Await(general);
    EXPECT_EQ(progress, 1);
}

TEST_F(Tweens, ASpriteWithAKeptAlphaFadesFromWhereItIs) {
    for (const float kept : {0.8f, 0.0f}) {
        const auto object = Spawn(R"({"SpriteRenderer": {}})");
        auto* sprite = object->GetComponent<SpriteRenderer>();
        sprite->SetColor(Color::White().WithAlpha(kept));
        KeepAlphaComponentUtil::KeepSprites(*object);
        sprite->SetColor(Color::White().WithAlpha(kept / 2));

        const auto fade = New<SpriteAlphaFuture>(sprite, 0.0f, 1.0f)->Run();
        Step(HalfSecond);
        fade->Cancel();
        // The fade starts at kept / 2: for 0.8 it goes from 0.4 to 0.2. A kept alpha of 0 must
        // give 0 as well, not a failed division.
        EXPECT_NEAR(sprite->GetColor().a, kept / 4, Tolerance);
    }
}

TEST_F(Tweens, ATreeFadesWithinItsKeptAlphasAndJumpsToTheEndWhenCancelled) {
    const auto root = Spawn(R"({"+Plain": {"Image": {"Color": "white 30%"}, "active": false},
        "+Kept": {"Image": {"Color": "white 50%"}}, "+Gone": {"Image": {}},
        "+Ignored": {"Image": {"Color": "white 25%"}, "IgnoreAlphaProcessing": {}}})");
    const auto alphaOf = [&](const char* name) { return root->Find(name)->GetComponent<Image>()->Alpha(); };
    KeepAlphaComponentUtil::KeepUIImages(*root->Find("Kept"));

    const auto fade = New<UIImagesAlphaCompositeFuture>(root, 0.0f, 1.0f, 1.0f)->Run();
    EXPECT_EQ(alphaOf("Kept"), 0);
    // An image that goes mid-fade must not stop the fade of the others.
    root->Find("Gone")->Destroy();
    Step(HalfSecond);
    EXPECT_NEAR(alphaOf("Kept"), 0.25f, Tolerance);
    fade->Cancel();
    // Without a kept alpha the end is 1, not the 30% it began with; being inactive does not
    // exclude it.
    EXPECT_EQ(alphaOf("Plain"), 1);
    EXPECT_EQ(alphaOf("Kept"), 0.5f);
    EXPECT_EQ(alphaOf("Ignored"), 0.25f);
}

} // namespace
} // namespace Saltwake::Game
