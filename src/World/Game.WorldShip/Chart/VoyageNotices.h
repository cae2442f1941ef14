#pragma once

#include "Model/Game.Models/Traveling/Traveling.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/ShipLinks.h"

namespace Saltwake::Engine {
class AudioClip;
class Image;
class Slider;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::WorldShip {

class LandPopupUIBase;

struct ShipTravelingProgressUIView : Component, IView {
    Weak<SceneObject> LockedShipWay;
    Weak<SceneObject> ContentContainer;
    Weak<SceneObject> LockedWaterContainer;
    Weak<Slider> PathSlider;
    Weak<Engine::Text> Text;

    void Describe(Fields& fields) override;
};

/// The voyage's panel on the deck: where the ship is bound and how far it has come, or what water stopped
/// it. The play mode makes it once, shows it with itself and closes it when it goes.
class ShipTravelingProgressUI final : public UIObject<ShipTravelingProgressUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/ShipTravelingProgress"};

    /// The share of the way from start to end at a position, from 0 to 1.
    static float Progress(Vector2 start, Vector2 end, Vector2 position);

    explicit ShipTravelingProgressUI(Traveling& traveling) : _traveling(&traveling) {}

    void SetActive(bool isActive) override;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnStarted(const CoreParams&);
    void OnFinished(const CoreParams&);
    void OnBlocked(const CoreParams&, const TravelingHandlerArgs& args);
    void OnHideTimer(ITimer&);
    void OnFrame();
    void StartVoyage();
    void CloseLandPopup();

    Ref<Traveling> _traveling;
    float _distance = 0;
    Vector2 _start;
    Vector2 _end;
    Ref<MapPoint> _finishMapPoint;
    Ref<LandPopupUIBase> _landInfoUI;
    Ref<ITimer> _hideTimer;
};

struct IslandNameNotificationUIView : Component, IView {
    Weak<Engine::Text> Name;
    Weak<Image> Icon;
    Ref<AudioClip> Sfx;
    /// The ship's bell that rings with the name of the place where a voyage ended.
    Ref<AudioClip> ArrivalSfx;

    void Describe(Fields& fields) override;
};

/// The name of an island in the HUD's notices: one just sighted, or the one where the ship came to lie,
/// each with its sound. It goes by itself after two seconds.
class IslandNameNotificationUI final : public UIObject<IslandNameNotificationUIView>, public IIslandNotice {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Ship/IslandNameNotification"};
    static constexpr std::string_view Atlas = "UIAtlases/UIAtlas0";
    static constexpr std::string_view NewIslandId = "Ship_NewIslandNotification";

    IslandNameNotificationUI(MapPoint& mapPoint, bool isNewIsland)
        : _mapPoint(&mapPoint), _isNewIsland(isNewIsland) {}

    void CloseNotification() override;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnHideTimer(ITimer&) { CloseNotification(); }

    Ref<MapPoint> _mapPoint;
    bool _isNewIsland;
    Ref<ITimer> _hideNameNotificationTimer;
};

} // namespace Saltwake::WorldShip
