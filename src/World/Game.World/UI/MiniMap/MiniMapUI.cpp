/*
 * Builds and runs the small and the full map of an encounter. OnInitialize puts the fog mask
 * inside the content layer and the rooms and icon roots inside the mask, all in cell units, so
 * icons and pictures can use world positions directly. After each camera update the party's
 * position may recentre the content and lift fog, and the icons of active entities are moved. The
 * fog and the room pictures belong to a shared source, so what one map reveals is revealed for the
 * other. The full map adds zoom, drag and a portal mode, and takes control from the common UI
 * while it is shown.
 */
#include "World/Game.World/UI/MiniMap/MiniMapUI.h"

#include "Base/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"

namespace Saltwake::World {

// The code below tests each optional reference before using it but dereferences the required ones
// directly, so moving a name between the groups means revisiting its uses.
void MiniMapUIView::Describe(Fields& fields) {
    fields.Required("Content", Content);
    fields.Required("HeroEntitiesRoot", HeroEntitiesRoot);
    fields.Required("PortalEntitiesRoot", PortalEntitiesRoot);
    fields.Required("DropEntitiesRoot", DropEntitiesRoot);
    fields.Required("EnemyEntitiesRoot", EnemyEntitiesRoot);
    fields.Required("OtherEntitiesRoot", OtherEntitiesRoot);
    fields.Required("RoomsRoot", RoomsRoot);
    fields.Required("MaskRoot", MaskRoot);
    fields.Required("MaskImage", MaskImage);
    fields.Optional("ScrollRect", ScrollRect);
    fields.Optional("Background", Background);
    fields.Optional("BackgroundTeleport", BackgroundTeleport);
    fields.Optional("ShowFullMapButton", ShowFullMapButton);
    fields.Optional("CloseButton", CloseButton);
    fields.Optional("PortalButton", PortalButton);
    fields.Optional("Header", Header);
    fields.Optional("MinScale", MinScale);
    fields.Optional("MaxScale", MaxScale);
    fields.Optional("ZoomSpeed", ZoomSpeed);
    fields.Optional("DefaultScale", DefaultScale);
}

// Room changes are observed from construction on, before there is a view; the handler touches only
// the encounter and the shared source, so it does not need one.
MiniMapUIBase::MiniMapUIBase(HeroPartyView& party, Encounter& encounter, MiniMapSharedSource& source)
    : _miniMapSharedSource(&source), _encounter(&encounter), _party(&party) {
    Observe(encounter, encounter.Categories().CurrentRoomSet, &MiniMapUIBase::OnSetCurrentRoom);
}

void MiniMapUIBase::OnInitialize() {
    UIObject::OnInitialize();
    _uiAtlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    MiniMapUIView& view = View();
    SceneObject& content = view.Content->GetSceneObject();
    content.SetLocalScale({view.DefaultScale, view.DefaultScale, 1});

    // The content's units are cells, and its y runs up as the world's does, so the grid's rows go down.
    const GridRect rect = _miniMapSharedSource->DungeonRect();
    // The grid's y grows downward and the content's upward, hence the sign change: a rectangle at
    // X -3, Y -10 has its upper left corner at (-3, 10).
    const auto left = static_cast<float>(rect.X);
    const auto top = static_cast<float>(-rect.Y);
    view.MaskImage->SetTexture(Ref<Texture>(&_miniMapSharedSource->MaskTexture()));
    UIRect& maskRect = *view.MaskRoot;
    maskRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot in the upper left corner, the local position set below places exactly that
    // corner, and the rectangle extends right and down from it.
    maskRect.SetPivot({0, 1});
    maskRect.SetSize({static_cast<float>(rect.Width), static_cast<float>(rect.Height)});
    maskRect.GetSceneObject().SetLocalPosition({left, top, 0});

    // Each root becomes a child of the mask so that the fog covers what it holds. Its position
    // then undoes the mask's own offset: with the mask at (-3, 10) a root sits at (3, -10), which
    // brings it back to the content's origin. Children of a root can therefore be placed by world
    // coordinates. Scale and position are set after the change of parent, because keeping the
    // world placement could leave other values in them.
    for (const Weak<UIRect>& root : {view.RoomsRoot, view.OtherEntitiesRoot, view.PortalEntitiesRoot,
                                     view.EnemyEntitiesRoot, view.DropEntitiesRoot, view.HeroEntitiesRoot}) {
        SceneObject& object = root->GetSceneObject();
        object.SetParent(&maskRect.GetSceneObject(), /*keepWorldPlacement=*/true);
        root->SetAnchors({0, 1}, {0, 1});
        root->SetSize({0, 0});
        object.SetLocalScale({1, 1, 1});
        object.SetLocalPosition({-left, -top, 0});
    }

    for (const Ref<MiniMapRoom>& room : _miniMapSharedSource->Rooms()) {
        const EncounterRoom& model = room->Room();
        const RoomDescription& description = model.Description;
        const auto object = SceneObject::Create(description.Key(), &view.RoomsRoot->GetSceneObject());
        UIRect& rect = UIRect::Of(*object);
        auto& image = object->AddComponent<RawImage>();
        image.SetTexture(Ref<Texture>(&room->RoomTex()));
        image.SetBlocksPointer(false);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0, 1});
        // The picture has one texel per cell, so its native size is also its size in content
        // units. It needs the texture, which is why that is set first.
        image.SetNativeSize();
        // The description's offset is added to the room's cell before y is flipped: X 4 with
        // offset -1 and Y 2 with offset 0 give (3, -2).
        object->SetLocalPosition({static_cast<float>(model.X + description.XOffset),
                                  static_cast<float>(-(model.Y + description.YOffset)), 0});
        _roomImages.push_back(object);
    }

    LoopOn(CustomLoops::PostCameraUpdate, {this, &MiniMapUIBase::OnPostCameraUpdate});
    Play();
}

