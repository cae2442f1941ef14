#pragma once

#include "Checker/RoomWalk.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "tests/Play/Whole/WholeGame.h"

#include <deque>
#include <random>
#include <set>
#include <typeinfo>

namespace Saltwake::World {
class CharacterView;
class InteractiveObjectBase;
} // namespace Saltwake::World

namespace Saltwake::Models {
class Encounter;
struct EncounterRoom;
} // namespace Saltwake::Models

namespace Saltwake::Play {

/// What the game logs as an error when it refuses a player something, and says so on the screen.
bool IsAStatedRefusal(const std::string& error);

/// Plays the game at random, from a seed: uses whatever control is on show (buttons, tabs, lists that
/// scroll, drop-downs and sliders), rather those that it has used least, which opens and closes windows
/// and works what is inside them; taps, holds and drags anywhere, and the keys of the hero, held for a
/// while. Now and then it walks the hero to one of the objects of the place (a workbench, a quest board, the
/// boiler, a door), rather one whose window it has not seen yet, jumping up to one a floor up and dropping
/// through the planks to one a floor down, and mostly taps the button that it offers;
/// now and then it goes for an enemy and fights it; in an encounter it clears the room it stands in and goes
/// on through one of its doors or by its teleport, rather one not taken yet and one that leads away from
/// where the floor begins, or out by the exit where the room has one; it remembers where the doors that it
/// went through lead, and, the more eagerly the longer it has played, heads back to an exit that it has seen
/// until it has won an encounter, and where it came for its end for what it has not seen of the floor too;
/// and now and then it sails to another place, as a player does (out of an encounter by running away, to the
/// boat, the chart's Go, the deck while the ship is under way, the boat again and the place's door), so that
/// every section and every window has its turn; a voyage that fails on the way (a window that stays, a walk
/// that ends short) is tried again a while later, and after a second in a row only at its turn among the
/// places. Now and then it goes to an encounter for its end, first to
/// win one (the more often, the longer it has not; a hurt crew, as after a fall, heals at the town's healer
/// first, and drinks from its slot when low in the fight) and then, once it has played a while without a
/// fall, to a fight beyond the crew, where it stays and fights, drinking nothing, until that end has come up.
/// What holds the hero still while it is up (a window, the main menu, the full map, a lesson, a dialog) it
/// works before it walks, and closes the sooner, the longer windows keep it from an object of the place that
/// it has not seen, or from the fight that it came for; a closer whose tap left the same closers on show it
/// leaves alone while they stay. It taps the HUD's buttons the more often, the more of
/// the windows that they lead to have not come up; with a foe near in an encounter it rarely opens one, but
/// between the fights it works the encounter's HUD the more often until its full map has come up.
class RandomPlay {
public:
    struct Tally {
        int Buttons = 0;
        int Taps = 0;
        int Holds = 0;
        int Drags = 0;
        int Keys = 0;
        int Voyages = 0;
        int Walks = 0;
        int Fights = 0;
        /// Doors of an encounter's rooms gone through, and exits reached.
        int Doors = 0;
        int Exits = 0;
        /// Lists scrolled, drop-downs opened and sliders moved.
        int Controls = 0;
        std::map<std::string, int> Sections;
        /// The game's seconds spent in each section (one entry from its first entry on, even if the run
        /// ends there at once), and the voyages by the map points sailed to.
        std::map<std::string, float> SectionSeconds;
        std::map<std::string, int> VoyagesTo;
        /// For each way, by its window, how often each of its controls was used while it was open.
        std::map<std::string, std::vector<int>> WaySteps;
        /// The windows of the stack and the UI objects outside it (overlays, panels inside windows) that
        /// were opened, by their classes, each time that one came up.
        std::map<std::string, int> Windows;
        /// And the game's time at which each came up first.
        std::map<std::string, float> FirstOpened;
        /// The objects walked to, by their kinds (the windows that they open, or their classes), and of
        /// those the ones whose buttons it tapped.
        std::map<std::string, int> Walked;
        std::map<std::string, int> Used;
        /// The walks that did not end in a tap, by the kind and why.
        std::map<std::string, int> Missed;
        /// The buttons tapped, by their names.
        std::map<std::string, int> Tapped;
    };

    /// Sails on after `sectionStay` seconds of the game's time in one section.
    RandomPlay(GameDriver& game, uint32_t seed, float sectionStay = 25)
        : _game(game), _random(seed), _sectionStay(sectionStay) {}

