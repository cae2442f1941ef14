/*
 * Shows the chosen option in a label and, when clicked, opens a popup with one row for each
 * option. The rows are copies of a template, made by Open and destroyed by Close, and each one
 * remembers its index. Select raises Changed only if the selection moves, while SetOptions and
 * SelectSilently never raise it.
 */
#include "Engine/UI/DropDown.h"

#include "Base/Lists.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Saltwake::Engine {

void DropDown::SetOptions(std::vector<std::string> options) {
    // Open rows carry indices into the old options, so they go first.
    Close();
    _options = std::move(options);
    SelectSilently(0);
}

void DropDown::Select(int index) {
    const int before = _selected;
    SelectSilently(index);
    if (_selected != before) Changed(_selected);
}

void DropDown::SelectSilently(int index) {
    // With three options, 7 becomes 2. With none the upper limit is 0 rather than -1, and the
    // label is emptied.
    _selected = Math::Clamp(index, 0, std::max(0, CountOf(_options) - 1));
    _label->SetText(_options.empty() ? "" : _options[_selected]);
}

bool DropDown::IsOpen() const {
    return _popup && _popup->IsActive();
}

void DropDown::Open() {
    if (IsOpen() || _options.empty()) return;
    for (int index = 0; index < CountOf(_options); ++index) AddRow(index);
    _popup->SetActive(true);
    KeepListOnScreen();
}

void DropDown::AddRow(int index) {
    const Ref<SceneObject> row = Instantiate(*_option, _option->Parent());
    row->SetName(_option->Name() + std::to_string(index));
    row->SetActive(true);
    Deref(row->GetComponentInChildren<Text>(true)).SetText(_options[index]);
    Button& button = Deref(row->GetComponent<Button>());
    button.SetSelected(index == _selected);
    button.Clicked.Add([self = Weak(this), index] {
        // Closes first, so that listeners to Changed find the list already shut.
        self->Close();
        self->Select(index);
    });
    _rows.emplace_back(row);
}

void DropDown::KeepListOnScreen() {
    const auto hang = [&](bool isBelow) {
        _list->SetAnchors({0, isBelow ? 0 : 1}, {1, isBelow ? 0 : 1});
        _list->SetPivot({0.5f, isBelow ? 1 : 0});
    };
    // Tries below first; the layout must be refreshed before measuring, as the rows are new. If
    // the bottom edge falls under 0, the list hangs above instead.
    hang(true);
    _list->RefreshLayout();
    if (_list->WorldBounds().min.y < 0) hang(false);
}

void DropDown::Close() {
    if (!IsOpen()) return;
    _popup->SetActive(false);
    for (SceneObject* row : std::exchange(_rows, {})) {
        if (row) row->Destroy();
    }
}

void DropDown::OnPointer(PointerEventKind kind, const PointerEvent&) {
    if (kind != PointerEventKind::Click) return;
    if (IsOpen()) Close();
    else Open();
}

void DropDown::Describe(Fields& fields) {
    fields.Optional("Options", _options);
    fields.Optional("Selected", _selected);
    fields.Required("Label", _label);
    fields.Required("Popup", _popup);
    fields.Required("List", _list);
    fields.Required("Option", _option);
}

} // namespace Saltwake::Engine
