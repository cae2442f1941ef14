#include "Shell/Game/ViewDescriptions/ViewDescription.h"

#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game {

const std::string& LocalizedText::operator()() const {
    return IsOptional && Id.empty() ? Id : Locale::GetString(Id, IsOptional);
}

} // namespace Saltwake::Game
