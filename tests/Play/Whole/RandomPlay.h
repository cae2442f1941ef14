#pragma once

#include "tests/Play/Whole/WholeGame.h"

#include <deque>
#include <random>
#include <set>
#include <typeinfo>

namespace Saltwake::Play {

/// Plays the game at random, from a seed: taps on whatever button is on show (which opens and closes
/// windows), taps, holds and drags anywhere, and the keys of the hero, held for a while. Now and then it
/// walks the hero to one of the objects of the place (a workbench, a quest board, the boiler, a door) and
/// mostly taps the button that it offers, and now and then it sails to another place, as the chart's buttons
/// do, so that every section and every window has its turn.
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
        std::map<std::string, int> Sections;
        /// The windows of the stack that were opened, by their classes, each time that one came up.
        std::map<std::string, int> Windows;
        /// The buttons tapped, by their names.
        std::map<std::string, int> Tapped;
    };

    /// Sails on after `sectionStay` seconds of the game's time in one section.
    RandomPlay(GameDriver& game, uint32_t seed, float sectionStay = 25)
        : _game(game), _random(seed), _sectionStay(sectionStay) {}

    /// One action, of a fraction of a second to a few seconds of the game's time.
    void Act();
    /// Acts until that much of the game's time has passed.
    void PlayFor(float seconds);
    const Tally& Counts() const { return _tally; }
    /// What the last few actions were, for the report of a failure.
    std::string LastActions() const;

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    Vector2 AnyPoint();

    /// Closes a comic that has been read for a while; true when that was the action.
    bool ReadTheComic();
    void TapAButton();
    void PlayTheHero();
    void WalkToAnObject();
    void NoteWindows();
    void SailSomewhere();
    void Wait(float seconds);
    void Note(std::string action);

    GameDriver& _game;
    std::mt19937 _random;
    float _sectionStay;
    Tally _tally;
    /// The game's time at which the section last changed, and at which the curtain was last seen down.
    float _sectionSince = 0;
    float _curtainDownAt = 0;
    /// Since when a comic has been on show.
    std::optional<float> _comicSince;
    std::optional<SectionName> _section;
    std::vector<std::string_view> _bag;
    std::deque<std::string> _last;
    /// The objects that it walked to and used, by their paths.
    std::set<std::string> _used;
    /// The windows that were on the stack after the last action.
    std::set<const std::type_info*> _windows;
};

} // namespace Saltwake::Play
