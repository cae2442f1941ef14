#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/OpacityGroup.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntityUI.h"

namespace Saltwake::Models {
class Encounter;
}
namespace Saltwake::Game {
struct MapPointViewDescription;
}

namespace Saltwake::World {

class HeroPartyView;
class MiniMapEntityBase;
class MiniMapSharedSource;
class PortalInteractiveObject;

/// The references of "UI/MiniMap" and "UI/FullMiniMap". What only the full map has is optional.
struct MiniMapUIView : Component, IView {
    /// The layer that is moved and zoomed. Its origin is the world's, and one unit of it a cell.
    Weak<UIRect> Content;
    Weak<UIRect> HeroEntitiesRoot;
    Weak<UIRect> PortalEntitiesRoot;
    Weak<UIRect> DropEntitiesRoot;
    Weak<UIRect> EnemyEntitiesRoot;
    Weak<UIRect> OtherEntitiesRoot;
    Weak<UIRect> RoomsRoot;
    /// Shows what lies below it only where the fog has been lifted.
    Weak<UIRect> MaskRoot;
    /// Drags move the content.
    Weak<PointerTrigger> ScrollRect;
    Weak<SceneObject> Background;
    Weak<SceneObject> BackgroundTeleport;
    Weak<RawImage> MaskImage;
    Weak<Button> ShowFullMapButton;
    Weak<Button> CloseButton;
    Weak<Button> PortalButton;
    Weak<Engine::Text> Header;
    float MinScale = 2;
    float MaxScale = 24;
    float ZoomSpeed = 1;
    float DefaultScale = 6;

    void Describe(Fields& fields) override;
};

/// What both maps of an encounter share: the room pictures under the fog, and an icon for each entity,
/// moved every frame once the cameras have moved.
class MiniMapUIBase : public UIObject<MiniMapUIView> {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    MiniMapUIBase(HeroPartyView& party, Encounter& encounter, MiniMapSharedSource& source);

    void Follow() { _follow = true; }
    /// Puts the point of the world in the middle, and lifts the fog there.
    void Center(Vector3 position);
    void AddEntities(const std::vector<Ref<MiniMapEntityBase>>& entities);
    void AddEntity(MiniMapEntityBase& entity);

    template <class TEntity, class TIcon>
    std::vector<Ref<TIcon>> GetEntitiesUI() const {
        std::vector<Ref<TIcon>> icons;
        for (const auto& [entity, icon] : _entities)
            if (dynamic_cast<TEntity*>(entity.Get())) icons.push_back(Cast<TIcon>(icon));
        return icons;
    }
    const OrderedMap<Ref<MiniMapEntityBase>, Ref<MiniMapEntityUIBase>>& Entities() const { return _entities; }
    const std::vector<Ref<SceneObject>>& RoomImages() const { return _roomImages; }

    float DefaultScale() const { return View().DefaultScale; }

protected:
    void OnInitialize() override;
    void OnDrop() override;
    virtual void OnPortalClick(MiniMapPortalUIEntity&) {}

    HeroPartyView& Party() const { return *_party; }
    MiniMapSharedSource& Source() const { return *_miniMapSharedSource; }

private:
    Ref<MiniMapEntityUIBase> Factory(MiniMapEntityBase& entity);
    void OnPortalClicked(MiniMapPortalUIEntity& portal) { OnPortalClick(portal); }
    void OnSetCurrentRoom(const CoreParams& params);
    void OnPostCameraUpdate();

    Ref<MiniMapSharedSource> _miniMapSharedSource;
    Ref<Encounter> _encounter;
    Ref<HeroPartyView> _party;
    Ref<SpriteAtlas> _uiAtlas;
    std::vector<Ref<SceneObject>> _roomImages;
    OrderedMap<Ref<MiniMapEntityBase>, Ref<MiniMapEntityUIBase>> _entities;
    bool _follow = false;
};

/// The small map in the corner of the HUD. A tap asks for the full map.
class MiniMapUI final : public MiniMapUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MiniMap"};

    using MiniMapUIBase::MiniMapUIBase;

    Signal<> ShowFullMiniMap;

private:
    void OnInitialize() override;
    void OnDrop() override;
};

/// The map over the whole screen, to be zoomed and dragged. In portal mode it offers the activated portals
/// as places to travel to.
class FullMiniMapUI final : public MiniMapUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/FullMiniMap"};
    /// The share of opacity left to the icons that are not portals, in portal mode.
    static constexpr float PortalModeOpacity = 0.15f;

    FullMiniMapUI(HeroPartyView& party, Encounter& encounter, MiniMapSharedSource& source);

    /// The portal at which the player opened portal mode.
    Weak<PortalInteractiveObject> usedPortalInteractiveObject;

    void SetPortalMode(bool isPortalMode);
    bool IsPortalMode() const { return _isPortalMode; }
    MiniMapPortalUIEntity* SelectedPortal() const { return _selectedPortalUI.Get(); }
    float CurrentScale() const { return _currentScale; }

    void OnPortalButtonClick();
    void OnCloseButtonClick();

private:
    void OnInitialize() override;
    void OnPortalClick(MiniMapPortalUIEntity& portal) override;
    void OnShowStart() override;
    void OnHideFinish() override;
    void OnUpdate();
    /// Scales the content to `scale` about a point of its own, which stays where it is on the screen.
    void ZoomAbout(float scale, Vector2 point);
    void OnDrag(const PointerEvent& event);

    bool _isPortalMode = false;
    Weak<MiniMapPortalUIEntity> _selectedPortalUI;
    const MapPointViewDescription* _mapPointView = nullptr;
    Weak<OpacityGroup> _otherCanvasGroup;
    Weak<OpacityGroup> _enemiesCanvasGroup;
    Weak<OpacityGroup> _dropsCanvasGroup;
    float _currentScale = 0;
    float _initialTouchDistance = 0;
    float _initialScale = 0;
    bool _dragScrolling = true;
    bool _controlTaken = false;
};

} // namespace Saltwake::World
