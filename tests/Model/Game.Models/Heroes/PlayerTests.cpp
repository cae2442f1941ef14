/*
 * Checks the model around the player: what a new game holds and saves, whether the shipped data
 * can be used from end to end, how rules are built from data, and which defaults descriptions fall
 * back to. NewPlayer tests run on PlayerTest and read the shipped data, and the others use the
 * small ArenaTest world. Children of the player are opened on demand, and an unopened one is saved
 * as it came, so merely touching a child can change what is written. The rule tests build prices,
 * requirements and rewards from text through their factories and then check, calculate or award
 * them.
 */
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Common/ProportionChoice.h"
#include "Model/Game.Models/Common/RewardsUtils.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Factories.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using NewPlayer = PlayerTest;
using Rules = ArenaTest;
using GameData = ArenaTest;

TEST_F(NewPlayer, HasAnArmedCaptainAndSavesWhatItLoaded) {
    Start("{}", R"({"lts": 77, "hospital": {"unknown": [1]}})");
    EXPECT_EQ(Party().CurrentHero(), &GetHero("captain"));
    EXPECT_GT(GetHero("captain").GetBaseAttack(), 0);

    const Json saved = Json::Parse(SavedText());
    EXPECT_EQ(saved.AsObject().begin()->first, "lts");
    EXPECT_EQ(saved["lts"], Json(77));
    EXPECT_EQ(saved["hospital"].ToText(), R"({"unknown":[1]})")
        << "a child that was never opened stays as it is";
    SaveAndReload();
    // Loading and saving again must give the same text, otherwise a save would drift a little each
    // time it is opened.
    EXPECT_EQ(Json::Parse(SavedText()), saved);
}

TEST_F(NewPlayer, IsWholeBeforeItIsInitialisedAndSavesOnlyWhatWasOpened) {
    Start();
    // Built directly from a save and the game data, so that the state before Initialize can be
    // seen.
    const auto player =
        New<Player>(RawNode(Json::Parse(R"({"current-map-point": {"current": "map-points.ship"}})")),
                    RawNode(ShippedData::GameData()), ContextSession());
    EXPECT_TRUE(player->IsCreated(BlEntityId::Heroes));
    EXPECT_TRUE(player->IsCreated(BlEntityId::ActiveJobs));
    // The curves are part of the game data but not a child of the player, so asking for them fails
    // like any unknown key.
    EXPECT_FALSE(player->IsCreated(BlEntityId::Funcs));
    EXPECT_THROW(player->GetChild(BlEntityId::Funcs), KeyNotFoundError);
    EXPECT_THROW(player->ChildCount(), NotImplementedError);
    EXPECT_THROW(player->RemoveChild(BlEntityId::Heroes), NotImplementedError);

    // The items, which the inventory opens as it is built, are written as they are; the rest as it came.
    EXPECT_EQ(player->Serialize().ToText(),
              R"({"lts":0,"items":{},"current-map-point":{"current":"map-points.ship"}})");
    // The child exists under this id but has another type, which has to fail loudly and not hand
    // out a wrong reference.
    EXPECT_THROW(player->GetChild<HeroCollection>(BlEntityId::Enemies), InvalidCastError);

    // Initialising opens the heroes, the current party and the inventory, and from then on these
    // are part of the save.
    player->Initialize();
    const Json saved = player->Serialize();
    for (const std::string_view key : {BlEntityId::Heroes, BlEntityId::CurrentParty, BlEntityId::Inventory})
        EXPECT_TRUE(saved.AsObject().Contains(key)) << key;
    EXPECT_FALSE(saved.AsObject().Contains(BlEntityId::Settings)) << "the settings were never opened";
    player->DoClientShipLogic(true);
    player->UpdateNpcs(player->UtcNow());
    EXPECT_EQ(player->Serialize(), saved) << "a paused voyage and a party aboard run nothing";
}

