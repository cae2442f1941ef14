#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <string>

namespace Saltwake::Baker {

/// Named colours for drawings. "$brass" is the colour itself; "$brass-1" to "$brass-3" are its
/// shades, which grow cooler, and "$brass+1" to "$brass+3" its lights, which grow warmer.
class Palette {
public:
    /// `colour` is "#rrggbb" or a reference to a colour that is already defined.
    void Define(const std::string& name, std::string_view colour);

    /// `text` with each reference replaced by "#rrggbb".
    std::string Apply(std::string_view text) const;

private:
    glm::vec3 Resolve(std::string_view reference) const;

    std::map<std::string, glm::vec3, std::less<>> _colours;
};

} // namespace Saltwake::Baker
