#pragma once

#include "Base/Math.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Utils/DirectionUtil.h"

#include <optional>
#include <vector>

namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Models {
class Trigger;
struct HeroPartyHandlerArgs;
struct InventoryHandlerArgs;
struct TriggerHandlerArgs;
} // namespace Saltwake::Models
namespace Saltwake::BL {
struct CoreParams;
}

/// The tutorial's steps: each waits for one thing and then completes a quest, or sets the world up once when
/// it starts, or ends a part of the tutorial. The quests hold the tutorial's progress.
namespace Saltwake::World {

class WorldLevelData;

/// Ends the subscription, if there is one.
void DetachBinder(std::optional<EventBinder>& binder);

/// Waits for the running sections; the base of most steps.
class TutorialStepBase : public WaitForInitializationComponent {
protected:
    bool InitializationCheck() override;
};

/// A step that completes the quest "questKey" when a model event comes, heard through `_binder` until the
/// step ends or is destroyed.
class TutorialQuestStepBase : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnComponentDestroy() override { DetachBinder(_binder); }
    /// Stops hearing and completes the quest.
    void CompleteStep();

    std::string _questKey;
    std::optional<EventBinder> _binder;
};

/// Completes its quest on the first activation of any quest after it started.
class TutorialCompleteQuestWhenAnotherActivatedComponent final : public TutorialQuestStepBase {
protected:
    void Initialize() override;

private:
    void OnActivated();
};

/// Completes its quest when the samurai stands in a party.
class TutorialSetSamuraiInPartyComponent final : public TutorialQuestStepBase {
public:
    static constexpr std::string_view Samurai = "samurai";

protected:
    void Initialize() override;

private:
    void OnSet(const CoreParams& params);
};

/// Completes its quest when the boiler button is pressed with fuel in the boiler.
class TutorialWaitBoilerButtonComponent final : public Component {
public:
    static constexpr std::string_view BoilerButtonClicked = "BoilerButtonClicked";
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnClicked();

    std::string _quest;
    Ref<Trigger> _trigger;
};

/// Completes its quest one Update pass after a cabin job has started.
class TutorialWaitJobIsStartedComponent final : public TutorialQuestStepBase {
protected:
    void Initialize() override;

private:
    void OnStartJob();
};

/// Takes a tutorial UI element away whenever the item of that key comes into the inventory.
class TutorialPutItemCheckComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void OnComponentDestroy() override { DetachBinder(_binder); }

private:
    void OnPutItem(const InventoryHandlerArgs& args);

    std::string _itemKey;
    std::string _uiElementName;
    std::optional<EventBinder> _binder;
};

/// Enters a map point a while after it started, once.
class TutorialEnterMapPointComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void Initialize() override {}

private:
    float _wait = 2;
    std::string _mapPoint;
    bool _lock = false;
};

/// Fills the mana of every hero of the party.
class TutorialGiveMaxManaComponent final : public TutorialStepBase {
protected:
    void Initialize() override;
};

/// Heals the whole party, as the hospital would: free, or at its price once its time has come.
class TutorialHealPartyComponent final : public TutorialStepBase {
protected:
    void Initialize() override;
};

/// Puts the party at a point, turned one way and with one hero chosen, when the curtain allows.
class TutorialTeleportCharactersToPointComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    void OnCurtained();
    void Teleport();

    Ref<WorldLevelData> _worldLevelData;
    Weak<SceneObject> _point;
    HorizontalDirection _direction = HorizontalDirection::None;
    bool _waitSplashScreenCurtained = false;
    int _selectSlot = -1;
    bool _subscribed = false;
};

/// Sets the weather, and the day time of the next day-night cycle.
class TutorialSetWeatherComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    int _weatherTileIndex = 0;
    bool _instant = true;
    int _time = -1;
};

/// Starts the day-night cycle beside it at a time of day.
class TutorialTimeComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    float _startTime = 0;
};

/// Shows its container exactly while the ship is not under way.
class TutorialEnableOnShipStopComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFixedStep() override;

private:
    Weak<SceneObject> _container;
};

/// Shows or hides its targets once the hero comes within its distance, measured in the plane.
class TutorialOnZoneEnterComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void Initialize() override;

private:
    float _distance = 0;
    Ref<WorldLevelData> _worldLevelData;
    bool _inZone = false;
    std::vector<Weak<SceneObject>> _targets;
    bool _showHide = false;
};

/// Writes a save-data entry when it starts.
class TutorialSaveDataComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::string _sectionKey;
    std::string _primaryKey;
    std::string _key;
    std::string _value;
};

/// Sets the chart's tutorial restriction when it starts.
class TutorialSetTutorialStateComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    bool _checkTownPositionClick = false;
    std::string _checkTownPositionClickQuest;
    Vector2Int _checkTownPositionClickPosition{};
};

/// Tracks a quest on the HUD.
class TutorialUICommonComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    std::string _trackingQuestId;
};

/// A tutorial UI element and whether it is shown.
struct UIElementState {
    std::string UiElementName;
    bool SaveInData = false;

    void Describe(Fields& fields);
};

/// Shows and hides tutorial UI elements, remembering them in the save data.
class TutorialSetUIElementsStateComponent final : public TutorialStepBase {
public:
    static constexpr std::string_view Tutorial = "Tutorial";
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    std::vector<UIElementState> _uiElementStates;
};

/// Ends a part of the tutorial once its quest is completed: a comic, then a map point and its section.
class TutorialFinishComponent final : public TutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void OnComponentDestroy() override;

private:
    void OnCompleted();
    void RunEnding();
    Routine Ending();

    std::string _quest;
    std::string _comix;
    std::string _mapPoint;
    float _comixWait = 0;
    Ref<IFuture> _future;
    Ref<Trigger> _trigger;
    std::optional<EventBinder> _binder;
};

/// Enters the map point of that key and switches to its section.
void EnterTutorialMapPoint(std::string_view mapPointKey);

} // namespace Saltwake::World