TEST_F(NewPlayer, CanMeetEveryShippedHeroEnemyAndProjectile) {
    Start();
    for (Hero& hero : Child<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
        SCOPED_TRACE(hero.Key());
        // The hero is opened through a reward, the same way as in play, because attack and magic
        // come from the equipment it then carries.
        RewardFactory::Create(RawNode(JsonObject{{"type", "hero"}, {"path", hero.GetPath(false)}}), Context())
            ->Award();
        EXPECT_GT(hero.GetBaseAttack(), 0);
        EXPECT_TRUE(EquipmentUtil::FindMagic(hero));
        for (const GradesDescription& grade : hero.Description().Grades->GetSortedCollection()) {
            // Experience and level must be inverse at each cap. If rounding lost a point here, a
            // hero could not reach the level its next grade asks for.
            EXPECT_EQ(Hero::GetLevel(Hero::GetExperience(grade.LevelCap)), grade.LevelCap);
            // With what a new player owns, grade 0 has to be affordable and every later grade must
            // not be.
            EXPECT_EQ(grade.Price->Check(), grade.Key() == "0");
        }
    }
    for (EnemyInstanceCollection& kind : Child<EnemyCollection>(BlEntityId::Enemies).GetSortedCollection()) {
        const Enemy& enemy = kind.AddChild();
        // Kinds marked Empty are exempt: they may have no health or weapon. The others must be
        // alive and armed as soon as they are added.
        EXPECT_TRUE(kind.Description().Empty || (!enemy.IsDead() && EquipmentUtil::FindWeapon(enemy)))
            << kind.Key();
        for (const std::string& path : kind.Description().DropPath)
            EXPECT_TRUE(PathUtil::FindDescription(Context(), path));
    }
    DataSources& data = Context().GetDataSources();
    for (const auto& emitter : data.GetChild<EmitterDataSource>(BlEntityId::Emitters).GetSortedCollection()) {
        EXPECT_FALSE(emitter.GetProjectileDescription().GetEffectDescriptions().empty()) << emitter.Key();
    }
    for (const auto& surface : data.GetChild<SurfaceDataSource>(BlEntityId::Surfaces).GetSortedCollection()) {
        for (const std::string& path : surface.Variants[0].Effects)
            EXPECT_TRUE(PathUtil::FindDescription(Context(), path));
    }
}

TEST_F(NewPlayer, HasEveryCurveFromNoughtOnward) {
    // Below its first point a curve answers with its last one, so each must begin at 0 and run forward.
    const RawNode funcs = RawNode(ShippedData::GameData()).GetNode(BlEntityId::Funcs);
    for (const FuncsEnum func : EnumValues<FuncsEnum>()) {
        SCOPED_TRACE(EnumName(func));
        const RawNode curve = funcs.GetNode(EnumName(func));
        const std::vector<RawNode> points = curve.GetRawNodeArray("points");
        // This one has to stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(points.empty());
        // startX shifts the points, so the sum is what counts: startX 1 with a first point at 0
        // would leave the stretch from 0 to 1 uncovered.
        EXPECT_EQ(curve.GetFloat("startX") + points.front().ToFloatArray().at(0), 0);
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_LT(points[i - 1].ToFloatArray().at(0), points[i].ToFloatArray().at(0));
    }
}

