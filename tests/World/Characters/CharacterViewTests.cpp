/*
 * Tests how a character's view handles its effects, drawing order, animation events and
 * attachments. Two tests change the stock enemy template through SpawnWith and then step the game;
 * the sorting test spawns a second enemy to see how the two are kept apart. The expected values
 * are read from the view's objects or collected by listeners added after the spawn.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct CharacterViewTest : WorldTest {
    /// A deckhand with more in its template.
    CharacterView& SpawnWith(std::string_view members) {
        // The template extends the stock one, and the override makes "deckhand" use it. Both are
        // in place before the enemy is spawned, and later spawns of "deckhand" in the same test
        // use the template as well.
        Write("Own.template.json", R"({"use": "Characters/Enemies/Dummy", )" + std::string(members) + "}");
        StartPlayer(R"({"^enemies": {"deckhand": {"prefab": "Own"}}})");
        StartLevel();
        return SpawnEnemy("deckhand", {2, 0, 0});
    }
};

TEST_F(CharacterViewTest, EffectsFollowAndMirrorFromOutsideTheCharacter) {
    CharacterViewMappingBase& view = *SpawnWith(R"(
        "/View": {"SetParentScaleRootComponent": {}},
        "+View/Effects/Spark": {"scale": [1, 2], "SpriteRenderer": "VFX/Shapes#Glow"})")
                                          .View();
    std::vector<HorizontalDirection> turns;
    view.DirectionUpdated.Add([&](HorizontalDirection direction) { turns.push_back(direction); });

    using enum HorizontalDirection;
    // Repeating Left raises no event. None is announced, but the view goes on facing Left.
    for (const HorizontalDirection direction : {Left, Left, None}) view.SetDirection(direction);
    view.SetPosition({5, 0, 0});
    Step(2);
    EXPECT_THAT(turns, testing::ElementsAre(Left, None));
    EXPECT_EQ(view.GetDirection(), Left);
    // The effects' root has no parent, so its position and mirroring have to be carried over from
    // the character.
    EXPECT_EQ(view.VfxRoot->Parent(), nullptr);
    EXPECT_EQ(view.VfxRoot->Position().x, 5);
    EXPECT_EQ(view.VfxRoot->LocalScale().x, -1);
    EXPECT_EQ(view.VfxRoot->Find("Spark")->LocalScale(), Vector3(-1, 2, 1));
}

TEST_F(CharacterViewTest, ItsEffectsAreDrawnWithinItsOwnBlockOfOrders) {
    SpawnWith(R"("/Renderer": {"SpriteRenderer": {"Order": 3}})");
    CharacterViewMappingBase& second = *SpawnEnemy("deckhand", {}).View();
    const auto& body = *second.Renderer->GetComponent<SpriteRenderer>();
    EXPECT_EQ(body.GetSortingLayer(), SortingLayer::Npc);
    // The template's order 3 is counted from the start of the second character's block: 100 + 3 =
    // 103.
    EXPECT_EQ(body.SortingOrder(), 103);
    // Orders rise in steps of 5 and wrap within the block of 100: effect 1 gets 105, 19 gets 195,
    // 20 is back at 100 and 24 gets 120.
    for (int effect = 1; effect < 25; ++effect)
        EXPECT_EQ(second.GetNextSortingOrder(), 100 + effect * 5 % 100);
}

TEST_F(CharacterViewTest, AnimationEventsArriveAsMessagesAndAttachmentsFollowTheFrames) {
    Write("Swing.animator.json", R"({"states": {"Swing": {"frames": "attack1", "fps": 10,
        "AnimationEvent": {"eventName": "Strike", "intParam": 7, "normalizedTime": 0.2}}}})");
    std::string offsets;
    // One line for each frame, as x:y in pixels: frame 0 is 0:16 and frame 5 is 160:16.
    for (int frame = 0; frame < 20; ++frame) offsets += std::to_string(frame * 32) + ":16\n";
    Write("Hand.txt", offsets);
    CharacterView& enemy = SpawnWith(R"("/Renderer": {"Animator": "Swing", "+Hand": {},
        "BackedOffsetsRoot": {"entries": [{"state": "Swing", "go": "Hand", "file": "Hand"}]}})");

    std::vector<int> strikes;
    enemy.Message.Add([&](CharacterView&, std::string_view name, int, Object* argument) {
        // The name is tested first because the argument is unboxed as AnimationParams, which need
        // not fit other messages.
        if (name == "Strike") strikes.push_back(Unbox<AnimationParams>(argument).IntValue);
    });
    // At 10 frames a second, 0.52 s falls within frame 5. Its offset 160:16 at 32 pixels a unit
    // gives the position (5, 0.5).
    StepSeconds(0.52f);
    EXPECT_THAT(strikes, testing::ElementsAre(7));
    EXPECT_EQ(enemy.View()->Renderer->Find("Hand")->LocalPosition(), Vector3(5, 0.5f, 0));
}

} // namespace
} // namespace Saltwake::World