    /// One action, of a fraction of a second to a few seconds of the game's time.
    void Act();
    /// A way on from a room of an encounter: one of its doors that leads to a neighbour, or its teleport.
    struct RoomWay {
        /// None for the teleport.
        const Checker::DoorSide* Side;
        RoomDoor Door;
    };

    /// Acts until that much of the game's time has passed.
    void PlayFor(float seconds);
    /// Walks to the object, as a walk to one of the place's objects does, until the hero is within its reach
    /// or the walk ends short; true when it reached it, else `missed` says why.
    bool WalkTo(const Weak<World::InteractiveObjectBase>& target, std::string_view& missed);
    /// Taps the buttons that close what holds the hero (a window, the menu, the full map, a lesson) until
    /// nothing does; false when something still does after a dozen.
    bool CloseWhatIsUp();
    /// The buttons on show that close what they stand in, and an end's way out, with where a tap reaches
    /// them: but for those tapped in vain while the same closers have stayed on show since.
    std::vector<std::pair<Vector2, std::string>> LookAtTheClosers();
    /// Taps a closer for that long, and looks again once what it closes has had the time to go: one that
    /// took the tap and left the same closers on show was tapped in vain.
    void TapACloser(Vector2 point, const std::string& path, float seconds = PlayDriver::FrameTime);
    const Tally& Counts() const { return _tally; }
    /// What the last few actions were, for the report of a failure.
    std::string LastActions() const;

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    /// The buttons that it leaves alone: those that end the game or wipe the captain, which a soak does not
    /// look for, the one that runs from an encounter that it came to for its end, and the chart's Go while
    /// the ship is under way on a voyage of its own.
    bool Avoids(const SceneObject& button) const;
    Vector2 AnyPoint();
    /// A window, the main menu or the settings are open.
    bool AWindowIsUp() const;
    /// An object opens a window that has come up, or another of its kind was used.
    bool Seen(const World::InteractiveObjectBase& object) const;
    bool Opened(std::string_view window) const;
    /// It is in an encounter that it came to for its end: a way's victory or defeat that has not come up.
    bool Seeking() const;
    /// And that end is its fall.
    bool SeekingAFall() const;
    /// How likely a control is chosen among those on show: the less used, the likelier, and likelier still
    /// on the way to a window that has not come up yet, the more the farther along. `share` is what a
    /// control of its kind counts for.
    float Weight(const SceneObject& control, float share) const;
    /// The interactive objects of the place that are on show.
    std::vector<World::InteractiveObjectBase*> ObjectsHere() const;
    /// The place has an object that it has not seen.
    bool UnseenHere() const;
    /// How much more it seeks what it has not met than at the start: more, the longer it has played.
    float Eagerness() const;
    /// Remembers whether the place has an object that it has not seen.
    void NoteWhatIsUnseenHere();
    /// The living enemy nearest to the hero, if one is that near; of those in `room` only, when it is given.
    World::CharacterView* NearestEnemy(float within, const EncounterRoom* room = nullptr) const;
    bool EnemyNear() const;

    /// Uses one of the controls on show: of those inside `within`, when it is given and one of them is;
    /// never a closer tapped in vain while the same closers stay on show.
    void UseAControl(const SceneObject* within = nullptr);
    /// Closes a comic that has been read for a while; true when that was the action.
    bool ReadTheComic();
    void PlayTheHero();
    void WalkToAnObject();
    void FightAnEnemy(float seconds, const EncounterRoom* room = nullptr);
    /// The crew is hurt, and a healer that heals now stands in the place.
    bool ToTheHealer() const;
    /// Taps a slot of the HUD that holds what heals; false when none is on show.
    bool DrinkAPotion();
    void CrossTheEncounter();
    /// Remembers that the way on from `room` leads to `next`, and the way of `next` that it came in by, if
    /// it knows it, back.
    void Learn(const EncounterRoom& room, const RoomDoor& way, const EncounterRoom& next,
               const std::optional<RoomDoor>& back);
    /// Which of the ways on from the room that the party is in lead, `toTheExit`, to an exit that it has
    /// seen, or else, to `explore`, towards what it has not seen of the encounter, by the fewest rooms that
    /// it knows of.
    std::vector<bool> Onward(const Encounter& encounter, std::span<const RoomWay> ways, bool toTheExit,
                             bool explore) const;
    /// Taps a button that the objects near the hero offer, rather the one of `object`; false when none is.
    bool UseWhatIsOffered(const World::InteractiveObjectBase* object);
    void ChooseFromTheMenu();
    /// Drags the open chart onto one of its places.
    void LookAcrossTheChart();
    void NoteWindows();
    /// Counts the section's time, and a section come to; gives the play section.
    std::optional<SectionName> NoteSection();
    /// Counts a control used on the ways that are open.
    void NoteWaySteps(const SceneObject& control);
    void SailSomewhere();
    /// Goes to a map point as a player does, by real input only: out of an encounter by running away,
    /// ashore or aboard by the boat, across the sea by the chart's Go, playing on the deck while the ship is
    /// under way, and into an encounter by its door. False, and the step that failed is told, when it did
    /// not get there.
    bool Voyage(std::string_view to);
    /// What holds the hero, by name, for the report of a voyage that it stopped.
    std::string WhatIsUp() const;
    /// The boat's button, walked to and tapped, and the section that it rows to.
    bool TakeTheBoat(std::string_view to, SectionName arrival);
    /// A voyage goes to the place: a place of the chart or a door of one, where the ship has not failed to
    /// get twice (the reefs before the vault stop a hull that is not plated).
    bool Reaches(std::string_view place) const;
    /// The section that a voyage to the place ends in.
    SectionName SectionOf(std::string_view place) const;
    /// Tells a voyage that failed, and why.
    bool Missed(std::string_view to, std::string_view why);
    void Wait(float seconds);
    void Note(std::string action);