void MiniMapUIBase::OnPostCameraUpdate() {
    // While the encounter is taken down the panel may outlive the party for the frames of its hiding.
    if (!_party->Alive() || !_party->Current()) return;
    // Until Follow is called the content stays where it is and this loop lifts no fog.
    if (_follow) Center(_party->Position());
    // The icon of an inactive or dead entity is not moved and keeps its last position.
    for (const auto& [entity, icon] : _entities)
        if (entity->Alive() && entity->Active()) icon->UpdatePosition();
}

// Moves the content by the opposite of the point, scaled to the parent's units: at scale 6 the
// point (10, -4) puts the content at (-60, 24), so the point lands on the parent's origin. The
// offset is reckoned with DefaultScale, not with the zoom of the full map.
void MiniMapUIBase::Center(Vector3 position) {
    const float scale = View().DefaultScale;
    View().Content->GetSceneObject().SetLocalPosition({-position.x * scale, -position.y * scale, 0});
    _miniMapSharedSource->DrawMask(position.x, position.y);
}

void MiniMapUIBase::AddEntities(const std::vector<Ref<MiniMapEntityBase>>& entities) {
    for (const Ref<MiniMapEntityBase>& entity : entities) AddEntity(*entity);
}

// An entity has at most one icon, and adding it again changes nothing. The icon is made before the
// entry is stored, so a throw from Factory leaves the table as it was.
void MiniMapUIBase::AddEntity(MiniMapEntityBase& entity) {
    if (_entities.Contains(Ref(&entity))) return;
    _entities.Add(&entity, Factory(entity));
}

