#pragma once

#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Models {

class EquipItem;
class SimpleResource;

/// A player with fighters of round numbers, on curves that are easy to reckon with. The party is "knight" and
/// "scout"; "page" is open but in no party, and "squire" is not opened. They start on the ship.
class ArenaTest : public PlayerTest {
protected:
    Player& Start(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");

    Hero& Knight() const { return GetHero("knight"); }
    Hero& Scout() const { return GetHero("scout"); }
    SimpleResource& Gold() const;
    /// Puts items into the inventory and gives their stack.
    UseItem& Give(std::string_view key, int amount);
    /// Moves the party to a place where heroes can die.
    void GoAshore();

    /// Notes each event of the category in `Events`.
    template <class TCategory>
    void Record(IModel& model, const TCategory& category, std::string name) {
        model.Attach(category, [this, name] { _events.push_back(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

} // namespace Saltwake::Models
