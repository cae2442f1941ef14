#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Module.h"
#include "Engine/Text/TextBlock.h"

#include <map>

namespace Saltwake::Engine {

class UIPainter;

/// In pixels from the top-left corner of the screen, y down.
struct GuiRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

struct GuiOptions {
    Color TextColor = Color::White();
    float FontSize = 18;
    /// In a window: 0 takes the height of the text.
    float Height = 0;
    /// In a row: it shares the spare width, rather than take that of its text.
    bool Stretches = true;
};

/// Widgets for the developer tools, declared anew in every `OnGui`. They lie over all canvases and
/// keep the pointer from them. What one pass declares is shown and clicked until the next.
class ImmediateGui final : public ModuleOf<ImmediateGui> {
public:
    ImmediateGui();
    ~ImmediateGui() override;

    /// True in the one pass after it was clicked.
    bool Button(GuiRect rect, std::string_view text, GuiOptions options = {});
    void Window(GuiRect rect, std::string_view title, FunctionRef<void()> body);

    // In the body of a window these follow one another downwards, and rightwards within a row.
    bool Button(std::string_view text, GuiOptions options = {});
    void Label(std::string_view text, GuiOptions options = {});
    void Row(FunctionRef<void()> body);
    /// Takes the rest of the window. The wheel and the bar change `position`, which counts pixels
    /// from the top.
    void ScrollView(Vector2& position, float barWidth, FunctionRef<void()> body);

    // Points of the screen here are pixels with y up, like those of the input.
    bool Covers(Vector2 screenPoint) const;
    /// The middle of the first button on show that has this text.
    std::optional<Vector2> FindButton(std::string_view text) const;
    /// Whether a label or a window's title on show reads so.
    bool ShowsText(std::string_view text) const;

    void Paint(UIPainter& painter);
    void OnGuiBegin() override;
    void OnGuiEnd() override;

private:
    enum class Kind { Label, Button, Panel, Bar, Thumb };

    /// Areas have y down, like `GuiRect`.
    struct Widget {
        Kind Type;
        Bounds Area;
        Bounds Clip;
        TextBlock* Text = nullptr;
        GuiOptions Options;
        /// Counts the buttons of a pass.
        int Serial = -1;
    };
    struct CachedText {
        TextBlock Block;
        bool IsUsed = true;
    };
    /// A button is known from pass to pass by its place in the order and its text.
    using ButtonId = std::pair<int, std::string>;

    Widget Make(Kind kind, Bounds area, std::string_view text, const GuiOptions& options);
    bool WasClicked(const Widget& button);
    void Flow(const Widget& widget);
    void PlaceRow(std::vector<Widget> row);
    void Show(const Widget& widget);
    const Widget* WidgetAt(Vector2 screenPoint) const;
    std::optional<ButtonId> ButtonAtPointer() const;

    std::vector<Widget> _shown;
    std::vector<Widget> _declared;
    std::map<std::tuple<Kind, float, std::string>, CachedText> _texts;
    int _buttonCount = 0;
    std::optional<ButtonId> _pressed;
    std::optional<ButtonId> _clicked;
    /// Where the pointer came down, y down.
    Vector2 _pressPoint;

    /// What is left of the window's body.
    Bounds _room;
    Bounds _clip;
    std::optional<std::vector<Widget>> _row;
};

} // namespace Saltwake::Engine
