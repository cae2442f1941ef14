/*
 * Checks two helpers over the player's model: one gathers the descriptions that a choice can lead
 * to, the other ties an event subscription to the life of an owner object. Both work on the player
 * that Start sets up.
 */
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/ChoiceUtil.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Game {
namespace {

using ModelUtilities = PlayerTest;

TEST_F(ModelUtilities, AChoiceListsAllThatItCanLeadTo) {
    Start();
    const auto keysOf = [&](std::string_view elements) {
        const auto choice =
            New<RleSetPathChoice>(RawNode(JsonObject{{"elements", Json::Parse(elements)}}), GetPlayer());
        const auto descriptions = ChoiceUtil::GetAllDescriptions<IDescription>(*choice);
        if (!descriptions) return std::string("none");
        std::string keys;
        for (const IDescription* description : *descriptions) keys += description->Key() + ' ';
        return keys;
    };
    // One element may name several heroes after a comma, and they are listed in the order written.
    EXPECT_EQ(keysOf(R"([["heroes.captain", 1], ["heroes.mage,archer", 2]])"), "captain mage archer ");
    // A single range such as 3~7 makes the whole answer empty, so captain is not reported either.
    EXPECT_EQ(keysOf(R"([["heroes.captain", 1], ["heroes.3~7", 2]])"), "none");
}

TEST_F(ModelUtilities, ABoundSubscriptionEndsWithItsOwner) {
    static const EventCategory hailed;
    Start();
    Hero& hero = GetHero("captain");
    const auto owner = New<DroppableObjectBase>();
    int heard = 0;
    BLFrameworkExtensions::Bind(hero.Attach(hailed, [&] { ++heard; }), owner);
    hero.Call(hailed);
    owner->Drop();
    // The hero outlives the owner and is called again, yet the count stays at 1.
    hero.Call(hailed);
    EXPECT_EQ(heard, 1);
}

} // namespace

} // namespace Saltwake::Game
