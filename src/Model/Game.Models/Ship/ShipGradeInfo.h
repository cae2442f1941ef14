#pragma once

#include "Model/Game.Models/Library.h"

#include <string_view>

namespace Saltwake::Models {

class ShipUpgrade;

/// Turns the levels of the ship's parts into the ship's numbers.
namespace ShipGradeInfo {

/// The deck's height in cells.
constexpr int Height = 20;

constexpr std::string_view DeckKey = "deck";
constexpr std::string_view WheelKey = "wheel";
constexpr std::string_view KuhlmanKey = "kuhlman";
constexpr std::string_view BoilerKey = "boiler";
constexpr std::string_view StockKey = "stock";
constexpr std::string_view SailKey = "sail";
constexpr std::string_view HeadKey = "head";
constexpr std::string_view FlashlightKey = "flashlight";
constexpr std::string_view HullKey = "hull";
constexpr std::string_view LightingRodKey = "lightningRod";

/// One below the deck's level.
int GetDeckGrade(IContext& context);
/// The deck's width in cells.
int GetDeckSize(IContext& context);

// The grade of any other part is its level.
int GetWheelGrade(IContext& context);
int GetKuhlmanlGrade(IContext& context);
int GetSailGrade(IContext& context);
int GetBoilerGrade(IContext& context);
int GetStockGrade(IContext& context);
int GetRodGrade(IContext& context);
int GetLightGrade(IContext& context);
int GetHullGrade(IContext& context);
int GetHeadGrade(IContext& context);

ShipUpgrade& GetWheel(IContext& context);

// Fractions of the base speed.
float GetWheelAddSpeed(IContext& context);
float GetSailAddSpeed(IContext& context);

// Milliseconds of fuel: what the boiler can hold, and what it holds.
int GetBoilerMaxTime(IContext& context);
float GetBoilerTime(IContext& context);

/// How many items the hold takes.
int GetStockCapacity(IContext& context);

} // namespace ShipGradeInfo

} // namespace Saltwake::Models
