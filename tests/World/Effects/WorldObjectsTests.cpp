/*
 * Tests the things of the level that are not fighters, such as breakables, health bars,
 * passers-by, glows and building dust, and then the blood and message effects made from templates.
 * Many of the checks are about time: the tests step to just before or just after a limit and look
 * whether something is still shown, hidden or gone. Others are about reuse, where an object taken
 * a second time must look like a new one. Views and bars that a test makes by itself are dropped
 * by it at the end.
 */
#include "Base/UnsavedRandom.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "World/Game.World/Effects/ChangeColorComponent.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Effects/EventSpawnEffectComponent.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/UI/Hud/SpriteHealthBar.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/World/Effects/EffectViewTest.h"

#include <set>

namespace Saltwake::World {
namespace {

struct WorldObjects : EffectViewTest {
    WorldObjects() : EffectViewTest(DisplayMode::Offscreen) {}

    // The kind serves twice: "crate" finds the model collection at "destructibles.crate" and, with
    // its first letter raised, the prefab "Props/Breakables/Crate". It must not be empty, as its
    // first character is read without a check. The caller has to drop the view.
    Ref<DestructibleObjectView> Breakable(std::string_view kind, Vector3 position) {
        auto& objects = PathUtil::GetModel<DestructibleObjectInstanceCollection>(
            GetPlayer(), "destructibles." + std::string(kind));
        DestructibleObject& model = objects.AddChild();
        const Ref<SceneObject> go = Place("Props/Breakables/" + std::string(1, char(std::toupper(kind[0]))) +
                                              std::string(kind.substr(1)),
                                          position);
        return New<DestructibleObjectView>(model, *go);
    }
};

TEST_F(WorldObjects, ABreakableCracksAtHalfHealthShakesAndBreaksIntoItsRemains) {
    StartLevel();
    const Ref<DestructibleObjectView> crate = Breakable("crate", Spot("Arena"));
    SceneObject& go = crate->GetSceneObject();
    SceneObject& renderer = *go.Find("Renderer");
    // Kept to tell the cracked look from the whole one by comparing sprites.
    const Ref<Sprite> intact = renderer.GetComponent<SpriteRenderer>()->GetSprite();
    EXPECT_FALSE(crate->HealthBar().IsShown());
    EXPECT_EQ(go.Find("Collider")->Layer(), LayerUtil::GetLayer(GameLayers::DestructibleObject));
    // The collider carries a pointer to the model, so whoever hits the collider can find what to
    // damage.
    EXPECT_EQ(go.Find("Collider")->GetComponent<DestructibleObjectPtr>()->Pointer.Get(), &crate->Model());

    crate->Model().Damage(1);
    EXPECT_TRUE(crate->IsDamagedLook()) << "2 / 2 is 1, which the health has reached";
    EXPECT_NE(renderer.GetComponent<SpriteRenderer>()->GetSprite(), intact);
    EXPECT_TRUE(crate->HealthBar().IsShown());
    // One of two points of health is left, so the bar is filled to 1 / 2.
    EXPECT_FLOAT_EQ(go.Find("HealthBar/Lives")->LocalScale().x, 0.5f);

    std::vector<float> sides;
    for (int tick = 0; tick < 6; ++tick) {
        StepSeconds(0.03f);
        sides.push_back(renderer.LocalPosition().x);
    }
    // Neighbouring samples must have opposite signs, which makes their product negative; the limit
    // of 0 also lets a sample at rest pass. Only the first four of the six samples are compared,
    // as the shake ends with the fifth step.
    for (int step = 1; step < 4; ++step)
        EXPECT_LE(sides[step] * sides[step - 1], 0) << "each step on the other side";
    EXPECT_EQ(renderer.LocalPosition().x, 0) << "back at rest after the fifth step";
    Screenshot("World/Effects/CrateHit", {4, 1.5f}, 2.5f);

    StepSeconds(3.1f);
    EXPECT_FALSE(crate->HealthBar().IsShown()) << "the bar hides 3 s after the last hit";

    // Takes the last point. The bar goes at once here, without the 3 s it stayed after the first
    // hit.
    crate->Model().Damage(1);
    EXPECT_FALSE(renderer.IsActive());
    EXPECT_FALSE(go.Find("Collider")->IsActive());
    EXPECT_TRUE(go.Find("Remain")->IsActive());
    EXPECT_FALSE(crate->HealthBar().IsShown());
    StepSeconds(0.15f);
    Screenshot("World/Effects/CrateBroken", {4, 1.5f}, 2.5f);
    crate->Drop();
}

TEST_F(WorldObjects, AChestKnocksUnderEachBlowAndOpensWithAChimeOfCoinsWhereACrateOnlyBreaks) {
    StartLevel();
    const Ref<DestructibleObjectView> chest = Breakable("chest", Spot("Arena"));
    chest->Model().Damage(1);
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_breakable_hit"));
    StepSeconds(0.5f);
    // Damage equal to the health that is left breaks the chest exactly, whatever the first blow
    // has taken.
    chest->Model().Damage(chest->Model().Health());
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_chest_open"));
    chest->Drop();

    const Ref<DestructibleObjectView> crate = Breakable("crate", Spot("Arena"));
    crate->Model().Damage(crate->Model().Health());
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_breakable_crush"));
    crate->Drop();
}

TEST_F(WorldObjects, TheFlashOfAHeroChangeAndTheDeckDustShowTheirParticlesAndThenGo) {
    StartLevel();
    // The number is how long to step after the first 0.1 s, so the flash of the hero change must
    // be gone 1.3 s after it was made.
    const std::pair<std::string_view, float> effects[] = {{"VFX/ChangeHeroVFX", 1.2f},
                                                          {"Effects/BuildCreateVFX", 1.4f},
                                                          {"Effects/BuildUpgradeVFX", 1.6f},
                                                          {"Effects/BuildDeleteVFX", 1.4f}};
    for (const auto& [address, lasts] : effects) {
        SCOPED_TRACE(address);
        // A Weak reference, because a Ref would keep the object alive and the check that it goes
        // by itself could never pass.
        Weak<SceneObject> effect = Assets::Load<Template>(address)->Instantiate(Vector3{});
        StepSeconds(0.1f);
        // Stops the test if the effect is already gone, since the lines below reach through the
        // reference.
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->IsActiveInHierarchy()) << "it is shown as it is made";
        int particles = 0;
        // Summed over all emitters of the effect, so one that hasn't started yet does no harm as
        // long as another shows something.
        for (const ParticleEmitter* emitter : effect->GetComponentsInChildren<ParticleEmitter>())
            particles += emitter->ParticleCount();
        EXPECT_GT(particles, 0);
        StepSeconds(lasts);
        EXPECT_FALSE(effect) << "it goes by itself";
    }
}

TEST_F(WorldObjects, AHealthBarHidesOnlyAfterTheLastChangeAndNeverWithoutADelay) {
    StartLevel();
    const Ref<SceneObject> bar = SceneObject::Create("Bar");
    SceneObject::Create("Holder", bar.Get());
    const Ref<SceneObject> fill = SceneObject::Create("Lives", bar.Get());
    const auto hiding = New<SpriteHealthBar>(*bar, *fill, 3.f);
    hiding->SetHealthFactor(0.3f, true);
    EXPECT_FLOAT_EQ(fill->LocalScale().x, 0.3f);
    // With a delay of 3 s the first change alone would hide the bar at 3 s. The second, made at 2
    // s, moves that to 5 s: the bar is still there at 4 s and gone at 5.2 s.
    StepSeconds(2);
    hiding->SetHealthFactor(0.2f, true);
    StepSeconds(2);
    EXPECT_TRUE(hiding->IsShown()) << "the second change postponed the hiding";
    StepSeconds(1.2f);
    EXPECT_FALSE(hiding->IsShown());
    EXPECT_FALSE(fill->IsActive());

    // Uses the same objects, which the first bar has just hidden, so it also has to bring them
    // back. A delay of 0 means no hiding at all, not hiding at once.
    const auto staying = New<SpriteHealthBar>(*bar, *fill, 0.f);
    staying->SetHealthFactor(1, true);
    StepSeconds(5);
    EXPECT_TRUE(staying->IsShown());
    hiding->Drop();
    staying->Drop();
}

TEST_F(WorldObjects, ASpawnerPutsAtMostOnePasserByOnEachOfItsPoints) {
    StartLevel();
    Write("Street.template.json", R"({
        "NpcSpawnerComponent": {"npcPrefab": ["Characters/Npcs/Passerby"], "spawnPoints": "Points/*", "min": 2, "max": 4},
        "+Points": {"+A": {"position": [-2, 0]}, "+B": {"position": [0, 0]}, "+C": {"position": [2, 0]}}})");
    std::set<size_t> counts;
    // Each seed gives its own draw of how many come. Up to four are allowed but there are only
    // three points, so over the twelve seeds the counts must be 2 and 3, both of them and nothing
    // else.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        UnsavedRandom::Seed(seed);
        const Ref<SceneObject> street = Place("Street", Spot("Arena"));
        Step(2);
        const auto& spawner = *street->GetComponent<NpcSpawnerComponent>();
        counts.insert(spawner.Npcs().size());
        for (const Ref<Object>& point : std::vector<Ref<Object>>{
                 street->Find("Points/A"), street->Find("Points/B"), street->Find("Points/C")})
            EXPECT_LE(Cast<SceneObject>(point)->ChildCount(), 1);
        // A copy of the list, made before the street is destroyed: the spawner goes with the
        // street, while these Refs keep the passers-by there to be asked whether they go too.
        const std::vector<Ref<SceneObject>> npcs = spawner.Npcs();
        street->Destroy();
        Step();
        for (const Ref<SceneObject>& npc : npcs) EXPECT_TRUE(npc->IsDoomed());
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
}

