#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

#include <array>

namespace Saltwake::Game {

/// Logs each frame how many enemy colliders a unit box at the object overlaps, turned as the object is.
class AngleTest final : public Component {
public:
    void OnUpdate() override;
};

/// Simulates enchanting 5000 earrings of a grade up to +20 on the live player, and logs how many presses
/// each level takes on average. It advances the player's "enchant" random stream.
class EnchantmentTest final : public Component {
public:
    static constexpr int Items = 5000;
    static constexpr int MaxEnchantment = 20;
    static constexpr int MaxAttempts = 1000;

    struct Report {
        /// Items simulated in full: `Items`, or fewer after an error.
        int Iterations = 0;
        std::array<int, MaxEnchantment + 1> Attempts{};
        std::array<int, MaxEnchantment + 1> Failures{};
        int Capped = 0;
    };

    void Describe(Fields& fields) override;
    void OnGui() override;

    /// Runs the simulation, logs its report and returns it.
    Report Run();

private:
    int _grade = 1;
};

/// Logs the current hero's mana by hit and critical ratings, with the values that they come to.
class RatingTest final : public Component {
public:
    void OnGui() override;
    static void Run();
};

/// Binds and unbinds the game-services account.
class GooglePlayGamesTest final : public Component {
public:
    void OnGui() override;
};

void RegisterTestScreens();

} // namespace Saltwake::Game
