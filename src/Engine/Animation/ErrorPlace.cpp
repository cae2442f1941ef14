/*
 * Turns any standard exception from the step into a FormatError, so callers no longer see its
 * original type.
 */
#include "Engine/Animation/ErrorPlace.h"

#include "Base/Errors.h"
#include "Base/Strings.h"

namespace Saltwake::Engine {

void AtKey(std::string_view key, FunctionRef<void()> step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("\"{}\": {}", key, error.what()));
    }
}

} // namespace Saltwake::Engine
