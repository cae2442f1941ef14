#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Chart/ChartMarkers.h"

namespace Saltwake::Engine {
class Button;
class ClipPlayer;
class Image;
class ScrollView;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class HeroHospital;
class QuestBoard;
} // namespace Saltwake::Models
namespace Saltwake::Game {
struct MapPointViewDescription;
struct TriggerViewDescription;
} // namespace Saltwake::Game
namespace Saltwake::World {
class EnemiesUI;
class EnemySlotUI;
class InventoryItemDescriptionsUI;
class SharedItemUIBase;
} // namespace Saltwake::World

namespace Saltwake::WorldShip {

struct InfoPanelTaskBaseUIView : Component, IView {
    Weak<SceneObject> TaskIcon;
    Weak<SceneObject> TaskTrackingIcon;
    Weak<SceneObject> DeliveryIcon;
    Weak<SceneObject> DeliveryTrackingIcon;
    Weak<Engine::Text> Name;

    void Describe(Fields& fields) override;
};

/// A quest that leads to the point, as one row of the point's information. Chosen once; the panel makes
/// its rows anew for every point.
class InfoPanelTaskBaseUI : public UIObject<InfoPanelTaskBaseUIView> {
public:
    /// The row of the quest's kind; "Wrong type of trigger view" for a kind that has none.
    static Ref<InfoPanelTaskBaseUI> Create(Trigger& trigger, const TriggerViewDescription& triggerView);

    InfoPanelTaskBaseUI(Trigger& trigger, const TriggerViewDescription& triggerView)
        : _trigger(&trigger), _triggerView(&triggerView) {}

protected:
    void OnInitialize() override;

    Ref<Trigger> _trigger;
    const TriggerViewDescription* _triggerView;
};

struct InfoPanelOtherTaskUI final : InfoPanelTaskBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/TaskOtherPanel"};
    using InfoPanelTaskBaseUI::InfoPanelTaskBaseUI;
};
struct InfoPanelReputationTaskUI final : InfoPanelTaskBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/TaskReputationPanel"};
    using InfoPanelTaskBaseUI::InfoPanelTaskBaseUI;
};
struct InfoPanelStoryTaskUI final : InfoPanelTaskBaseUI {
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/TaskStoryPanel"};
    using InfoPanelTaskBaseUI::InfoPanelTaskBaseUI;
};

struct MapPointInfoPanelUIView : Component, IView {
    Weak<Engine::Text> MapPointName;
    Weak<Engine::Text> IslandDescription;
    Weak<Image> BackImage;
    Weak<ClipPlayer> MapPointInfoPanelAnimation;
    Weak<ScrollView> Scroll;
    Weak<Button> BackButton;
    Weak<Button> GoToButton;
    /// Says why a gate's course cannot be set: the ship lies at it already.
    Weak<SceneObject> HereNote;
    Weak<SceneObject> ReputationBlock;
    Weak<SceneObject> ReputationProgressBar;
    Weak<Image> ReputationLine;
    Weak<Engine::Text> ReputationLevel;
    Weak<Image> FactionIcon;
    Weak<SceneObject> QuestsBlock;
    Weak<SceneObject> QuestsContainer;
    Weak<SceneObject> DungeonsBlock;
    Weak<SceneObject> DungeonsContainer;
    Weak<SceneObject> EnemiesBlock;
    Weak<SceneObject> EnemiesContainer;
    Weak<SceneObject> ResourcesBlock;
    Weak<SceneObject> ResourcesContainer;
    Weak<SceneObject> TradersBlock;
    Weak<SceneObject> QuestBoard;
    Weak<SceneObject> ZakZak;
    Weak<SceneObject> Forge;
    Weak<SceneObject> MagicShop;
    Weak<SceneObject> Enchantment;
    Weak<SceneObject> HuntShop;
    Weak<SceneObject> JewelryShop;
    Weak<SceneObject> Shipyard;
    Weak<SceneObject> Market;
    Weak<SceneObject> Trainer;
    Weak<SceneObject> QuestBoardTimerPanel;
    Weak<Engine::Text> QuestBoardTimer;
    Weak<SceneObject> ZakZakTimerPanel;
    Weak<Engine::Text> ZakZakTimer;

    void Describe(Fields& fields) override;
};

/// The side panel of the chart about one point: its name and story, its faction, the quests that lead
/// there, the dungeon behind it, what may be met and found there, what it offers, and the way there. It
/// moves nothing: the chart's window answers its events.
class MapPointInfoPanelUI final : public UIObject<MapPointInfoPanelUIView> {
public:
    static constexpr std::string_view MapPointInfoShowAnimation = "RightOverlayDialogAppear";
    static constexpr std::string_view MapPointInfoHideAnimation = "RightOverlayDialogHide";

    /// The hospital's countdown: whole hours from an hour on, else whole minutes, the running unit counted.
    static std::string GetZakZakTimerText(int64_t timeToRefresh);

    MapPointInfoPanelUI(MapPoint& mapPoint, const QuestSet* quests, SpriteAtlas& atlas, bool isWarpMode);

    Signal<> GoToClicked;
    Signal<> BackButtonClicked;
    Signal<> OverlayShown;
    Signal<> OverlayHidden;

    /// The body's rectangle on the screen.
    Bounds InfoPanelRect() const;
    void UpdateState(MapPoint& mapPoint, const QuestSet* quests);
    void ShowAnimationPlay(bool forceShow);
    void HideAnimationPlay(bool hideInternal);
    bool IsPanelShowed() const { return _isPanelShowed; }
    MapPoint& GetMapPoint() const { return *_mapPoint; }
    const std::vector<Ref<InfoPanelTaskBaseUI>>& QuestTasks() const { return _questTasks; }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void UpdateQuests();
    void UpdateDungeons();
    void UpdateEnemies();
    void UpdateItems();
    void UpdateBackImage();
    void UpdatePointsOfInterest();
    void OnFrame();
    void OnBack();
    void OnGoTo();
    void OnEnemy(EnemySlotUI& slot);
    void OnItem(SharedItemUIBase& cell);
    void WatchOverlay(IUIObject* overlay);

    Ref<MapPoint> _mapPoint;
    std::optional<QuestSet> _quests;
    Ref<SpriteAtlas> _atlas;
    bool _isWarpMode;
    std::vector<Ref<InfoPanelTaskBaseUI>> _questTasks;
    bool _hideInternal = false;
    bool _isPanelShowed = false;
    Ref<InventoryItemDescriptionsUI> _itemsUi;
    Ref<EnemiesUI> _enemiesUi;
    Ref<DungeonSlotPanelUI> _dungeonPanelUI;
    Ref<QuestBoard> _questBoard;
    Ref<HeroHospital> _heroHospital;
    const MapPointViewDescription* _mapPointView = nullptr;
};

} // namespace Saltwake::WorldShip
