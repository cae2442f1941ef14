#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Library.h"

#include <unordered_set>

namespace Saltwake::Engine {
class Camera;
class Image;
class OpacityGroup;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class EncounterMapPoint;
class MapPoint;
class Trigger;
} // namespace Saltwake::Models

namespace Saltwake::WorldShip {

/// The quests that lead to a point of the chart, in the order in which they were found.
using QuestSet = std::vector<Ref<Trigger>>;

/// Adds a quest to a set once.
void AddQuest(QuestSet& quests, Trigger& quest);

/// Whether a quest can be handed in: ready, and not one that completes by itself.
bool IsDeliverable(Trigger& quest);
/// Whether the HUD follows this quest.
bool IsTracked(const Trigger& quest);

/// The four marks of one kind of quest; exactly one of them is shown.
struct QuestIconsUIView {
    Weak<SceneObject> QuestIcon;
    Weak<SceneObject> DeliveryIcon;
    Weak<SceneObject> QuestTrackingIcon;
    Weak<SceneObject> DeliveryTrackingIcon;

    void Describe(Fields& fields);
    void Show(bool deliverable, bool tracked) const;
};

struct IslandMapMarkerUIView : Component, IView {
    QuestIconsUIView StoryQuestIcons;
    QuestIconsUIView ReputationQuestIcons;
    QuestIconsUIView OtherQuestIcons;
    Weak<SceneObject> DungeonIcons;
    Weak<SceneObject> DungeonIcon1;
    Weak<SceneObject> DungeonIcon2;

    void Describe(Fields& fields) override;
};

/// Floats over a point of the chart: the mark of the quest that leads there, and whether a dungeon lies
/// behind it. The chart places it each frame and switches it with the fog; its marks are chosen once.
class IslandMapMarkerUI final : public UIObject<IslandMapMarkerUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/IslandMapMarker"};

    IslandMapMarkerUI(MapPoint& mp, const QuestSet* quests);
    MapPoint& GetMapPoint() const { return *_mapPoint; }

private:
    void OnInitialize() override;
    void ShowQuestIcons();
    void ShowDungeonIcon();

    Ref<MapPoint> _mapPoint;
    std::optional<QuestSet> _quests;
};

struct QuestTrackingNavigationUIView : Component, IView {
    Weak<OpacityGroup> CanvasGroup;
    Weak<SceneObject> NavigationIcon;
    Weak<SceneObject> StoryIcon;
    Weak<SceneObject> StoryDeliveryIcon;
    Weak<SceneObject> ReputationIcon;
    Weak<SceneObject> ReputationDeliveryIcon;
    Weak<SceneObject> OtherIcon;
    Weak<SceneObject> OtherDeliveryIcon;

    void Describe(Fields& fields) override;
};

/// The pin of the followed quest: on its point while that is on screen, else at the screen's edge, pointing
/// the way; fainter and smaller the further away it is.
class QuestTrackingNavigationUI final : public UIObject<QuestTrackingNavigationUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/QuestTrackingNavigation"};
    static constexpr float StartVisibleRadius = 1;
    static constexpr float EndVisibleRadius = 50;
    static constexpr float MinAlpha = 0.3f;
    static constexpr float MinScale = 0.5f;
    static constexpr float ScreenOffset = 1;

    /// Where the pin stands for a target at `target` on a screen of `size`, both in pixels.
    static Vector2 PinPlace(Vector2 target, Vector2 size, Vector2 margin);
    /// The pin's opacity and scale factor at a distance from its target.
    static std::pair<float, float> Fade(float distance);

    QuestTrackingNavigationUI(Camera& camera, MapPoint& mp, Trigger& quest);
    MapPoint& GetMapPoint() const { return *_mapPoint; }
    /// Places the pin for the target's world position, and fades it.
    void UpdateState(Vector3 position);
    float Distance() const { return _distanceFromPinToTargetPoint; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void Place(Vector3 position);
    void ApplyFade();

    const Vector2 _pinOffset{70, 70};
    Ref<MapPoint> _mapPoint;
    Weak<Camera> _camera;
    Ref<Trigger> _quest;
    Vector3 _originalScale{1, 1, 1};
    float _distanceFromPinToTargetPoint = 0;
    float _pinScale = 1;
    float _oldCameraSize = 0;
    /// The pin's margin from the screen's edges, in the UI's units (pixels on a screen of the design's size).
    Vector2 _scaledPinOffset{71, 71};
    Vector2 _fromCenterToTargetNormalized;
};

struct DungeonSlotPanelUIView : Component, IView {
    Weak<SceneObject> Icon1;
    Weak<SceneObject> Icon2;
    Weak<Engine::Text> Name;

    void Describe(Fields& fields) override;
};

/// The dungeon line of a point's information: the name of the dungeon behind it, or that it is a dungeon.
class DungeonSlotPanelUI final : public UIObject<DungeonSlotPanelUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/DungeonPanel"};
    static constexpr std::string_view WorldDungeonEncounterName = "MapPoint_Name_WorldDungeon";

    DungeonSlotPanelUI(EncounterMapPoint& mapPoint, bool isWorldDungeonEncounter);
    /// A world dungeon's: the name is not used, the line always says that it is one.
    DungeonSlotPanelUI(std::string name, bool isWorldDungeonEncounter);

private:
    void OnInitialize() override;

    Ref<EncounterMapPoint> _mapPoint;
    bool _isWorldDungeonEncounter;
};

} // namespace Saltwake::WorldShip
