#pragma once

#include "Base/Json.h"
#include "Base/Object.h"

#include <gmock/gmock.h>
#include <ostream>

/// Expects the statement to throw an exception whose message holds the text.
#define EXPECT_FAILS_WITH(statement, text)                                                                   \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(text)))

namespace Saltwake {

inline void PrintTo(const Json& value, std::ostream* stream) {
    *stream << value.ToText();
}

/// Fails the test if more objects of any class are alive at the end of its scope than at the start.
class LeakCheck {
public:
    LeakCheck();
    ~LeakCheck();

private:
    std::map<std::string, int> _before;
};

} // namespace Saltwake
