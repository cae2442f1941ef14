/*
 * Replaces colour references in a drawing's text with hex colours. Define files a colour under its
 * name, Apply scans a text for references, and Resolve looks each one up and steps it towards
 * light or shade. Define passes its value through Apply first, so a colour made from another is
 * fixed at that moment and does not follow a later redefinition.
 */
#include "Baker/Pictures/Palette.h"

#include "Baker/Core/BakeError.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>

#include <algorithm>
#include <charconv>

namespace Saltwake::Baker {

namespace {

constexpr int MaximumSteps = 3;
constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// Dividing by at least 1 keeps black from dividing by zero; black becomes (2, 4, 9). An orange of
// (200, 100, 50) becomes about (154, 64, 35).
glm::vec3 Shade(glm::vec3 colour) {
    // The weaker channels fall further, which keeps a shade rich where plain darkening turns it grey.
    const glm::vec3 purity =
        glm::pow(colour / std::max({colour.r, colour.g, colour.b, 1.0f}), glm::vec3(0.3f));
    return colour * purity * glm::vec3(0.76f, 0.74f, 0.8f) + glm::vec3(2, 4, 9);
}

glm::vec3 Light(glm::vec3 colour) {
    return glm::min(glm::mix(colour * 1.1f, glm::vec3(255, 244, 208), 0.2f), 255.0f);
}

glm::vec3 ParseHex(std::string_view text) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw BakeError("\"{}\" is not a colour of the form #rrggbb", text);
    }
    return {bits >> 16, (bits >> 8) & 0xff, bits & 0xff};
}

} // namespace

void Palette::Define(const std::string& name, std::string_view colour) {
    _colours[name] = ParseHex(Apply(colour));
}

std::string Palette::Apply(std::string_view text) const {
    std::string result;
    for (size_t start = text.find('$'); start != std::string_view::npos; start = text.find('$')) {
        size_t end = std::min(text.find_first_not_of(NameLetters, start + 1), text.size());
        // A sign counts as a step only if a character follows it: "$brass-" at the end of the text
        // keeps its hyphen, while "$brass-x" is taken whole and refused by Resolve.
        if (end + 1 < text.size() && (text[end] == '+' || text[end] == '-')) {
            end += 2;
        }
        const glm::ivec3 colour = glm::round(Resolve(text.substr(start + 1, end - start - 1)));
        result += fmt::format("{}#{:02x}{:02x}{:02x}", text.substr(0, start), colour.r, colour.g, colour.b);
        text.remove_prefix(end);
    }
    return result.append(text);
}

glm::vec3 Palette::Resolve(std::string_view reference) const {
    const size_t sign = reference.find_first_of("+-");
    const auto found = _colours.find(reference.substr(0, sign));
    const int steps = sign == std::string_view::npos ? 0 : reference.back() - '0';
    if (found == _colours.end() || steps < 0 || steps > MaximumSteps) {
        throw BakeError("unknown colour ${}", reference);
    }
    // Steps build on each other in floats; Apply rounds once, after the last.
    glm::vec3 colour = found->second;
    for (int step = 0; step < steps; ++step) {
        colour = reference[sign] == '+' ? Light(colour) : Shade(colour);
    }
    return colour;
}

} // namespace Saltwake::Baker
