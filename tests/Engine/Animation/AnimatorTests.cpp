/*
 * Runs an Animator against a small controller written as JSON, and checks which state it is in and
 * which sprite its renderer shows after a given time. The fixture writes that controller and two
 * skins as content, and registers both behaviours by name so that the JSON can mention them. Tests
 * then set parameters and move time by hand through StateAfter and FrameAfter, or let the engine
 * do it with Step. An advance of zero seconds is enough for a changed parameter to take effect.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Engine/Support/EngineTest.h"

namespace Saltwake::Engine {
namespace {

/// Clears a flag at the end of its state, or on leaving it early, as the characters' graphs do.
struct ClearFlag final : StateBehaviour {
    // A controller gives it in short, as "ClearFlag": "Attack", or as an object with the key
    // "Flag".
    std::string Flag;

    void Describe(Fields& fields) override { fields.Required("Flag", Flag); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        // 1 is the end of the first pass. Time rarely lands on it exactly: 0.9 and then 0.2
        // seconds into a one-second attack give 1.1.
        if (state.NormalizedTime >= 1) animator.SetBool(Flag, false);
    }
    // Without this, a stun that breaks off an attack would leave the flag set, and the attack
    // would start again after the stun.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { animator.SetBool(Flag, false); }
};

/// Counts its visits in a parameter, and meddles with the animator from inside its hooks.
struct Meddler final : StateBehaviour {
    // Kept in the behaviour and not in the animator, so the copy in the parameter shows whether
    // the behaviour outlives a visit and whether two animators share it.
    int Visits = 0;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetInt("Visits", ++Visits);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        // This hook runs in the middle of an advance, so the call re-enters the animator and must
        // not lead back here without end. The two calls after it pull the current state and the
        // object's activity away from the update under way.
        animator.Advance(0);
        animator.Play("Idle");
        animator.GetSceneObject().SetActive(false);
    }
};

// The order of the states is their priority. At 4 frames a second each frame lasts 0.25 seconds,
// so a state's length follows from the skin. "stun|idle" falls back to the second pose when the
// skin lacks the first: the stun takes two idle frames, 0.5 seconds, on the knight, and one stun
// frame, 0.25 seconds, on the crab.
constexpr std::string_view Fighter = R"({
    "fps": 4, "bools": ["Run", "Attack"], "triggers": ["Stun", "Jump"], "floats": ["X", "Y"], "ints": ["Visits"],
    "states": {
        "Stun": {"when": "Stun", "frames": "stun|idle", "hold": true},
        "Attack": {"when": "Attack", "frames": "attack", "ClearFlag": "Attack", "tracks": {"Blade:active": true}},
        "Jump": {"when": "Jump", "length": 1, "to": {"Fall": "end:0.5 | Y<0"}},
        "Fall": {"loop": true},
        "RunStart": {"when": "Run", "length": 1, "to": {"Run": "end", "Idle": "!Run"}},
        "Run": {"frames": "run", "loop": true, "to": {"Idle": "!Run"}},
        "Back": {"frames": "run", "speed": -2},
        "Wall": {"blend": ["X", "Y"], "clips": [{"at": [0, 0], "frames": "idle"}, {"at": [0, 1], "frames": "run"}]},
        "Meddle": {"Meddler": {}},
        "Idle": {"frames": "idle", "loop": true}}})";

struct Animators : EngineTest {
    Animators() {
        RegisterStateBehaviour<ClearFlag>("ClearFlag");
        RegisterStateBehaviour<Meddler>("Meddler");
        Write("Fighter.animator.json", Fighter);
        Write("Page.png", Bitmap(1, 1).EncodePng());
        WriteSkin("Knight", {{"idle", 2}, {"run", 4}, {"attack", 4}, {"axe", 8}});
        WriteSkin("Crab", {{"idle", 2}, {"run", 12}, {"attack", 2}, {"stun", 1}});
    }

    // Writes an atlas with sprites named by pose and frame, such as "run_0" to "run_3" for a count
    // of 4. They all share one rectangle of one page, because the tests compare names and not
    // pixels.
    void WriteSkin(const std::string& name, const OrderedMap<std::string, int>& poses) {
        const Json sprite = Json::Parse(
            R"({"page": 0, "rect": [0, 0, 1, 1], "pivot": [0, 0], "pixelsPerUnit": 64, "density": 2})");
        JsonObject sprites;
        for (const auto& [pose, count] : poses) {
            for (int frame = 0; frame < count; ++frame)
                sprites.Set(fmt::format("{}_{}", pose, frame), sprite);
        }
        Write(name + ".atlas",
              Json(JsonObject{{"pages", JsonArray{"Page.png"}}, {"sprites", sprites}}).ToText());
    }

    // The blade starts inactive, so that the attack's track has something to switch on.
    Animator& Make(std::string_view skin = "Knight", std::string_view controller = "Fighter") {
        const std::string json = fmt::format(
            R"({{"SpriteRenderer": {{}}, "Animator": {{"Controller": "{}", "Atlas": "{}"}}, "+Blade": {{"active": false}}}})",
            controller, skin);
        return Deref(Spawn(json)->GetComponent<Animator>());
    }

    // Advances first and looks afterwards. The current state carries only a hash of its name,
    // which the controller turns back into text.
    static std::string StateAfter(Animator& animator, float seconds) {
        animator.Advance(seconds);
        return Deref(animator.Controller()->FindState(animator.CurrentState().NameHash)).Name;
    }

    // Reads the sprite from the renderer and not from the animator, so it also shows that the
    // frame got there.
    static std::string FrameAfter(Animator& animator, float seconds) {
        animator.Advance(seconds);
        return animator.GetSceneObject().GetComponent<SpriteRenderer>()->GetSprite()->Name();
    }
};

TEST_F(Animators, OneControllerServesSkinsWithDifferentFrames) {
    Animator& knight = Make("Knight");
    Animator& crab = Make("Crab");
    for (Animator* animator : {&knight, &crab}) {
        animator->SetBool("Run", true);
        // One second plays RunStart to its end, which leaves both animators at the very start of
        // Run.
        animator->Advance(1);
    }
    // 2.5 seconds are 10 frames. The knight's run has 4, so it is in its third pass at frame 10 -
    // 8 = 2, while the crab's 12 frames have not wrapped yet.
    EXPECT_EQ(FrameAfter(knight, 2.5f), "run_2");
    EXPECT_EQ(FrameAfter(crab, 2.5f), "run_10");
    // The time counts whole passes too and does not wrap at 1.
    EXPECT_EQ(knight.CurrentState().NormalizedTime, 2.5f);
    EXPECT_EQ(crab.CurrentState().ClipLength, 3);
}

TEST_F(Animators, AFlagStartsItsStateAtOnceAndCanBeSetAgainAsSoonAsItClears) {
    Animator& animator = Make();
    const SceneObject& blade = animator.GetSceneObject().Child(0);
    for (int swing = 0; swing < 2; ++swing) {
        animator.SetBool("Attack", true);
        EXPECT_EQ(FrameAfter(animator, 0), "attack_0");
        EXPECT_TRUE(blade.IsActive());
        EXPECT_EQ(StateAfter(animator, 0.9f), "Attack");
        // The clip has ended at 1.1 seconds and ClearFlag has cleared the flag, yet the last frame
        // stays up until the next advance. A flag set again before then goes straight to attack_0.
        EXPECT_EQ(FrameAfter(animator, 0.2f), "attack_3") << "no idle frame between two swings";
        EXPECT_FALSE(animator.GetBool("Attack"));
    }
    EXPECT_EQ(FrameAfter(animator, 0), "idle_0");
    // The track only holds the blade active during the attack; leaving the state puts back the
    // earlier value.
    EXPECT_FALSE(blade.IsActive());
}

TEST_F(Animators, EarlierStatesOutrankLaterOnes) {
    Animator& animator = Make();
    animator.SetBool("Run", true);
    EXPECT_EQ(StateAfter(animator, 0), "RunStart");
    EXPECT_EQ(StateAfter(animator, 1), "Run");
    EXPECT_EQ(StateAfter(animator, 5), "Run") << "the flag does not pull back to the start";

    animator.SetBool("Attack", true);
    // Attack comes before Jump in the controller, so the trigger has to wait.
    animator.SetTrigger("Jump");
    EXPECT_EQ(StateAfter(animator, 0.5f), "Attack");
    animator.SetTrigger("Stun");
    EXPECT_EQ(StateAfter(animator, 0.4f), "Stun");
    // The stun cut the attack off halfway, so it was the exit hook that cleared the flag.
    EXPECT_FALSE(animator.GetBool("Attack"));

    animator.SetTrigger("Stun");
    // Two stretches of 0.4 seconds would overrun the knight's 0.5-second stun if the second
    // trigger had not started it anew.
    EXPECT_EQ(StateAfter(animator, 0.4f), "Stun") << "a trigger restarts its state";
    animator.SetBool("Run", false);
    // The stun is over at 0.6 seconds, and the jump asked for during the attack starts now.
    EXPECT_EQ(StateAfter(animator, 0.2f), "Jump") << "a trigger lasts until it is used";
    EXPECT_EQ(StateAfter(animator, 0.4f), "Jump");
    animator.SetFloat("Y", -1);
    // Either half of "end:0.5 | Y<0" is enough, so the negative Y ends the jump without any time
    // passing.
    EXPECT_EQ(StateAfter(animator, 0), "Fall");
}

TEST_F(Animators, TheEndOfAClipLetsAStateGoWithNoParameterChanged) {
    // The crab's stun is one frame, a quarter of a second.
    Animator& runner = Make("Crab");
    Animator& stander = Make("Crab");
    runner.SetBool("Run", true);
    for (Animator* animator : {&runner, &stander}) {
        animator->SetTrigger("Stun");
        EXPECT_EQ(StateAfter(*animator, 0), "Stun");
        // Four steps make 0.2 seconds, just short of the stun's 0.25; the next 0.1 passes it.
        for (int step = 0; step < 4; ++step) EXPECT_EQ(StateAfter(*animator, 0.05f), "Stun") << step;
    }
    EXPECT_EQ(StateAfter(runner, 0.1f), "RunStart") << "a held state gives way once it has played";
    EXPECT_EQ(StateAfter(stander, 0.1f), "Idle") << "a triggered one goes back when its clip ends";
    runner.SetBool("Run", true);
    EXPECT_EQ(StateAfter(runner, 0.5f), "RunStart") << "setting a flag to its value changes nothing";
    EXPECT_EQ(StateAfter(runner, 0.5f), "Run");
    runner.SetBool("Run", false);
    EXPECT_EQ(StateAfter(runner, 0), "Idle");
}

TEST_F(Animators, PlaysByHandBackwardBlendedAndOverridden) {
    Animator& animator = Make();
    animator.SetEnabled(false);
    animator.Play("Back", 0.25f);
    // The engine's own frames must not move a disabled animator, while Advance by hand still does.
    Step(30);
    // Play starts a quarter of the way in. Played backward, that is 0.75 into the clip, the border
    // between frames 2 and 3, and the frame being entered is 2.
    EXPECT_EQ(FrameAfter(animator, 0), "run_2");
    // At speed -2, 0.25 seconds cover half the clip. The normalized time grows to 0.75 although
    // the frames run down.
    EXPECT_EQ(FrameAfter(animator, 0.25f), "run_0");
    animator.SetSpeed(0);
    animator.Advance(9);
    EXPECT_EQ(animator.CurrentState().NormalizedTime, 0.75f);
    animator.SetSpeed(1);

    animator.Play("Wall", 0.5f);
    EXPECT_EQ(FrameAfter(animator, 0), "idle_1");
    animator.SetFloat("Y", 0.8f);
    // (0, 0.8) is nearer to the run clip at (0, 1). The switch keeps the normalized time of 0.5,
    // which is frame 2 of 4.
    EXPECT_EQ(FrameAfter(animator, 0), "run_2");

    Animator& other = Make();
    for (Animator* each : {&animator, &other}) {
        each->SetBool("Attack", true);
        each->Advance(0);
    }
    // Replaces the clip while its state is already playing. The other animator uses the same
    // controller and must keep the original frames.
    animator.OverrideClip("Attack", New<Clip>(Json::Parse(R"({"frames": "axe", "fps": 8})")));
    EXPECT_EQ(FrameAfter(animator, 0.5f), "axe_4");
    EXPECT_EQ(FrameAfter(other, 0.5f), "attack_2");
}

TEST_F(Animators, BehavioursBelongToOneAnimatorAndMayMeddleWithIt) {
    Animator& animator = Make();
    for (int visit = 1; visit <= 2; ++visit) {
        // The behaviour switched the object off during the previous visit.
        animator.GetSceneObject().SetActive(true);
        animator.Play("Meddle");
        Step();
        EXPECT_EQ(animator.GetInt("Visits"), visit);
    }
    Animator& other = Make();
    other.Play("Meddle");
    // Play enters the state at once, with no advance needed. A count of 1 shows that this animator
    // has a behaviour of its own.
    EXPECT_EQ(other.GetInt("Visits"), 1);

    // Names the controller does not have are ignored without an exception.
    other.SetBool("NoSuchFlag", true);
    other.Play("NoSuchState");
    EXPECT_FALSE(other.GetBool("NoSuchFlag"));
}

TEST_F(Animators, AControllerExtendsAnother) {
    // A state merges with the inherited one of the same name, so Attack keeps its flag and
    // behaviour and changes only its frames. Null removes a state, "after" places a new one, and
    // Death, placed nowhere, outranks the inherited ones.
    Write("Boss.animator.json", R"({"extends": "Fighter", "bools": ["Death", "Taunt"], "states": {
        "Death": {"when": "Death"}, "Taunt": {"when": "Taunt", "after": "Attack"}, "Attack": {"frames": "axe"}, "Stun": null}})");
    Animator& boss = Make("Knight", "Boss");
    EXPECT_FALSE(boss.HasState("Stun"));
    boss.SetBool("Taunt", true);
    boss.SetBool("Attack", true);
    EXPECT_EQ(FrameAfter(boss, 0.25f), "axe_1");
    // Eight axe frames at the inherited 4 a second last 2 seconds. At 2.25 the attack clears its
    // flag, and Taunt is next in line.
    EXPECT_EQ(StateAfter(boss, 2), "Taunt");
    boss.SetBool("Death", true);
    EXPECT_EQ(StateAfter(boss, 9), "Death");
    boss.ResetParameters();
    EXPECT_EQ(StateAfter(boss, 0), "Idle");
}

TEST_F(Animators, FaultsNameTheirPlace) {
    // The order matters: files are numbered from 1, and the sixth case extends "Bad6", which is
    // itself. A case added before it would break that.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"A": {"when": "Go"}}})", R"("A": "when": The parameter "Go" is not declared)"},
        {R"({"states": {"A": {"to": {"B": "end"}}}})", R"(no state "B")"},
        {R"({"states": {"A": {"Explode": 1}}})", R"(Unknown state behaviour "Explode")"},
        {R"({"states": {"A": {"ClearFlag": {"Flag": "X", "Flog": 1}}}})", "Flog"},
        {R"({"bools": ["A"], "triggers": ["A"], "states": {"A": {}}})", "declared twice"},
        {R"({"extends": "Bad6"})", "Bad6.animator.json"},
        {"{}", "needs \"states\""},
    };
    for (int number = 0; const auto& [json, message] : cases) {
        const std::string address = fmt::format("Bad{}", ++number);
        Write(address + ".animator.json", json);
        EXPECT_FAILS_WITH(Assets::Load(address), message);
    }
}

} // namespace
} // namespace Saltwake::Engine