TEST_F(NewPlayer, TakesOnlyShortPlainNames) {
    Start(R"({"settings": {"playerNameLength": 6}})");
    auto& settings = Child<PlayerSettings>(BlEntityId::Settings);
    // Six characters, exactly the limit, with a space and a digit, both of which are allowed.
    // "Ondines" has seven.
    settings.SetPlayerName("Wren 2");
    EXPECT_FAILS_WITH(settings.SetPlayerName("Ondines"), "playerName is too long");
    // The last name has six letters and more bytes than that, yet it must fail for its letters and
    // not for its length.
    for (const char* name : {"a-b", "a_b", "Марена"}) {
        EXPECT_FAILS_WITH(settings.SetPlayerName(name), "playerName contains invalid characters");
    }
    EXPECT_EQ(settings.GetPlayerName(), "Wren 2");
    settings.SetPlayerName("");
    EXPECT_EQ(settings.GetPlayerName(), "Vaskor");
    // The default name is put in when the name is read. The save keeps the empty text, so a later
    // change of the default reaches this player too.
    EXPECT_EQ(settings.Serialize().ToText(), R"({"name":""})");

    // The language is the device's, not the save's.
    static std::string stored;
    // The lambda captures nothing and can use the text because that is static. The writer is set
    // for the class and not for this object, so it is removed again below, before it can serve
    // another test.
    PlayerSettings::SetPreferenceWriter(
        [](std::string_view key, std::string_view value) { stored = fmt::format("{}={}", key, value); });
    int changes = 0;
    settings.Attach(settings.Categories().LocaleChanged, [&] { ++changes; });
    settings.SetLocale("ru");
    PlayerSettings::SetPreferenceWriter(nullptr);
    EXPECT_EQ(stored, "Locale=ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(settings.Serialize().ToText(), R"({"name":""})");
}

TEST_F(Rules, OfTheGameAreKnownToEachFamilyApart) {
    Start();
    Factories::Register();
    const RawNode item = ParseNode(R"({"type": "item", "path": "items.tBook", "amount": 1})");
    // One and the same text gives three different classes, as each factory keeps its own list of
    // types. "level" below is known to the requirements but not to the rewards.
    EXPECT_TRUE(Is<InventoryItemPrice>(PriceFactory::Create(item, Context())));
    EXPECT_TRUE(Is<InventoryItemRequirement>(RequirementFactory::Create(item, Context())));
    EXPECT_TRUE(Is<InventoryAddItemReward>(RewardFactory::Create(item, Context())));

    const RawNode level = ParseNode(R"({"type": "level", "heroPath": "heroes.knight", "level": 3})");
    EXPECT_TRUE(Is<LevelRequirement>(RequirementFactory::Create(level, Context())));
    EXPECT_THROW(RewardFactory::Create(level, Context()), KeyNotFoundError);
    EXPECT_THROW(PriceFactory::Create(ParseNode(R"({"type": "hero"})"), Context()), KeyNotFoundError);
}

TEST_F(Rules, CompareByTheirOperator) {
    Start("{}", R"({"heroes": {"knight": {"g": 1}}})");
    // The knight's grade, 1, stands on the left of the operator and the number from the data on
    // the right: ">" with 0 asks 1 > 0 and holds.
    const auto holds = [&](const char* op, int grade) {
        const Json node =
            JsonObject{{"type", "grade"}, {"heroPath", "heroes.knight"}, {"op", op}, {"grade", grade}};
        return RequirementFactory::Create(RawNode(node), Context())->Check();
    };
    const auto row = [&](const char* op) { return std::vector{holds(op, 0), holds(op, 1), holds(op, 2)}; };
    EXPECT_THAT(row(">"), ElementsAre(true, false, false));
    EXPECT_THAT(row(">="), ElementsAre(true, true, false));
    EXPECT_THAT(row("="), ElementsAre(false, true, false));
    EXPECT_THAT(row("<="), ElementsAre(false, true, true));
    EXPECT_THAT(row("<"), ElementsAre(false, false, true));
    // Equality is written with a single "=". Any unknown operator throws, so a slip in the data
    // cannot pass for an unmet requirement.
    EXPECT_FAILS_WITH(holds("==", 1), "Operator is wrong for Saltwake::Models::GradeRequirement");
}

TEST_F(Rules, GiveAConditionalRewardAsItWasCalculated) {
    Start();
    const auto reward = RewardFactory::Create(ParseNode(R"({"type": "requirement",
        "requirement": {"type": "grade", "heroPath": "heroes.knight", "grade": 1},
        "reward": {"type": "simpleResource", "path": "simple-resources.gold",
                   "amount": {"type": "simple", "amount": 10}}})"),
                                              Context());
    // The knight is at grade 0, so the requirement fails and the award adds nothing.
    reward->Award();
    EXPECT_EQ(Gold().GetAmount(), 100);

    Knight().SetGrade(1);
    const auto result = reward->Calculate();
    Knight().SetGrade(0);
    // The requirement is judged in Calculate. The result taken at grade 1 still pays its 10
    // although the grade has dropped back since.
    reward->Award(result);
    EXPECT_EQ(Gold().GetAmount(), 110);

    IReward& gold = Cast<WrappedReward>(reward)->InnerReward();
    // Three times 10 gives 30, so 110 becomes 140. The wrapper itself cannot be combined, just the
    // reward inside it.
    gold.Award(RewardsUtils::CombineRewards(gold, 3));
    EXPECT_EQ(Gold().GetAmount(), 140);
    EXPECT_FAILS_WITH(RewardsUtils::CombineRewards(*reward, 3), "Wrong type of Reward");
}

