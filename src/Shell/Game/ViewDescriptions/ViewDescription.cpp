#include "Shell/Game/ViewDescriptions/ViewDescription.h"

#include "Engine/UI/Text.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game {

const std::string& LocalizedText::operator()() const {
    return IsOptional && Id.empty() ? Id : Locale::GetString(Id, IsOptional);
}

void LocalizedText::ShowIn(Engine::Text& text) const {
    // An optional text may be missing in a language, where it reads as empty rather than as its key.
    if (Id.empty()) text.SetText("");
    else if (IsOptional) text.SetComposed([copy = *this] { return copy(); });
    else text.SetKey(Id);
}

} // namespace Saltwake::Game
