#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the selectors of a path: a plain key, "*", a set "a,b", a range "3~7", or exceptions "!a,!3~7".
namespace Saltwake::BL::SelectPathUtil {

bool IsAll(std::string_view selector);
bool IsComposite(std::string_view selector);
bool IsRange(std::string_view selector);
bool IsExcept(std::string_view selector);
bool IsSimple(std::string_view selector);

/// The key without its leading "!" marks.
std::string_view Trim(std::string_view key);

/// The steps of `GetAffectedKeys` for one range part: append those of its numbers that are keys, ascending,
/// or take them out of the keys affected so far.
void AddRange(std::string_view range, const std::vector<std::string>& allKeys,
              std::vector<std::string>& affected);
void ExceptRange(std::string_view range, const std::vector<std::string>& allKeys,
                 std::vector<std::string>& affected);

/// The keys that a selector stands for. A set keeps its written order, its repeats and its unknown keys; a
/// range gives those of its numbers that are keys, ascending.
std::vector<std::string> GetAffectedKeys(std::string_view selector, const std::vector<std::string>& allKeys);

} // namespace Saltwake::BL::SelectPathUtil