TEST_F(Rules, ChooseByProportion) {
    Start();
    auto& random = ModelAt<IRandom>("random.shop");
    const std::vector proportions{0, 3, 1};
    for (int i = 0; i < 20; ++i) {
        // The false leaves the stream where it is, so the pick below sees the same draw. Draws 0
        // to 2 fall to index 1 and draw 3 to index 2, and index 0 with its share of 0 cannot be
        // hit.
        const int expected = random.Range(0, 4, false) < 3 ? 1 : 2;
        EXPECT_EQ(ProportionChoice::GetPropIdx(proportions, ProportionChoice::GetMax(proportions), random),
                  expected);
    }
    // The given maximum is larger than the sum of the shares, so the search runs off the end and
    // must throw.
    EXPECT_FAILS_WITH(ProportionChoice::GetPropIdx({0}, 1, random), "nothing selected");
}

TEST_F(GameData, OfShotsAndSurfacesFallsBackToItsDefaults) {
    Start(R"({"projectiles": {"tBare": {}},
              "surfaces": {"tBare": {}, "tHeroes": {"impactType": "Player"}, "tEnemies": {"impactType": "1"},
                           "tLower": {"impactType": "enemy"}, "tUnknown": {"impactType": "7"}}})");
    const auto& bare = *PathUtil::GetDescription<ProjectileDescription>(Context(), "projectiles.tBare");
    EXPECT_TRUE(bare.Effects.empty());
    EXPECT_EQ(std::tuple(bare.Piercing, bare.Reflection, bare.DestructibleDamage), std::tuple(0, 0, 1));
    EXPECT_TRUE(bare.Avoidable && bare.Blockable);
    EXPECT_EQ(std::tuple(bare.ExplosionTime, bare.ExplosionY, bare.ManaMult), std::tuple(1000.f, -1.f, 1.f));

    const auto surface = [&](std::string_view key) -> const SurfaceDescription& {
        return *PathUtil::GetDescription<SurfaceDescription>(Context(), fmt::format("surfaces.{}", key));
    };
    // A surface without a duration lasts as long as an int can count.
    EXPECT_EQ(surface("tBare").DurationMs, std::numeric_limits<int>::max());
    EXPECT_EQ(surface("tBare").UpdateTimeMs, 1000);
    EXPECT_EQ(surface("tBare").Variants.Count(), 0);
    // An impact type can be a name or a number in quotes. A wrong case or an unknown number falls
    // back to Both without an error, unlike the flight below. The outer parentheses keep the
    // commas of the list from splitting the macro's arguments.
    EXPECT_THAT((std::vector{surface("tBare").ImpactType, surface("tHeroes").ImpactType,
                             surface("tEnemies").ImpactType, surface("tLower").ImpactType,
                             surface("tUnknown").ImpactType}),
                ElementsAre(SurfaceImpactType::Both, SurfaceImpactType::Player, SurfaceImpactType::Enemy,
                            SurfaceImpactType::Both, SurfaceImpactType::Both));

    // "simple" names its kind in any case; the flight must be named exactly.
    const auto& dart = *PathUtil::GetDescription<EmitterDescription>(Context(), "emitters.tDart");
    EXPECT_EQ(dart.Type, EmitterType::Simple);
    // Both calls must return the same object, not a copy built for each call.
    EXPECT_EQ(&dart.GetProjectileDescription(), &dart.GetProjectileDescription());
    Start(R"({"emitters": {"tDart": {"moving": {"type": "linear"}}}})");
    EXPECT_FAILS_WITH(PathUtil::GetDescription<EmitterDescription>(Context(), "emitters.tDart"),
                      "\"linear\"");
}

} // namespace
} // namespace Saltwake::Models
