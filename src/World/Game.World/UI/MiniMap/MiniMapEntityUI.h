#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

class HeroPartyView;
class MiniMapEntityBase;
class MiniMapPortalEntity;
class PortalInteractiveObject;

/// The references of the templates of the maps' icons.
struct MiniMapEntityUIView : Component, IView {
    Weak<Engine::Image> Image;
    /// The ring round the hero on the full map, and round the chosen portal.
    Weak<SceneObject> FullImage;
    Weak<Engine::Button> ImageButton;
    Weak<ClipPlayer> FullImageAnimation;

    void Describe(Fields& fields) override;
};

/// The icon of one mini-map entity on one of the two maps. It is shown while its entity is active, and
/// stands where the entity is, in the map's cells.
class MiniMapEntityUIBase : public UIObject<MiniMapEntityUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MiniMapBaseEntity"};

    explicit MiniMapEntityUIBase(MiniMapEntityBase& entity);

    MiniMapEntityBase& Entity() const { return *_entity; }
    Ref<SpriteAtlas> UIAtlas;
    /// The icon belongs to the full map.
    bool IsFull = false;

    virtual void UpdatePosition();

protected:
    void OnInitialize() override;
    void OnDrop() override;
    void OnShowFinish() override;
    /// The sprite of that name, at its natural size.
    void SetSprite(std::string_view name);
    virtual void OnEntityEnabled();
    virtual void OnEntityDisabled();

private:
    Ref<MiniMapEntityBase> _entity;
};

class MiniMapHeroUIEntity final : public MiniMapEntityUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MiniMapHeroEntity"};

    using MiniMapEntityUIBase::MiniMapEntityUIBase;
    void UpdatePosition() override;

private:
    void OnInitialize() override;
    void SelectSprite();

    const Object* _shownHero = nullptr;
};

class MiniMapEnemyUIEntity final : public MiniMapEntityUIBase {
public:
    /// Ordinary enemies farther than this from the hero, in a straight line, are not drawn.
    static constexpr float SightDistance = 11.5f;

    MiniMapEnemyUIEntity(MiniMapEntityBase& entity, HeroPartyView& party);
    void UpdatePosition() override;

private:
    void OnInitialize() override;
    void OnShowFinish() override;

    Ref<HeroPartyView> _party;
    bool _isBoss = false;
};

class MiniMapDropItemUIEntity final : public MiniMapEntityUIBase {
public:
    using MiniMapEntityUIBase::MiniMapEntityUIBase;

private:
    void OnInitialize() override;
    void OnShowFinish() override;
};

class MiniMapPortalUIEntity final : public MiniMapEntityUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/MiniMapPortalEntity"};

    explicit MiniMapPortalUIEntity(MiniMapPortalEntity& entity);

    /// Only for an activated portal.
    Signal<MiniMapPortalUIEntity&> PortalClicked;

    void AnimatePortal(bool animate);
    void Teleport();
    PortalInteractiveObject* GetInteractiveObject() const;

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnIconClick();
    void OnPortalActivated();
    MiniMapPortalEntity& Portal() const;
};

class MiniMapAuraUIEntity final : public MiniMapEntityUIBase {
public:
    using MiniMapEntityUIBase::MiniMapEntityUIBase;
    /// The sprite of an aura's way of moving.
    static std::string_view SpriteOf(int auraType);

private:
    void OnInitialize() override;
};

class MiniMapDoorUIEntity final : public MiniMapEntityUIBase {
public:
    using MiniMapEntityUIBase::MiniMapEntityUIBase;

private:
    void OnInitialize() override;
};

class MiniMapExitUIEntity final : public MiniMapEntityUIBase {
public:
    using MiniMapEntityUIBase::MiniMapEntityUIBase;

private:
    void OnInitialize() override;
};

class MiniMapTeleport2RoomUIEntity final : public MiniMapEntityUIBase {
public:
    using MiniMapEntityUIBase::MiniMapEntityUIBase;

private:
    void OnInitialize() override;
};

} // namespace Saltwake::World
