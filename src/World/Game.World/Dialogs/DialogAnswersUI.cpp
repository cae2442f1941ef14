/*
 * Shows the filled rows of a line's answers and turns a press into a number from 1 to 4. `Create`
 * finds the elements and attaches the listeners, and `OnUnInitialize` takes the same listeners off
 * again.
 */
#include "World/Game.World/Dialogs/DialogAnswersUI.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"

namespace Saltwake::World {

DialogAnswersUI::DialogAnswersUI(std::string s1, std::string s2, std::string s3, std::string s4,
                                 AnySceneObject parent)
    : GUIBehaviour(std::string(PrefabPath), parent),
      _answers{std::move(s1), std::move(s2), std::move(s3), std::move(s4)} {}

// Adding and removing both build their delegate here, so the two match for each row. Numbers other
// than 1 to 3 give the fourth button.
Delegate<void()> DialogAnswersUI::PressOf(int number) {
    switch (number) {
    case 1: return {this, &DialogAnswersUI::Button1};
    case 2: return {this, &DialogAnswersUI::Button2};
    case 3: return {this, &DialogAnswersUI::Button3};
    default: return {this, &DialogAnswersUI::Button4};
    }
}

void DialogAnswersUI::Create() {
    GUIBehaviour::Create();
    CreateElementsMap();
    for (int index = 0; index < Count; ++index) {
        _rows[index] = &GetRectTransform(fmt::format("_Answer{}", index + 1));
        _texts[index] = GetElementComponent<Text>(fmt::format("_Text{}", index + 1));
        _buttons[index] = GetElementComponent<Button>(fmt::format("_Button{}", index + 1));
        _rows[index]->GetSceneObject().SetActive(false);
    }
    // Rows keep their own numbers when others are left out: with only answers 1 and 3 filled, the
    // lower row still reports 3.
    for (int index = 0; index < Count; ++index) {
        if (_answers[index].empty()) continue;
        _rows[index]->GetSceneObject().SetActive(true);
        if (_keys[index].empty()) _texts[index]->SetText(_answers[index]);
        else _texts[index]->SetKey(_keys[index]);
        _buttons[index]->Clicked.Add(PressOf(index + 1));
    }
}

bool DialogAnswersUI::IsShown(int number) const {
    // A number outside 1 to 4 makes `at` throw. Before `Create` the row is null and counts as not
    // shown.
    const Weak<UIRect>& row = _rows.at(number - 1);
    return row && row->GetSceneObject().IsActiveInHierarchy();
}

void DialogAnswersUI::OnUnInitialize() {
    // Every press listener goes, so that a late press of a dropped row changes nothing.
    for (int index = 0; index < Count; ++index) {
        if (_buttons[index]) _buttons[index]->Clicked.Remove(PressOf(index + 1));
    }
    GUIBehaviour::OnUnInitialize();
}

} // namespace Saltwake::World
