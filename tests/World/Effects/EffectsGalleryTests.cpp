/*
 * Takes offscreen pictures of effects on characters and of the decorated corner of the proving
 * level, with checks on the state behind them. Each test places its figures at offsets from the
 * "Corner" spot, applies effects or damage, steps just long enough for them to be in view and then
 * takes the picture. The last one also records the draw calls of its picture and counts the quads
 * of the sparks. Time steps and picture positions belong together here: a longer step before a
 * screenshot shows a later moment of the effect.
 */
#include "Engine/Render/Gpu.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Effects/DestructibleObjectView.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "tests/World/Effects/EffectViewTest.h"

#include <numeric>

namespace Saltwake::World {
namespace {

struct EffectsGallery : EffectViewTest {
    EffectsGallery() : EffectViewTest(DisplayMode::Offscreen) {}
};

TEST_F(EffectsGallery, EffectsShowOnCharactersFollowThemAndGoWhenTheyEnd) {
    StartLevel();
    const Vector3 corner = Spot("Corner");
    CharacterView& striker = SpawnEnemy("deckhand", corner + Vector3(-9, 0, 0));
    // The four stand 3 apart, at -4.5, -1.5, 1.5 and 4.5 from the corner. They are kept by index,
    // as each gets its own mix of effects.
    std::vector<CharacterView*> marked;
    for (int i = 0; i < 4; ++i)
        marked.push_back(&SpawnEnemy("deckhand", corner + Vector3(-4.5f + 3 * i, 0, 0)));

    Apply("brinePoison", striker, *marked[0]);
    Apply("emberBurn", striker, *marked[1]);
    Apply("chargeStun", striker, *marked[1]);
    // The same stun as on the figure before, but applied first and with poison after it instead of
    // burning before it.
    Apply("chargeStun", striker, *marked[2]);
    Apply("brinePoison", striker, *marked[2]);
    // Six burns on one figure stack under one kind, where the others show one effect or two of
    // different kinds.
    for (int i = 0; i < 6; ++i) Apply("emberBurn", striker, *marked[3]);
    Live(0.55f, {marked[0], marked[1], marked[2], marked[3]});
    // Struck only 0.1 s before the picture, so the blow is still fresh in it while the older
    // effects have had 0.55 s to develop.
    Apply("deckhandStrike", striker, *marked[0]);
    Live(0.1f, {marked[0], marked[1], marked[2], marked[3]});
    Screenshot("World/Effects/Gallery", {corner.x, 2}, 4);

    // The badges follow and mirror with their characters.
    marked[2]->View()->SetPosition(corner + Vector3(1.5f, 0, 0));
    marked[2]->View()->SetDirection(HorizontalDirection::Left);
    Step();
    EXPECT_NEAR(marked[2]->View()->EffectsPanelRoot->Position().x, corner.x + 1.5f, 0.8f);

    // Long enough for every effect above to run out. The ticks matter as much as the frames, so
    // all four figures are passed.
    Live(6, {marked[0], marked[1], marked[2], marked[3]});
    for (CharacterView* character : marked) EXPECT_TRUE(Badges(*character).empty());
    Screenshot("World/Effects/GalleryAfter", {corner.x, 2}, 4);
}

TEST_F(EffectsGallery, TheCornerOfTheProvingLevelHasBreakablesPassersByAndAGlowingSign) {
    StartLevel();
    SceneObject& breakables = Deref(Scenes::Active().Find("EffectsCorner/Breakables"));
    std::vector<Ref<DestructibleObjectView>> views;
    const std::string kinds[] = {"crate", "barrel", "chest"};
    // The order of the kinds has to match the order of the children under "Breakables", as the
    // index picks both.
    for (int i = 0; i < 3; ++i) {
        auto& objects = PathUtil::GetModel<DestructibleObjectInstanceCollection>(GetPlayer(),
                                                                                 "destructibles." + kinds[i]);
        DestructibleObject& model = objects.AddChild();
        SceneObject& spot = breakables.Child(i);
        ASSERT_NE(spot.GetComponent<DestructibleSpawnPointComponent>(), nullptr);
        // The prefab comes from the view description that belongs to the model's description, so
        // the object and its looks can't be of different kinds.
        const auto& view = ViewBag::Get<DestructibleObjectViewDescription>(model.Description());
        const Ref<SceneObject> go = Assets::Load<Template>(view.Prefab)->Instantiate(&spot);
        views.push_back(New<DestructibleObjectView>(model, *go));
    }
    StepSeconds(0.5f);
    // The three get different damage for the picture. Only the crate is checked, and its 5 is well
    // above the two single points that break a crate elsewhere in these tests.
    views[1]->Model().Damage(1);
    views[2]->Model().Damage(2);
    views[0]->Model().Damage(5);
    StepSeconds(0.3f);
    EXPECT_FALSE(views[0]->GetSceneObject().Find("Renderer")->IsActive());
    const auto* street = Scenes::Active().Find("EffectsCorner/Street")->GetComponent<NpcSpawnerComponent>();
    EXPECT_GE(street->Npcs().size(), 2u);
    Screenshot("World/Effects/Corner", {Spot("Corner").x - 2, 2}, 5);
    // These views are not in the fixture's list of heroes, so the test has to drop them itself.
    for (const Ref<DestructibleObjectView>& view : views) view->Drop();
}

TEST_F(EffectsGallery, AnInvisibleHeroIsTranslucentAndAHitSpraysTheBloodOfItsTarget) {
    StartCloaked();
    const Vector3 corner = Spot("Corner");
    CharacterView& hero = SpawnHero("captain", "Stand", corner + Vector3(-2, 0, 0));
    CharacterView& enemy = SpawnEnemy("deckhand", corner + Vector3(1.5f, 0, 0));
    enemy.View()->SetDirection(HorizontalDirection::Left);
    Apply("cloak", hero, hero);
    EXPECT_EQ(Badges(hero).size(), 1u);
    // Gives the cloak time to fade the body before the blow; the checks on the cloak elsewhere
    // find it done after 1.1 s.
    StepSeconds(1.2f);
    // The hero's own blow would end the cloak, so somebody else strikes.
    Apply("deckhandStrike", SpawnEnemy("deckhand", corner + Vector3(-12, 0, 0)), enemy);
    EXPECT_EQ(Badges(hero).size(), 1u);
    StepSeconds(0.12f);
    Screenshot("World/Effects/Cloak", {corner.x, 1.5f}, 2.5f);
}

TEST_F(EffectsGallery, AllTheSparksOfTheBlowsOnAFigureTakeOneDrawCall) {
    // The health of 1000 leaves room for up to five blows on one figure, so that the figures are
    // still standing when the picture is taken.
    StartPlayer(R"({"enemies": {"deckhand": {"health": 1000}, "skitter": {"health": 1000}}})");
    StartLevel();
    const Vector3 corner = Spot("Corner");
    CharacterView& striker = SpawnEnemy("deckhand", corner + Vector3(-12, 0, 0));
    // Three figures that overlap, and one of another blood standing apart.
    CharacterView& left = SpawnEnemy("deckhand", corner + Vector3(-1.6f, 0, 0));
    CharacterView& middle = SpawnEnemy("skitter", corner + Vector3(-0.8f, 0, 0));
    CharacterView& right = SpawnEnemy("deckhand", corner);
    CharacterView& apart = SpawnEnemy("skitter", corner + Vector3(2.5f, 0, 0));
    right.View()->SetDirection(HorizontalDirection::Left);
    StepSeconds(0.3f);
    // Ten blows in all, 5 + 2 + 1 + 2. They start with the middle figure, so the sparks are made
    // in another order than the one in which the figures stand.
    const std::pair<CharacterView*, int> blows[] = {{&middle, 5}, {&left, 2}, {&right, 1}, {&apart, 2}};
    for (const auto& [target, count] : blows) {
        for (int blow = 0; blow < count; ++blow) Apply("deckhandStrike", striker, *target);
    }
    StepSeconds(0.1f);

    std::vector<DrawCallRecord> calls;
    Gpu& gpu = Deref(Graphics::Instance().GetGpu());
    // The recorder is a pointer to a local vector. It has to be taken away again before the vector
    // goes out of scope, and doing so right after the capture keeps later drawing out of the
    // count.
    gpu.Recording = &calls;
    SavePicture(Capture({corner.x, 1.2f}, 2.5f), "World/Effects/Blows");
    gpu.Recording = nullptr;
    std::vector<int> sparks;
    for (const DrawCallRecord& call : calls) {
        // Keeps one number for each draw call, its quads. The size of the list is then the number
        // of calls, and its sum the number of sparks.
        if (call.Look.ends_with("Sprite/Burst")) sparks.push_back(call.Quads);
    }
    // Ten blows of twelve drops and two flashes each, in one call for each figure at most, in the figures'
    // order: the blood of each lies over its own figure and under the one in front of it. The skitter
    // standing apart joins the runs of the first ones, and where the crew's figures share a page, the sparks
    // of figures that nothing between them covers join as well.
    EXPECT_EQ(std::accumulate(sparks.begin(), sparks.end(), 0), 10 * 14);
    EXPECT_LE(sparks.size(), 3u) << testing::PrintToString(sparks);
}

} // namespace
} // namespace Saltwake::World