    GameDriver& _game;
    std::mt19937 _random;
    float _sectionStay;
    Tally _tally;
    /// The game's time at which the section last changed, and since which the curtain has been seen up at
    /// the ends of actions.
    float _sectionSince = 0;
    std::optional<float> _curtainUpSince;
    /// When the last action ended.
    float _lastActEnd = 0;
    /// Since when a comic has been on show.
    std::optional<float> _comicSince;
    std::optional<SectionName> _section;
    std::vector<std::string_view> _bag;
    std::deque<std::string> _last;
    /// When it began to play.
    std::optional<float> _startedAt;
    /// The map points where it last saw an object that it has not seen (of those off the encounters).
    std::set<std::string> _unseenAt;
    /// The objects that it walked to and used, by their paths.
    std::set<std::string> _used;
    /// How often it walked to an object, by its path, and did not reach it or found nothing to tap there.
    std::map<std::string, int> _failedWalks;
    /// And how often by the objects' kinds.
    std::map<std::string, int> _failedKinds;
    /// How often it looked at each place of the chart, by its key.
    std::map<std::string, int> _lookedAt;
    /// And the kinds of those objects: the windows that they open, or their classes.
    std::set<std::string> _usedKinds;
    /// The windows and UI objects that were open after the last action.
    std::set<const std::type_info*> _windows;
    /// What came up for the first time lately, whose controls it tries first for a while, as a player looks
    /// into what is new, and until when.
    Weak<SceneObject> _focus;
    float _focusUntil = 0;
    /// When the hero last thought of drinking, hurt.
    std::optional<float> _drankAt;
    /// When no window was up, last.
    float _noWindowAt = 0;
    /// When a window or UI object last came up for the first time.
    float _newAt = 0;
    /// What it has learnt of the encounter that it crosses, as a player remembers the rooms of a floor.
    struct Crossing {
        /// The encounter: its map point, and its number among the player's.
        std::pair<std::string, int> Of;
        /// The rooms that it has been in, by their places.
        std::set<std::pair<int, int>> Rooms;
        /// How often each way on from its rooms was made for, by the room's place and the door's cell.
        std::map<std::array<int, 4>, int> Taken;
        /// Where the ways that it went through lead: the place of the room on the other side.
        std::map<std::array<int, 4>, std::pair<int, int>> Leads;
        /// How often the clearing of a room felled nobody, by the room's place.
        std::map<std::pair<int, int>, int> FailedClearings;
    };
    Crossing _crossing;
    /// How often the ship did not get to each place that it sailed for, by the place's key.
    std::map<std::string, int> _unreached;
    /// How many voyages in a row failed on the way to each place (a window that stayed, a walk that ended
    /// short, a crew that fell), by the place's key, until one gets there.
    std::map<std::string, int> _failedVoyages;
    /// Whether the ship is under way on a voyage of its own, while it plays on the deck.
    bool _atSea = false;
    /// How often each control was used, by its path without the numbers of list cells.
    std::map<std::string, int> _usedControls;
    /// The closers on show when it last looked, by their paths, and those whose taps left the same closers
    /// on show (a veil that only keeps taps from what lies below, over a panel closed by its own button; a
    /// window's dimmed back), which it leaves alone while those stay.
    std::set<std::string> _closersShown;
    std::set<std::string> _closersInVain;
};

} // namespace Saltwake::Play
