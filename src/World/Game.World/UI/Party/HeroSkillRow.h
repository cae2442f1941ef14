#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Models {
class Hero;
class ItemSlot;
} // namespace Saltwake::Models

namespace Saltwake::World {

class RareMarkerUIBase;
class SkillUI;

/// The parts of a window that show a hero's skills as a row of four icons with a popup for the tapped one.
/// Each window hands in its own.
struct HeroSkillRowParts {
    /// The four places of the row; each holds the parts of a skill's icon.
    std::vector<Weak<SceneObject>> Places;
    Weak<SceneObject> Popup;
    Weak<Engine::Image> Icon;
    Weak<Engine::Text> Name;
    Weak<Engine::Text> Level;
    Weak<Engine::Text> Type;
    Weak<Engine::Text> Description;
    Weak<SceneObject> MaxLevel;
    Weak<SceneObject> Locked;
    Weak<Engine::Text> LockedText;
    Weak<UIRect> RareMarkerContainer;
    /// Closes the popup when tapped.
    Weak<Engine::Button> ClosingArea;
};

/// A hero's skills as icons, and what the tapped one does and whether its next level waits. It upgrades
/// nothing: that is the hero screen's. Its widgets and the rarity marker are children of its window.
class HeroSkillRow final : public Object {
public:
    static constexpr std::string_view FallbackIcon = "EnduranceSmall";

    HeroSkillRow(IUIObject& owner, HeroSkillRowParts parts);

    /// The first hero makes the widgets; every later one refills them place by place, and closes the popup.
    void Fill(Hero& hero, Ref<SpriteAtlas> atlas);
    void OnSkillSlotClick(SkillUI& widget);
    void UpdateSkillInfo();
    void UpdateUpgradeButtonState();
    void OnTransparentAreaButtonClick();

    const std::vector<Ref<SkillUI>>& Widgets() const { return _heroSkillUis; }
    SkillUI* Selected() const { return _currentSelectedSkillSlot.Get(); }
    RareMarkerUIBase* RareMarker() const { return _rareMarker.Get(); }

private:
    void Deselect();
    void ShowPopup(bool isShown);

    Weak<IUIObject> _owner;
    HeroSkillRowParts _parts;
    Ref<SpriteAtlas> _atlas;
    std::vector<Ref<SkillUI>> _heroSkillUis;
    Ref<SkillUI> _currentSelectedSkillSlot;
    Ref<RareMarkerUIBase> _rareMarker;
};

} // namespace Saltwake::World
