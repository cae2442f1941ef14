/*
 * Follows loot from the throw to the ground, the water or the hand that picks it up. A test adds
 * an item to the model, makes a view for it and steps frames; the view flies, floats, hides and
 * comes back as the item is picked up or dropped. One test counts texture decodes instead. The
 * fixture keeps the views so that they are dropped at the end.
 */
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "World/Game.World/Drops/DropIconPages.h"
#include "World/Game.World/Drops/DropItemView.h"
#include "tests/World/Projectiles/ProjectileSupport.h"

namespace Saltwake::World {
namespace {

struct DropView : ProjectileTest {
    DropView() : ProjectileTest(DisplayMode::Offscreen) {}

    DropItem& Drop(std::string_view key) {
        // A new item is added under the key's entry, so the same kind can be thrown more than
        // once.
        return CastTo<DropItem>(GetPlayer().GetChild<ItemCollection>(BlEntityId::Drop)[key].AddChild());
    }
    Ref<DropItemView> Throw(std::string_view key, Vector3 at, bool immediately = false) {
        const auto view = New<DropItemView>(Drop(key), at, immediately);
        _views.push_back(view);
        return view;
    }
    ~DropView() override {
        // Runs before the base fixture is destroyed, since the views refer to items of its player.
        for (const Ref<DropItemView>& view : _views) view->Drop();
    }

    std::vector<Ref<DropItemView>> _views;
};

TEST_F(DropView, LootIsThrownOutFallsAndSparklesWhereItLies) {
    StartLevel();
    const auto coins = Throw("coins", {0, 1, 0});
    const auto pearl = Throw("pearl", {2, 1, 0});
    // The throw has a spread, so ranges are checked: 1 to 4 sideways and 4 to 7 up.
    EXPECT_GE(coins->Velocity.x, 1);
    EXPECT_LE(coins->Velocity.x, 4);
    EXPECT_GE(coins->Velocity.y, 4);
    EXPECT_LE(coins->Velocity.y, 7);
    StepSeconds(0.2f);
    EXPECT_GT(coins->Position().y, 1) << "thrown up";
    StepSeconds(2);
    EXPECT_TRUE(coins->IsOnGround);
    EXPECT_NEAR(coins->ColliderBounds().min.y, 0, 0.02f);
    const SceneObject& grade = Deref(coins->GetSceneObject()->Find("0"));
    EXPECT_TRUE(grade.IsActive());
    EXPECT_TRUE(Deref(grade.Find("Sparks")).IsActive());
    EXPECT_TRUE(Deref(pearl->GetSceneObject()->Find("2")).IsActive()) << "a rarer grade";
    Screenshot("Drops/OnTheGround", {2.5f, 1}, 2.5f);
}

TEST_F(DropView, ItsIconPageStaysReadyWhileHeldSoThatADropLongAfterTheLastDecodesNothingOnTheMainThread) {
    StartLevel();
    const Ref<DropIconPages> hold = DropIconPages::Hold();
    const auto pearl = Throw("pearl", {0, 1, 0});
    const SceneObject& icon = Deref(Deref(pearl->GetSceneObject()->Find("2")).Find("Icon"));
    Texture& page = Deref(icon.GetComponent<SpriteRenderer>()).GetSprite()->GetTexture();
    EXPECT_THAT(DropIconPages::Pages(), testing::Contains(&page));
    // The level is not drawn here: the frames that go by without drawing the page are counted by hand.
    const auto idle = [] {
        // One frame more than the limit goes by, so the page counts as idle.
        for (std::int64_t frame = 0; frame <= Texture::IdleFrames; ++frame) Texture::CountFrame();
        Texture::ReleaseIdle();
    };
    idle();
    EXPECT_TRUE(page.IsResident());
    const std::int64_t before = Texture::MainThreadDecodes();
    // This reads pixels of the whole page, so a page that had been let go would have to be decoded
    // here.
    EXPECT_FALSE(page.IsClear({0, 0}, {page.Width(), page.Height()}));
    EXPECT_EQ(Texture::MainThreadDecodes(), before);

    // Given back twice, by the section that ends and by a second release, and idle: it goes like any page.
    hold->Release();
    hold->Release();
    EXPECT_FALSE(page.KeepsReady());
    idle();
    EXPECT_FALSE(page.IsResident());
}

TEST_F(DropView, LootFloatsOnWaterAndSlidesToAStop) {
    StartLevel();
    const Vector3 pool = Spot("Pool") + Vector3(4, 1, 0);
    const auto kelp = Throw("kelp", pool);
    StepSeconds(3);
    // Three seconds are for falling in and settling; the water's level is asked for once the item
    // is known to be in it.
    ASSERT_TRUE(kelp->InWater());
    const float surface = kelp->WaterLevel();
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        lowest = std::min(lowest, kelp->Position().y);
        highest = std::max(highest, kelp->Position().y);
    }
    // The item hangs 0.35 below the surface and bobs by a fifth of its extent: an extent of 0.2
    // gives 0.04, so it moves between 0.31 and 0.39 below.
    const float bob = kelp->ColliderBounds().Extents().y / 5;
    EXPECT_NEAR(highest, surface - 0.35f + bob, 0.02f);
    EXPECT_NEAR(lowest, surface - 0.35f - bob, 0.02f);
    EXPECT_EQ(kelp->Velocity.x, 0) << "the water holds it";
    Screenshot("Drops/Floating", Vector2(kelp->Position()), 2.5f);
}

TEST_F(DropView, APickedItemHidesAndComesBackWhenTheModelDropsItDown) {
    StartLevel();
    const auto rope = Throw("rope", {0, 1, 0});
    StepSeconds(1);
    rope->Item().PickUp();
    EXPECT_FALSE(rope->GetSceneObject()->IsActive());
    const Vector3 where = rope->Position();
    StepSeconds(0.5f);
    EXPECT_EQ(rope->Position(), where) << "paused while picked";

    rope->Item().DropDown();
    EXPECT_TRUE(rope->GetSceneObject()->IsActive());
    EXPECT_GE(rope->Velocity.y, 4);
    StepSeconds(0.1f);
    EXPECT_NE(rope->Position(), where);

    DropItem& picked = Drop("wood");
    // Picked before the view exists, so the view must read the state when it is made and cannot
    // wait for an event.
    picked.PickUp();
    const auto hidden = New<DropItemView>(picked, Vector3(1, 1, 0), false);
    // Made without Throw, which would add an item of its own, so it is kept by hand for the
    // destructor.
    _views.push_back(hidden);
    EXPECT_FALSE(hidden->GetSceneObject()->IsActive()) << "already picked";
}

TEST_F(DropView, NothingMayBePickedUpOutsideAnEncounterOrAfterRunningAway) {
    StartLevel();
    const auto coins = Throw("coins", {0, 1, 0});
    EXPECT_FALSE(coins->IsValid()) << "no encounter is running";
    auto& encounter = GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    // Raised by hand; no encounter has to run for the view to lock itself.
    encounter.Call(encounter.Categories().RanAway, {});
    EXPECT_TRUE(coins->Lock);
}

} // namespace
} // namespace Saltwake::World
