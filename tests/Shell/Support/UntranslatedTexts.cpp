/*
 * Gathers the matching texts in the order in which the scene walk gives them.
 */
#include "tests/Shell/Support/UntranslatedTexts.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"

#include <regex>

namespace Saltwake::Game {

std::vector<Engine::Text*> FindUntranslatedTexts(const Engine::SceneObject& root) {
    static const std::regex substitute(R"(Key \S+ undefined)");
    std::vector<Engine::Text*> found;
    for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
        // A search, not a full match: "Buy: Key Shop_Header undefined!" counts too.
        if (std::regex_search(text->GetText(), substitute)) found.push_back(text);
    }
    return found;
}

} // namespace Saltwake::Game
