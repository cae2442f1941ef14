#pragma once

#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Models {

class WorldMapTest : public PlayerTest {
protected:
    /// Adds a small world to the shipped one, and then lays the patches over both.
    ///
    /// The point "cellar" plays two rooms side by side; they and the location "isle" hold rats and jars. A
    /// rat leaves a purse of 10 gold and a blank, and a jar a coin of 1 gold that is unpacked at once.
    void StartWorld(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");

    template <class T = MapPoint>
    T& Point(std::string_view key) const {
        return ModelAt<T>("map-points." + std::string(key));
    }
    CurrentMapPoint& Place() const { return Child<CurrentMapPoint>(BlEntityId::CurrentMapPoint); }
    Traveling& Ship() const { return Child<Traveling>(BlEntityId::Traveling); }
    CurrentEncounter& Fight() const { return Child<CurrentEncounter>(BlEntityId::CurrentEncounter); }

    void Enter(std::string_view key) const { Place().Enter(Point(key)); }
    Encounter& EnterEncounter(std::string_view key = "cellar") const {
        Enter(key);
        return Deref(Fight().Current());
    }
    void LoseTheCaptain() const { GetHero("captain").SetHealth(0); }
    int Gold() const;

    /// Notes each event of the category under a name.
    template <class TCategory>
    void Listen(IModel& model, const TCategory& category, std::string name) {
        model.Attach(category, [this, name] { _events.push_back(name); });
    }
    /// The names noted since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

} // namespace Saltwake::Models
