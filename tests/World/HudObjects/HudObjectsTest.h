#pragma once

#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::Models {
class Hero;
}

namespace Saltwake::World {

class HeroPartyView;

/// A level with the HUD's canvases and services, the UI manager, a running section, and the party, whose
/// hero stands where the test puts it.
///
///     StartHud();
///     MoveHero(Spot("Start"));
///     auto& row = Open<InteractiveObjectsUI>();
class HudObjectsTest : public WorldTest {
protected:
    HudObjectsTest() : WorldTest(DisplayMode::Offscreen) {}
    ~HudObjectsTest() override;

    void StartHud(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");
    void MoveHero(Vector3 position);
    Hero& CurrentHero() const;

    SceneObject& WorldCanvas() const { return *_worldCanvas; }

    /// The first object of that name below `root`, depth first; throws when there is none.
    static SceneObject& Part(const SceneObject& root, std::string_view name);
    template <class T>
    static T& PartOf(const SceneObject& root, std::string_view name) {
        return Deref(Part(root, name).GetComponent<T>());
    }

    /// The whole world screen on "WorldCanvas", shown, with the parts that this fixture's widgets make.
    void OpenWorldScreen();
    /// A part of the open world screen.
    template <class T>
    T& ScreenPart(WorldScreenTypes flag) const {
        return Deref(UIManager::Instance().GetScreenUIObject<T>(flag));
    }
    /// Whether a text of the object or below it reads so.
    static bool Shows(const SceneObject& root, std::string_view text);

    /// A HUD part, made on "WorldCanvas".
    template <class T, class... Args>
    Ref<T> Open(Args&&... args) {
        return UIManager::Instance().CreateUiObject(New<T>(std::forward<Args>(args)...), WorldCanvas());
    }

    /// Looks at the screen in each of the given sizes and in both languages; the pictures go to
    /// "screenshots/Hud/<name>_<width>x<height>_<language>.png", and overflowing texts fail the test.
    void Inspect(std::string_view name, FunctionRef<void()> arrange = [] {});
    /// Every text in the language of that code from now on.
    void UseLanguage(std::string_view code);

private:
    Ref<SceneObject> _worldCanvas;
    Ref<SceneObject> _flyingCanvas;
    Ref<Object> _section;
};

} // namespace Saltwake::World
