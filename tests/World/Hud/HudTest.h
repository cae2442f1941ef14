#pragma once

#include "Engine/UI/UIRect.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/WorldScreenUI.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {

/// A level with the HUD over it, as the world section makes it, shown whole.
///
///     StartHud();
///     Tap("JumpButton");
///     EXPECT_TRUE(Part<HudNotificationsUI>(WorldScreenTypes::HudNotification).IsShowed());
class HudTest : public WorldTest {
protected:
    HudTest() : WorldTest(DisplayMode::Offscreen) {}
    ~HudTest() override;

    /// Loads a player first unless the test has; `show` false leaves every part hidden, as it starts.
    void StartHud(bool show = true, bool withParty = false);
    WorldScreenUI& Screen() const;

    template <class T>
    T& Part(WorldScreenTypes flag) const {
        return Deref(UIManager::Instance().GetScreenUIObject<T>(flag));
    }

    /// The one active object of that name on the HUD.
    static SceneObject& Node(std::string_view name);
    static Vector2 Middle(std::string_view name) { return UIRect::Of(Node(name)).WorldBounds().Center(); }
    /// A finger down and up again, a frame apart.
    void Tap(Vector2 point);
    void Tap(std::string_view name) { Tap(Middle(name)); }

    /// Whether the part is shown and switched on.
    static bool IsShown(const IUIObject& part);
};

} // namespace Saltwake::World
