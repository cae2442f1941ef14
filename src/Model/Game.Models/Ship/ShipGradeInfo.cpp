/*
 * Answers questions about the ship by looking up a part by its key and reading its level, its
 * current level entry or, for the boiler, its fuel. Nothing is cached here, so each call looks the
 * part up again.
 */
#include "Model/Game.Models/Ship/ShipGradeInfo.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Ship/Boiler.h"

namespace Saltwake::Models::ShipGradeInfo {

namespace {

constexpr int ColumnsPerDeckLevel = 10;

ShipUpgrade& GetPart(IContext& context, std::string_view key) {
    return context.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades)[key];
}

const ShipUpgradeLevelDescription& GetEntry(IContext& context, std::string_view key) {
    return GetPart(context, key).CurrentLevelDescription();
}

} // namespace

int GetDeckGrade(IContext& context) {
    return GetPart(context, DeckKey).Level() - 1;
}
int GetDeckSize(IContext& context) {
    // The 1 taken off for the grade is put back, so the width follows the level: level 3 is grade
    // 2 and 30 cells wide.
    return (GetDeckGrade(context) + 1) * ColumnsPerDeckLevel;
}

int GetWheelGrade(IContext& context) {
    return GetPart(context, WheelKey).Level();
}
int GetKuhlmanlGrade(IContext& context) {
    return GetPart(context, KuhlmanKey).Level();
}
int GetSailGrade(IContext& context) {
    return GetPart(context, SailKey).Level();
}
int GetBoilerGrade(IContext& context) {
    return GetPart(context, BoilerKey).Level();
}
int GetStockGrade(IContext& context) {
    return GetPart(context, StockKey).Level();
}
int GetRodGrade(IContext& context) {
    return GetPart(context, LightingRodKey).Level();
}
int GetLightGrade(IContext& context) {
    return GetPart(context, FlashlightKey).Level();
}
int GetHullGrade(IContext& context) {
    return GetPart(context, HullKey).Level();
}
int GetHeadGrade(IContext& context) {
    return GetPart(context, HeadKey).Level();
}

ShipUpgrade& GetWheel(IContext& context) {
    return GetPart(context, WheelKey);
}

float GetWheelAddSpeed(IContext& context) {
    return GetEntry(context, WheelKey).AddSpeed;
}
float GetSailAddSpeed(IContext& context) {
    return GetEntry(context, SailKey).AddSpeed;
}

int GetBoilerMaxTime(IContext& context) {
    // The same field at which Boiler::Consume caps the fuel.
    return GetEntry(context, BoilerKey).Capacity;
}

float GetBoilerTime(IContext& context) {
    // The fuel left is state of the Boiler class and not of a level entry, so the part has to be
    // cast from its base type.
    return static_cast<float>(CastTo<Boiler>(GetPart(context, BoilerKey)).TimeMs());
}

int GetStockCapacity(IContext& context) {
    // Capacity counts items here, but milliseconds for the boiler.
    return GetEntry(context, StockKey).Capacity;
}

} // namespace Saltwake::Models::ShipGradeInfo
