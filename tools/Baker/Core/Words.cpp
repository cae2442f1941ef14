/*
 * Cuts text into words and turns words into floats, rejecting any word that is not a number to its
 * last character.
 */
#include "Baker/Core/Words.h"

#include "Baker/Core/BakeError.h"

#include <charconv>

namespace Saltwake::Baker {

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // At the last word, end may be npos; substr then takes the rest and the next search ends
        // the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text, " \t\r\n,")) {
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, numbers.emplace_back());
        // "12px" parses as 12 but stops at the p, so the second test rejects it.
        if (result.ec != std::errc() || result.ptr != end) {
            throw BakeError("\"{}\" is not a number", word);
        }
    }
    return numbers;
}

// Callers may index below count without a check of their own.
std::vector<float> ParseNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != count) {
        throw BakeError("\"{}\" should be {} number(s)", text, count);
    }
    return numbers;
}

} // namespace Saltwake::Baker