// Picks the icon class and its root from the entity's dynamic type, the first match winning. A new
// kind of entity needs a branch here, or adding it throws.
Ref<MiniMapEntityUIBase> MiniMapUIBase::Factory(MiniMapEntityBase& entity) {
    Ref<MiniMapEntityUIBase> icon;
    Weak<UIRect> root;
    MiniMapUIView& view = View();
    if (dynamic_cast<MiniMapDropItemEntity*>(&entity)) {
        icon = New<MiniMapDropItemUIEntity>(entity);
        root = view.DropEntitiesRoot;
    } else if (dynamic_cast<MiniMapEnemyEntity*>(&entity)) {
        icon = New<MiniMapEnemyUIEntity>(entity, *_party);
        root = view.EnemyEntitiesRoot;
    } else if (dynamic_cast<MiniMapHeroEntity*>(&entity)) {
        icon = New<MiniMapHeroUIEntity>(entity);
        root = view.HeroEntitiesRoot;
    } else if (auto* portal = dynamic_cast<MiniMapPortalEntity*>(&entity)) {
        const auto portalIcon = New<MiniMapPortalUIEntity>(*portal);
        // Clicks pass through the private OnPortalClicked to the virtual OnPortalClick, which does
        // nothing in the base class; the full map overrides it.
        portalIcon->PortalClicked.Add(
            Signal<MiniMapPortalUIEntity&>::Handler::Weakly(this, &MiniMapUIBase::OnPortalClicked));
        icon = portalIcon;
        root = view.PortalEntitiesRoot;
    } else if (dynamic_cast<MiniMapTeleport2RoomEntity*>(&entity)) {
        icon = New<MiniMapTeleport2RoomUIEntity>(entity);
        root = view.OtherEntitiesRoot;
    } else if (dynamic_cast<MiniMapExitEntity*>(&entity)) {
        icon = New<MiniMapExitUIEntity>(entity);
        root = view.OtherEntitiesRoot;
    } else if (dynamic_cast<MiniMapDoorEntity*>(&entity)) {
        icon = New<MiniMapDoorUIEntity>(entity);
        root = view.OtherEntitiesRoot;
    } else if (dynamic_cast<MiniMapAuraEntity*>(&entity)) {
        icon = New<MiniMapAuraUIEntity>(entity);
        root = view.OtherEntitiesRoot;
    } else {
        throw InvalidOperationError("MiniMapEntityUIFactory is null");
    }
    // Both fields are set before the manager creates the object, so they are in place for whatever
    // the icon does while it is being set up.
    icon->UIAtlas = _uiAtlas;
    icon->IsFull = dynamic_cast<FullMiniMapUI*>(this) != nullptr;
    GetUIManager().CreateUiObject(icon, root.Get(), this, /*immediately=*/true);
    // Without this a new icon would stay unplaced until the next camera update.
    if (entity.Active()) icon->UpdatePosition();
    return icon;
}

// The fog changes whenever Center draws, but it is written out only on a room change that the
// encounter reports as a new visit, and without waiting.
void MiniMapUIBase::OnSetCurrentRoom(const CoreParams&) {
    if (_encounter->NewRoomVisited()) _miniMapSharedSource->Save(/*async=*/true);
}

void MiniMapUIBase::OnDrop() {
    // The room pictures were created directly as scene objects and not through the manager, so
    // they are destroyed by hand.
    for (const Ref<SceneObject>& image : _roomImages) image->Destroy();
    _roomImages.clear();
    // The icons are this panel's children, which the manager closes with it.
    _entities.Clear();
    UIObject::OnDrop();
}

// The small map does not open the full one itself; it raises a signal and leaves that to whoever
// listens.
void MiniMapUI::OnInitialize() {
    MiniMapUIBase::OnInitialize();
    if (Button* button = View().ShowFullMapButton.Get()) OnClick(button, [this] { ShowFullMiniMap(); });
}

void MiniMapUI::OnDrop() {
    ShowFullMiniMap.Clear();
    MiniMapUIBase::OnDrop();
}

// Without a current map point the view description stays null, and the header is left empty
// outside portal mode.
FullMiniMapUI::FullMiniMapUI(HeroPartyView& party, Encounter& encounter, MiniMapSharedSource& source)
    : MiniMapUIBase(party, encounter, source) {
    if (MapPoint* point = Player::GetCurrentMapPoint(GlobalState::GetPlayer()).Current())
        _mapPointView = &ViewBag::Get<MapPointViewDescription>(point->Description());
}

