#pragma once

#include "Base/Signal.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

class Text;

/// Shows one of several options, and on a click a list of them all. The list holds one inactive
/// "Option", a button with a text, which it copies for each.
class DropDown final : public UIElement {
public:
    /// The index of the option, whenever it really changes.
    Signal<int> Changed;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first without raising `Changed`.
    void SetOptions(std::vector<std::string> options);
    int SelectedIndex() const { return _selected; }
    /// An index outside the options means their nearest end.
    void Select(int index);
    void SelectSilently(int index);

    bool IsOpen() const;
    void Open();
    void Close();

    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override { return kind <= PointerEventKind::Click; }
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override { SelectSilently(_selected); }
    void OnElementDisabled() override { Close(); }
    void OnDestroy() override { Changed.Clear(); }

private:
    void AddRow(int index);
    void KeepListOnScreen();

    std::vector<std::string> _options;
    int _selected = 0;
    Weak<Text> _label;
    /// Holds the list and, behind it, something that covers the screen and so leads any click here.
    Weak<SceneObject> _popup;
    Weak<UIRect> _list;
    Weak<SceneObject> _option;
    std::vector<Weak<SceneObject>> _rows;
};

} // namespace Saltwake::Engine
