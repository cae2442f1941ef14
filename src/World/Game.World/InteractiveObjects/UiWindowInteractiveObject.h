#pragma once

#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"

namespace Saltwake::World {

/// A workbench, a hold, a boiler: its button opens a window, or asks the ship for one of its screens.
class UiWindowInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    UiWindowType WindowType() const { return _windowType; }
    const std::string& Param1() const { return _param1; }
    const std::string& NameId() const { return _nameId; }
    const std::string& SpriteName() const { return _spriteName; }
    /// A quest that looking at the window completes, while it is activated.
    const std::string& QuestId() const { return _questId; }

    void Describe(Fields& fields) override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    UiWindowType _windowType = UiWindowType::None;
    std::string _param1;
    std::string _nameId;
    std::string _spriteName;
    std::string _questId;
};

class UiWindowInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/Use"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    /// Heard by the ship, which opens its boiler or its cabin jobs.
    static inline const std::string BoilerWindow = GEvent::GetUniqueCategory();
    static inline const std::string CabinWindow = GEvent::GetUniqueCategory();

    explicit UiWindowInteractiveObjectButtonUI(UiWindowInteractiveObject& interactiveObject);

    ButtonOrder GetOrder() const override;

private:
    void OnInitialize() override;
    void InnerOnClick() override;
    void CompleteQuest();

    Ref<UiWindowInteractiveObject> _interactiveObject;
    UiWindowType _windowType;
    std::string _param1;
    std::string _nameId;
    std::string _spriteName;
};

} // namespace Saltwake::World
