/*
 * Development aids drawn over the running game: three of the components put up immediate-mode
 * buttons that work on the live player or the account binding, and the fourth logs a physics query
 * as it updates. The enchanting run is the largest. It adds throwaway earrings to the player's own
 * collection, presses enchant until a level or press limit is met, then averages its counters over
 * the finished items. The rating button reads the current hero and turns summed ratings into
 * values. The components can be attached by name once RegisterTestScreens has run.
 */
#include "Shell/Game/Screens/Test/TestScreens.h"

#include "Base/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ImmediateGui.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/AuthMethods/BindingMethods.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Utils/VectorUtils.h"

namespace Saltwake::Game {

void AngleTest::OnUpdate() {
    const SceneObject& object = GetSceneObject();
    const float radians = object.Rotation() * Math::DegreesToRadians;
    const Vector3 direction(std::cos(radians), std::sin(radians), 0);
    // The rotation becomes a unit vector and comes back through ToAngle, so the box is turned by
    // the angle this helper gives, not by the raw rotation.
    const float angle = VectorExtensions::ToAngle(direction);
    const Vector3 position = object.Position();
    // The layer is an index, so it is shifted into a one-bit mask: index 3 would give 8. Triggers
    // are left out of the count.
    const auto filter = ColliderFilter::WithoutTriggers(1u << LayerUtil::GetLayer(GameLayers::Enemy));
    const auto found = Physics::OverlapBox({position.x, position.y}, {1, 1}, angle, filter);
    Log::Info("{}", found.size());
}

void EnchantmentTest::Describe(Fields& fields) {
    // Without a "grade" in the data the field keeps its default of 1.
    fields.Optional("grade", _grade);
}

void EnchantmentTest::OnGui() {
    if (ImmediateGui::Instance().Button({300, 300, 100, 30}, "Enchantment Test")) Run();
}

EnchantmentTest::Report EnchantmentTest::Run() {
    // The grade is appended to the key, so grade 1 looks up "earringOfAssassin1". The cast expects
    // that entry to hold item instances.
    auto& items = GlobalState::GetPlayer().GetChild<ItemCollection>(BlEntityId::Items);
    auto& collection =
        CastTo<ItemInstanceCollection>(items.GetChild("earringOfAssassin" + std::to_string(_grade)));
    Report report;
    // The counter moves only when an item is finished. The break in the error path skips the
    // increment, so the failed item is not counted.
    for (; report.Iterations < Items; ++report.Iterations) {
        // The instance is built from an empty JSON object and joins the player's real collection,
        // which is why both the normal and the error path destroy it.
        auto& item = CastTo<EquipItem>(collection.AddInstance(RawNode(Json(JsonObject{}))));
        try {
            int attempts = 0;
            // The press limit ends the loop for an item that never gets to the top level. Inside
            // the loop the level is below 20, so the last slot of Attempts stays at 0.
            while (item.Enchantment() < MaxEnchantment && attempts < MaxAttempts) {
                const int before = item.Enchantment();
                // A press is counted under the level the item had before it, because Enchant may
                // change that level.
                ++report.Attempts[before];
                item.Enchant(/*forTest=*/true);
                // A press that leaves the level equal or lower is a failure, counted under the
                // level the item ends on.
                if (item.Enchantment() <= before) ++report.Failures[item.Enchantment()];
                ++attempts;
            }
            if (attempts == MaxAttempts) ++report.Capped;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            Log::Info("Количество итераций: {0}", report.Iterations);
            item.Destroy();
            break;
        }
        item.Destroy();
    }

    const int divisor = report.Iterations;
    Log::Info("Количество итераций: {0}", Items);
    // After an error on the first item there is nothing to average.
    if (divisor == 0) return report;
    int total = 0;
    // The casts keep the fraction: 12500 presses at +3 over 5000 items log as 2.5, where integer
    // division would give 2.
    for (int level = 0; level <= MaxEnchantment; ++level) {
        total += report.Attempts[level];
        Log::Info("Если у нас предмет с энчантом +{0}, то мы жмем кнопку зачаровать примерно столько раз в "
                  "среднем: {1}",
                  level, static_cast<float>(report.Attempts[level]) / static_cast<float>(divisor));
    }
    Log::Info("Всего попыток заэнчантить: {0}. Количество неудачных попыток: {1}",
              static_cast<float>(total) / static_cast<float>(divisor), report.Capped);
    return report;
}

void RatingTest::OnGui() {
    if (ImmediateGui::Instance().Button({200, 200, 100, 30}, "Rating")) Run();
}

void RatingTest::Run() {
    // The result objects are static, so they stay allocated between presses. Calculate receives
    // them below and their fields are read afterwards.
    static CriticalChanceCalculatorResult criticalChance;
    static CriticalDamageCalculatorResult criticalDamage;
    static CriticalChanceMultCalculatorResult criticalChanceMult;
    static CriticalDamageMultCalculatorResult criticalDamageMult;

    const auto& party = GlobalState::GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Hero& hero = Deref(party.CurrentHero());
    Log::Info("MANA BY BIT RATING: {}", party.GetManaByHitRating(hero, std::nullopt));
    Log::Info("MANA BY BIT VALUE: {}", party.GetManaByHitAmount(hero, std::nullopt));

    EffectCalculatorCollection& calculators = hero.EffectCalculators();
    calculators.Calculate(criticalChance);
    calculators.Calculate(criticalDamage);
    calculators.Calculate(criticalChanceMult);
    calculators.Calculate(criticalDamageMult);
    // The multiplier is a fraction added to one: a rating of 200 with a multiplier of 0.1 gives
    // 220. That product, not the bare rating, is what FY converts to a value.
    const float chance = criticalChance.CriticalChance * (1 + criticalChanceMult.CriticalChanceMult);
    const float power = criticalDamage.CriticalDamage * (1 + criticalDamageMult.CriticalDamageMult);
    Log::Info("CRIT CHANCE RATING: {}", chance);
    Log::Info("CRIT CHANCE VALUE: {}", FuncUtil::FY(chance, FuncsEnum::CritChanceRating));
    Log::Info("CRIT POWER RATING: {}", power);
    Log::Info("CRIT POWER VALUE: {}", FuncUtil::FY(power, FuncsEnum::CritPowerRating));
}

void GooglePlayGamesTest::OnGui() {
    ImmediateGui& gui = ImmediateGui::Instance();
    // A press makes a fresh binding method and starts it. Nothing here waits for the outcome or
    // reports it.
    if (gui.Button({500, 500, 200, 200}, "Bind")) New<GoogleGameBindingMethod>()->Bind();
    if (gui.Button({1000, 500, 200, 200}, "UnBind")) New<GoogleGameBindingMethod>()->Unbind();
}

void RegisterTestScreens() {
    RegisterComponent<AngleTest>("AngleTest");
    RegisterComponent<EnchantmentTest>("EnchantmentTest");
    RegisterComponent<RatingTest>("RatingTest");
    RegisterComponent<GooglePlayGamesTest>("GooglePlayGamesTest");
}

} // namespace Saltwake::Game
