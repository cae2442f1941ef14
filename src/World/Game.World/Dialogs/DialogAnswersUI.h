#pragma once

#include "Shell/Game/Common/GUI/GUIBehaviour.h"
#include "World/Game.World/Library.h"

#include <array>

namespace Saltwake::Engine {
class Button;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::World {

/// Up to four answers under a dialog's line. A press only notes which answer it was, and a later press
/// replaces it: the line's action reads the choice when its bubble has gone. One is made for each line with
/// answers and dropped when the line ends.
class DialogAnswersUI final : public GUIBehaviour {
public:
    static constexpr std::string_view PrefabPath = "UI/DialogAnswers";
    static constexpr int Count = 4;

    /// An empty text leaves its row out.
    DialogAnswersUI(std::string s1, std::string s2, std::string s3, std::string s4, AnySceneObject parent);

    /// Before `Create`: the locale keys of the answers, by which their rows follow a change of language. An
    /// empty key keeps the row's text as given.
    void SetKeys(std::array<std::string, Count> keys) { _keys = std::move(keys); }
    void Create() override;

    /// 0 until a button is pressed, then the number of the last one pressed, from 1.
    int ButtonChoice() const { return _buttonChoice; }
    void SetButtonChoice(int choice) { _buttonChoice = choice; }

    /// The button of the row, from 1.
    Button& AnswerButton(int number) const { return *_buttons.at(number - 1); }
    bool IsShown(int number) const;

private:
    void Button1() { _buttonChoice = 1; }
    void Button2() { _buttonChoice = 2; }
    void Button3() { _buttonChoice = 3; }
    void Button4() { _buttonChoice = 4; }
    Delegate<void()> PressOf(int number);

    void OnUnInitialize() override;

    std::array<Weak<UIRect>, Count> _rows;
    std::array<Weak<Button>, Count> _buttons;
    std::array<Weak<Text>, Count> _texts;
    std::array<std::string, Count> _answers;
    std::array<std::string, Count> _keys;
    int _buttonChoice = 0;
};

} // namespace Saltwake::World
