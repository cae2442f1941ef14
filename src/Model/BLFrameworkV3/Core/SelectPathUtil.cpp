#include "Model/BLFrameworkV3/Core/SelectPathUtil.h"

#include "Base/Errors.h"
#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Saltwake::BL::SelectPathUtil {

namespace {

using Keys = std::vector<std::string>;

/// Goes through the keys rather than through the numbers, so that a wide range costs no more than a narrow
/// one.
Keys KeysInRange(std::string_view range, const Keys& allKeys) {
    const auto bounds = Strings::Split(range, '~');
    const int lowest = Numbers::ParseInt(Trim(bounds[0]));
    const int highest = Numbers::ParseInt(Trim(bounds[1]));

    std::map<int, std::string> byNumber;
    for (const std::string& key : allKeys) {
        int number = 0;
        std::from_chars(key.data(), key.data() + key.size(), number);
        if (number >= lowest && number <= highest && std::to_string(number) == key)
            byNumber.emplace(number, key);
    }
    Keys keys;
    for (const auto& [number, key] : byNumber) keys.push_back(key);
    return keys;
}

} // namespace

bool IsAll(std::string_view selector) {
    return selector == "*";
}

bool IsComposite(std::string_view selector) {
    return selector.find(',') != std::string_view::npos;
}

bool IsRange(std::string_view selector) {
    return selector.find('~') != std::string_view::npos;
}

bool IsExcept(std::string_view selector) {
    return selector.find('!') != std::string_view::npos;
}

bool IsSimple(std::string_view selector) {
    return !IsAll(selector) && !IsComposite(selector) && !IsRange(selector) && !IsExcept(selector);
}

std::string_view Trim(std::string_view key) {
    return key.substr(std::min(key.find_first_not_of('!'), key.size()));
}

void AddRange(std::string_view range, const Keys& allKeys, Keys& affected) {
    for (std::string& key : KeysInRange(range, allKeys)) affected.push_back(std::move(key));
}

void ExceptRange(std::string_view range, const Keys& allKeys, Keys& affected) {
    for (const std::string& key : KeysInRange(range, allKeys)) RemoveFirst(affected, key);
}

Keys GetAffectedKeys(std::string_view selector, const Keys& allKeys) {
    if (IsAll(selector)) return allKeys;

    const bool except = IsExcept(selector);
    Keys affected = except ? allKeys : Keys();
    for (const std::string& part : Strings::Split(selector, ',')) {
        if (IsExcept(part) != except)
            throw Error("Select::GetSelector isn't allowed to mix up except_selector and set_selector");
        if (IsRange(part)) {
            if (except) ExceptRange(part, allKeys, affected);
            else AddRange(part, allKeys, affected);
        } else if (except) {
            RemoveFirst(affected, Trim(part));
        } else {
            affected.push_back(part);
        }
    }
    return affected;
}

} // namespace Saltwake::BL::SelectPathUtil