void FullMiniMapUI::OnInitialize() {
    MiniMapUIBase::OnInitialize();
    MiniMapUIView& view = View();
    // Shown for the first time, the map must not start from nothing.
    _currentScale = view.DefaultScale;
    _otherCanvasGroup = &view.OtherEntitiesRoot->GetSceneObject().GetOrAddComponent<OpacityGroup>();
    _enemiesCanvasGroup = &view.EnemyEntitiesRoot->GetSceneObject().GetOrAddComponent<OpacityGroup>();
    _dropsCanvasGroup = &view.DropEntitiesRoot->GetSceneObject().GetOrAddComponent<OpacityGroup>();
    if (Button* button = view.CloseButton.Get()) OnClick(button, {this, &FullMiniMapUI::OnCloseButtonClick});
    if (Button* button = view.PortalButton.Get()) {
        OnClick(button, {this, &FullMiniMapUI::OnPortalButtonClick});
        // There is no destination until a portal is picked, so the button starts disabled.
        button->SetInteractable(false);
    }
    if (PointerTrigger* scroll = view.ScrollRect.Get())
        Listen(scroll, &PointerTrigger::Dragged, {this, &FullMiniMapUI::OnDrag});
    LoopOn(Loops::Update, {this, &FullMiniMapUI::OnUpdate});
}

// Switches the header, the backgrounds, the button and the icon opacity together. It can be called
// in either direction, since each element is set for both modes.
void FullMiniMapUI::SetPortalMode(bool isPortalMode) {
    _isPortalMode = isPortalMode;
    MiniMapUIView& view = View();
    if (Button* button = view.PortalButton.Get()) button->GetSceneObject().SetActive(isPortalMode);
    if (Engine::Text* header = view.Header.Get()) {
        if (isPortalMode) header->SetKey("MiniMap_Teleport_Header");
        else if (_mapPointView) _mapPointView->Name.ShowIn(*header);
        else header->SetText("");
    }
    if (SceneObject* background = view.Background.Get()) background->SetActive(!isPortalMode);
    if (SceneObject* background = view.BackgroundTeleport.Get()) background->SetActive(isPortalMode);
    const float alpha = isPortalMode ? PortalModeOpacity : 1;
    // Rooms, heroes and portals belong to none of these groups and stay at full opacity, which
    // makes the portals stand out.
    for (const Weak<OpacityGroup>& group : {_otherCanvasGroup, _enemiesCanvasGroup, _dropsCanvasGroup})
        if (group) group->SetAlpha(alpha);
}

// Keeps at most one portal selected: the former one stops its animation before the new one starts.
// Clicking the portal the player is standing at clears the selection and disables the button, as
// there is nowhere to go. Clicking the selected portal again leaves it selected.
void FullMiniMapUI::OnPortalClick(MiniMapPortalUIEntity& portal) {
    if (!_isPortalMode) return;
    if (MiniMapPortalUIEntity* selected = _selectedPortalUI.Get()) selected->AnimatePortal(false);
    Button* button = View().PortalButton.Get();
    if (portal.GetInteractiveObject() == usedPortalInteractiveObject.Get()) {
        if (button) button->SetInteractable(false);
        _selectedPortalUI = nullptr;
        return;
    }
    if (button) button->SetInteractable(true);
    _selectedPortalUI = &portal;
    portal.AnimatePortal(true);
}

// The selection is a weak reference, so the press does nothing if no portal is picked or its icon
// is gone.
void FullMiniMapUI::OnPortalButtonClick() {
    if (MiniMapPortalUIEntity* selected = _selectedPortalUI.Get()) selected->Teleport();
}

// The panel is hidden, not closed; OnHideFinish hands control back and resets the zoom for the
// next showing.
void FullMiniMapUI::OnCloseButtonClick() {
    GetUIManager().HideUiObject(this);
}

void FullMiniMapUI::OnShowStart() {
    MiniMapUIBase::OnShowStart();
    // The flag pairs each deactivation of the common UI with one activation in OnHideFinish, even
    // if a show or hide step should run twice.
    if (!_controlTaken) {
        UIActivityController::ActivateCommonUI(false);
        _controlTaken = true;
    }
    GetUIManager().HideMainScreen();
    // The panel can be shown again, so a selection left from the last showing is cleared along
    // with its animation.
    for (const Ref<MiniMapPortalUIEntity>& portal :
         GetEntitiesUI<MiniMapPortalEntity, MiniMapPortalUIEntity>())
        portal->AnimatePortal(false);
    _selectedPortalUI = nullptr;
    if (Button* button = View().PortalButton.Get()) button->SetInteractable(false);
}

