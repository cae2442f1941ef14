#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

class Encounter;
class EncounterInstanceCollection;

struct EncounterMapPointDescription final : MapPointDescription {
    EncounterMapPointDescription(const RawNode& node, IContext& context);

    /// The path of the EncounterInstanceCollection whose encounters the point plays.
    const std::string EncounterPath = Node().GetString("encounter");
    const int CooldownMs = Node().GetInt("cooldown");
};

/// The way into an encounter: entering resumes the point's last one while that is active, and otherwise
/// starts a new one. The chart does not show it; it is reached from a location, a town or a dungeon.
class EncounterMapPoint final
    : public ReferentialModelBase<MapPointCategories, EncounterMapPointDescription, MapPoint> {
public:
    EncounterMapPoint(const RawNode& initNode, MapPointCategories& categories,
                      EncounterMapPointDescription& description, IContext& context);

    EncounterMapPointDescription& GetDescription() const { return Description(); }
    /// Null before the first entry. May have expired since the last one.
    Encounter* GetEncounter() const { return _encounter; }
    /// When the point can be entered again after a victory, in unix milliseconds.
    int64_t CooldownTs() const { return _cooldownTs; }
    /// Whether it rests after a victory, and so cannot be entered yet.
    bool InCooldown() const;

    bool IsVisible() const override { return false; }
    bool IsMapObject() const override { return false; }
    /// Throws during the cooldown.
    bool PointAdditionalCheck() const override;
    void Enter() override;
    void Exit() override;
    void DestroyEncounter();
    Json Serialize() override;

private:
    void OnInitialize() override;
    void StartNew();
    void StartEncounter();
    EncounterInstanceCollection& Instances() const;

    std::optional<std::string> _encounterKey = InitNode().GetOptionalString("k");
    Link<Encounter> _encounter;
    int64_t _cooldownTs = InitNode().GetLong("cd");
};

} // namespace Saltwake::Models
