#pragma once

#include "Base/Delegate.h"
#include "Engine/Module.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

class Text;
class TextField;
class Theme;

/// Runs the canvases in every frame: pointer events before the update, layout after the late
/// update, and painting over the cameras' picture.
class UISystem final : public ModuleOf<UISystem> {
public:
    /// Where a point of the screen meets the UI.
    struct Hit {
        /// Null where the pointer goes through to the world.
        SceneObject* Target = nullptr;
        const Canvas* Root = nullptr;
        /// In the world of that canvas.
        Vector2 Point;
        /// False where the target only stops the pointer, as the controls of a window that is closing.
        bool Answers = true;

        explicit operator bool() const { return Target != nullptr; }
    };

    /// A point of the screen at which a player could tap an object, or else why there is none.
    struct TapPoint {
        std::optional<Vector2> Point;
        std::string Problem;
    };

    UISystem();
    ~UISystem() override;

    Hit HitTest(Vector2 screenPoint);
    /// Also true over the immediate GUI.
    bool IsPointerOverUI(Vector2 screenPoint);
    /// Something in front of the rectangle, and not within it, stops a pointer there.
    bool IsCovered(const UIRect& rect, Vector2 screenPoint);
    /// That touch came down on a button or the like.
    bool IsPressing(int64_t pointerId) const { return _router.IsPressing(pointerId); }
    /// Fails for an object that is inactive, faded out, clipped, off the screen or covered.
    TapPoint FindTapPoint(SceneObject& object);
    /// The texts on show that do not fit their rectangles even at their smallest size.
    std::vector<Text*> FindOverflowingTexts();

    /// Turns the locale keys of texts into the player's language. Set it again when that changes.
    void SetTranslator(Delegate<std::string(const std::string&)> translator);
    /// Without a translator, the key itself.
    std::string Translate(const std::string& key) const;
    /// Grows with each `SetTranslator`; never 0.
    int LanguageRevision() const { return _languageRevision; }

    const Theme& GetTheme();
    /// The field that has the keyboard, if one has.
    TextField* Focus() const { return _focus; }

    // For the components of this module.
    void SetFocus(TextField* field);
    void AddRoot(Canvas& canvas);
    void RemoveRoot(Canvas& canvas);
    void DrawInWorld(const Canvas& root, Batcher& batcher);

    void OnBeforeUpdate() override { _router.Update(); }
    void OnLayout() override;

private:
    const std::vector<DrawList::Entry>& ListAll(const UIRect* probe = nullptr);
    void DrawOnScreen(Batcher& batcher);

    std::vector<Canvas*> _roots;
    DrawList _drawList;
    /// The screen's, whose quads the workers copy while the world is drawn, and the world canvases'.
    UIPainter _painter;
    UIPainter _worldPainter;
    PointerRouter _router{*this};
    Weak<TextField> _focus;
    Ref<Theme> _theme;
    Delegate<std::string(const std::string&)> _translator;
    int _languageRevision = 1;
};

} // namespace Saltwake::Engine