TEST_F(WorldObjects, AGlowIsFullAtItsPointAndFadesToNothingAtItsRange) {
    // The glow falls evenly with the distance: at 2.5 of 5 it is 1 - 2.5 / 5 = 0.5. At 6 the same
    // sum would give -0.2, which is held at 0.
    const struct {
        float distance;
        float glow;
    } cases[] = {{0, 1}, {2.5f, 0.5f}, {5, 0}, {6, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GaussianBlurPlayerReactionComponent::GlowAt(c.distance, 5), c.glow) << c.distance;
}

TEST_F(WorldObjects, BloodTakesTheColourOfItsCreatureAsSoonAsItIsSpawned) {
    StartLevel();
    const Ref<SceneObject> spark = Place("VFX/Effects/HitSpark", Spot("Arena"));
    auto& recolour = *spark->GetComponent<ChangeColorComponent>();
    recolour.ApplySubType(BloodColor::Green);
    ASSERT_FALSE(recolour.Materials().empty());
    // Read without stepping a frame, so the colour must be set within the call and not at the next
    // update.
    EXPECT_EQ(recolour.Materials().front()->GetFloat("_HUE"), 115);
    recolour.ApplySubType(BloodColor::Normal);
    EXPECT_EQ(recolour.Materials().front()->GetFloat("_HUE"), 115) << "no setting for it changes nothing";
}

TEST_F(WorldObjects, ASparkTakenAgainDrawsInItsNewCreaturesColourAsANewOneDoes) {
    StartLevel();
    // As a blow makes it: it ends itself after a while, and takes the colour of the blood.
    const auto spark = [&](BloodColor blood) {
        const Ref<SceneObject> made = Assets::Load<Template>("VFX/Effects/HitSpark")->Take(Spot("Arena"));
        auto& particles = made->GetOrAddComponent<Game::ControlParticleSystemComponent>();
        particles.SetAutoDestroy(0.5f);
        particles.StartParticleSystem();
        made->GetComponent<ChangeColorComponent>()->ApplySubType(blood);
        return made;
    };
    const auto drawnWith = [](const SceneObject& made) {
        // Pairs the hue of the material each emitter really draws with and its number of
        // particles. Reading the shared material catches a spark whose recoloured copies exist but
        // aren't the ones on its emitters.
        std::vector<std::pair<float, int>> drawn;
        for (ParticleEmitter* emitter : made.GetComponentsInChildren<ParticleEmitter>(true))
            drawn.emplace_back(emitter->SharedMaterial()->GetFloat("_HUE"), emitter->ParticleCount());
        return drawn;
    };
    const Ref<SceneObject> first = spark(BloodColor::Green);
    // Held by a Ref past the reuse, so that it can be compared with the new copies and checked for
    // its old colour.
    const Ref<Material> green = first->GetComponent<ChangeColorComponent>()->Materials().front();
    // Twice the 0.5 s after which the spark ends itself, so it is put away and free to be taken
    // again.
    StepSeconds(1);
    EXPECT_FALSE(first->IsActiveInHierarchy());

    // The order matters: the first call gets the spark that was put away, and the second finds
    // none left and gets a new one.
    const Ref<SceneObject> again = spark(BloodColor::Blue);
    const Ref<SceneObject> fresh = spark(BloodColor::Blue);
    // Without this the comparison below would set two new sparks side by side and prove nothing
    // about reuse.
    ASSERT_EQ(again.Get(), first.Get());
    const auto& materials = again->GetComponent<ChangeColorComponent>()->Materials();
    ASSERT_EQ(materials.size(), fresh->GetComponent<ChangeColorComponent>()->Materials().size());
    EXPECT_NE(materials.front(), green) << "copies of its own anew";
    EXPECT_EQ(green->GetFloat("_HUE"), 115) << "the last creature's stays as it was";
    EXPECT_EQ(again->GetComponents<Game::ControlParticleSystemComponent>().size(), 1u);
    // Both were started in the same frame and now run the same three frames, so their particle
    // counts can be compared exactly.
    Step(3);
    EXPECT_EQ(drawnWith(*again), drawnWith(*fresh));
    EXPECT_EQ(drawnWith(*again).front().first, 210);
}

// Gives a deckhand two effects that are driven by messages. The first, at index 0, has only a
// message that creates it; the second, at index 1, has one to start it and one to stop it. The
// tests pick them by these indices.
struct MessageEffects : EffectViewTest {
    CharacterView* enemy = nullptr;

    void Start() {
        Write("Own.template.json", R"({"use": "Characters/Enemies/Deckhand", "+View/Effects/Events": {
            "EventSpawnEffectComponent": {"effects": [
                {"createEvent": "Splash", "prefab": "VFX/Effects/PoisonTick", "createEventClips": ["SFX/sfx_breakable_hit"]},
                {"createEvent": "AuraOn", "destroyEvent": "AuraOff", "prefab": "VFX/Effects/HealSparkle",
                 "createEventClips": ["SFX/sfx_effect_ignite"]}]}}})");
        // Makes the deckhand use the template written above, so both have to be in place before
        // the enemy is spawned.
        StartPlayer(R"({"^enemies": {"deckhand": {"prefab": "Own"}}})");
        StartLevel();
        enemy = &SpawnEnemy("deckhand", Spot("Arena"));
    }

    // Follows the enemy's view down to the "Events" object added by the template, so it can only
    // be called after Start.
    EventSpawnEffectComponent& Events() const {
        return *enemy->View()->VfxRoot->Find("Events")->GetComponent<EventSpawnEffectComponent>();
    }
};

