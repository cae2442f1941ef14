/*
 * Runs a hospital station inside a started level and reads its lamp, sparks and clock text from
 * the scene. The fixture sets the price and the gold before the level starts, then finds the
 * station by name. Healing goes through the ZakZak calls, so time is stepped before a check where
 * a part of the station follows late.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Application.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/UI/WorldText.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// The station in the proving level, with a hospital that always asks its price.
class HeroHospitalStation : public WorldTest {
protected:
    HeroHospitalStation() : WorldTest(DisplayMode::Offscreen) {
        StartPlayer(R"({"hospital": {"free": {"type": "false"}}})");
        GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].Set(500);
        StartLevel();
        station = Scenes::FindObject("HeroHospital");
        StepSeconds(0.5f);
    }

    bool IsLit() const { return station->Find("Lamp")->GetComponent<Animator>()->GetBool("On"); }
    std::string Clock() const { return station->Find("Clock/Time")->GetComponent<WorldText>()->GetText(); }
    // Leaves the first available hero in sorted order with one point of health, and returns the
    // hero itself so that a test can read its health after the healing.
    Hero& Wounded() {
        for (Hero& hero : GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
            if (!hero.CheckAvailable()) continue;
            hero.SetHealth(1);
            return hero;
        }
        throw InvalidOperationError("Nobody is available");
    }

    Weak<SceneObject> station;
};

TEST_F(HeroHospitalStation, AVisitWhenNobodyIsHurtOnlySaysSo) {
    ASSERT_TRUE(station);
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(Clock(), "Ready") << "a ready station says so in words";
    EXPECT_FALSE(ZakZak::Heal());
    EXPECT_EQ(ZakZak::Hospital().LastMs(), 0);
}

TEST_F(HeroHospitalStation, AHealingPutsOutTheLampAndStartsTheClock) {
    Hero& hero = Wounded();
    EXPECT_TRUE(ZakZak::Heal());
    EXPECT_EQ(hero.Health(), hero.MaxHealth());
    EXPECT_TRUE(station->Find("Lamp/Sparks")->GetComponent<ParticleEmitter>()->IsPlaying());
    // The last two digits are minutes: 00:05 has run out once the virtual clock is moved on by 5 *
    // 60 seconds below.
    EXPECT_EQ(Clock(), "00:05") << "the clock is set at once";
    StepSeconds(0.4f);
    EXPECT_FALSE(IsLit());
    Screenshot("HeroHospital_Healed", Vector2(station->Position()) + Vector2(0, 1.2f), 2.5f);

    // A fresh patient rules out the other refusal, where nobody is hurt and Heal returns false.
    // Wounded stays outside EXPECT_THROW because it throws the same type when nobody is available.
    Wounded();
    EXPECT_THROW(ZakZak::Heal(), InvalidOperationError) << "the hospital refuses before its time";

    // Its time up, the station is lit and says so again, in the player's language.
    Application::Current().GetVirtualClock()->Advance(5 * 60);
    StepSeconds(0.4f);
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(Clock(), "Ready");
    Screenshot("HeroHospital_Ready", Vector2(station->Position()) + Vector2(0, 1.2f), 2.5f);
    Await(Locale::LoadLocale("ru"));
    EXPECT_EQ(Clock(), "Готов");
    Screenshot("HeroHospital_Ready_ru", Vector2(station->Position()) + Vector2(0, 1.2f), 2.5f);
    Await(Locale::LoadLocale("en"));
}

// The expected values fit milliseconds cut to whole seconds, then rounded up to minutes: 999 gives
// 0 s and 00:00, 1000 gives 1 s and 00:01, 61000 gives 61 s and 00:02.
TEST_F(HeroHospitalStation, AnyStartedMinuteCountsWhole) {
    EXPECT_EQ(ZakZakTimerComponent::FormatCooldown(0), "00:00");
    EXPECT_EQ(ZakZakTimerComponent::FormatCooldown(999), "00:00");
    EXPECT_EQ(ZakZakTimerComponent::FormatCooldown(1000), "00:01");
    EXPECT_EQ(ZakZakTimerComponent::FormatCooldown(61000), "00:02");
}

} // namespace
} // namespace Saltwake::World