void FullMiniMapUI::OnHideFinish() {
    MiniMapUIBase::OnHideFinish();
    if (_controlTaken) {
        UIActivityController::ActivateCommonUI(true);
        _controlTaken = false;
    }
    GetUIManager().ShowMainScreen();
    if (Button* button = View().PortalButton.Get()) button->SetInteractable(false);
    // OnUpdate does nothing while the panel is hidden, so the content takes on this scale at the
    // first update after it is shown again.
    _currentScale = View().DefaultScale;
}

// A content point p appears in the parent at position + scale * p. To keep that sum, the position
// gives up the change of scale times p: for p.x = 10 and a zoom from 6 to 8 it moves by -20, and 0
// + 60 equals -20 + 80. The difference needs the old _currentScale, so that is replaced last;
// OnUpdate applies the new scale to the object.
void FullMiniMapUI::ZoomAbout(float scale, Vector2 point) {
    UIRect& content = *View().Content;
    content.SetAnchoredPosition(content.AnchoredPosition() - (scale - _currentScale) * point);
    _currentScale = scale;
}

void FullMiniMapUI::OnUpdate() {
    if (!IsShowed()) return;
    MiniMapUIView& view = View();
    UIRect& content = *view.Content;
    if (const float wheel = Input::Wheel().y; wheel != 0) {
        // The point is measured while the content still has its old scale. At a zoom limit the
        // clamped scale equals the current one, so the content does not shift.
        const Vector2 point = content.WorldToLocal(Input::PointerPosition());
        ZoomAbout(Math::Clamp(_currentScale + wheel * view.ZoomSpeed, view.MinScale, view.MaxScale), point);
    }
    // The touch list can include the mouse, which must not count as a finger of a pinch.
    std::vector<const Touch*> fingers;
    for (const Touch& touch : Input::Touches())
        if (!touch.IsMouse()) fingers.push_back(&touch);
    // Only exactly two fingers pinch. Dragging is off meanwhile, so the same movement does not
    // also pan the content; with one finger, or three, it is on again.
    if (fingers.size() == 2) {
        _dragScrolling = false;
        const Touch& a = *fingers[0];
        const Touch& b = *fingers[1];
        const float distance = glm::distance(a.Position, b.Position);
        // A new finger sets the baseline that later frames are compared with. As the scale always
        // comes from this baseline and not from the previous frame, rounding does not build up:
        // 200 apart at scale 6, then 300 apart, gives 9.
        if (a.Phase == TouchPhase::Began || b.Phase == TouchPhase::Began) {
            _initialTouchDistance = distance;
            _initialScale = content.GetSceneObject().LocalScale().x;
        } else if ((a.Phase == TouchPhase::Moved || b.Phase == TouchPhase::Moved) &&
                   _initialTouchDistance > 0) {
            const Vector2 middle = content.WorldToLocal((a.Position + b.Position) * 0.5f);
            const float scale =
                Math::Clamp(_initialScale * distance / _initialTouchDistance, view.MinScale, view.MaxScale);
            ZoomAbout(scale, middle);
        }
    } else {
        _dragScrolling = true;
    }
    content.GetSceneObject().SetLocalScale({_currentScale, _currentScale, 1});
}

void FullMiniMapUI::OnDrag(const PointerEvent& event) {
    if (!_dragScrolling) return;
    UIRect& content = *View().Content;
    const UIRect* parent = content.Parent();
    if (!parent) return;
    // The anchored position is in the parent's units, while the event is in screen units.
    // Converting both ends of the movement and subtracting cancels the parent's offset and leaves
    // its scale: under a parent scaled by 2, a drag of 30 moves the content by 15.
    const Vector2 step =
        parent->WorldToLocal(event.Position) - parent->WorldToLocal(event.Position - event.Delta);
    content.SetAnchoredPosition(content.AnchoredPosition() + step);
}

} // namespace Saltwake::World