TEST_F(MessageEffects, AMessageMakesAShortEffectOrStartsAndStopsAKeptOne) {
    Start();
    SceneObject& events = *enemy->View()->VfxRoot->Find("Events");
    enemy->SendMessage("AuraOff"); // stops nothing, and does not fail
    enemy->SendMessage("Splash");
    StepSeconds(0.1f);
    // Sent while the first splash is still there: a short effect is made anew for each message and
    // doesn't replace the one before.
    enemy->SendMessage("Splash");
    EXPECT_EQ(events.ChildCount(), 2) << "both make an effect";
    EXPECT_EQ(enemy->View()->OneShotAudioSource->Clip()->Name(), "sfx_breakable_hit");

    const auto params = New<EventSpawnEffectParams>();
    // The point is a position in the world and is far from the enemy's effects object, so a match
    // shows that it was used because of the flag below.
    params->Point = {10, 3, 0};
    params->UsePosition = true;
    enemy->SendMessage("AuraOn", params.Get());
    SceneObject* aura = Events().effects[1].EffectInstance();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->Position(), Vector3(10, 3, 0));
    EXPECT_TRUE(enemy->View()->LoopAudioSource->IsPlaying());

    enemy->View()->SetDirection(HorizontalDirection::Left);
    EXPECT_EQ(aura->LocalScale().x, -1) << "the kept effect turns with the character";
    // Child 0 is the first splash, made before the character turned.
    EXPECT_EQ(events.Child(0).LocalScale().x, 1) << "a short one keeps its side";

    enemy->SendMessage("AuraOff");
    EXPECT_FALSE(enemy->View()->LoopAudioSource->IsPlaying());
    // Past the 3 s of the short effects. The stopped aura outlives them, as its object is kept and
    // the next start can use it again.
    StepSeconds(3.2f);
    EXPECT_EQ(Events().effects[1].EffectInstance(), aura) << "kept for the next start";
    EXPECT_EQ(events.ChildCount(), 1) << "the short ones are gone after 3 s";
}

TEST_F(MessageEffects, SoundsKeepTheirCooldownAndNeverRepeatAClipOfSeveral) {
    Start();
    // Taken by reference, so the three clips go into the live component and not into a copy.
    auto& container = Events().effects[0];
    container.createEventClips = {Assets::Load<AudioClip>("SFX/sfx_breakable_hit"),
                                  Assets::Load<AudioClip>("SFX/sfx_breakable_crush"),
                                  Assets::Load<AudioClip>("SFX/sfx_effect_ignite")};
    Ref<AudioClip> last;
    for (int i = 0; i < 12; ++i) {
        // Each round plays twice. The first call comes after the cooldown and must choose another
        // clip than the last; in the first round that is null, so any clip will do. The second
        // call comes at once and must leave the last clip as it is.
        container.PlaySfx(*enemy, true, nullptr, false);
        EXPECT_NE(container.LastClip(), last);
        last = container.LastClip();
        container.PlaySfx(*enemy, true, nullptr, false);
        EXPECT_EQ(container.LastClip(), last) << "within the cooldown";
        // Outlasts the cooldown, so the first call of the next round is free to play.
        StepSeconds(0.25f);
    }
}

} // namespace
} // namespace Saltwake::World
