#include "Base/Json.h"
#include "Engine/Render/LifeTables.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <limits>

namespace Saltwake::Engine {
namespace {

/// Times before, on, between and after the keys of all the cases below, and a fraction of nothing.
std::vector<float> Times() {
    std::vector<float> times{-1,
                             -0.0f,
                             0,
                             1,
                             1.5f,
                             0.3f,
                             0.45f,
                             0.7f,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (int step = 0; step <= 400; ++step) times.push_back(static_cast<float>(step) / 397);
    return times;
}

TEST(LifeTables, GiveWhatTheGradientGivesToTheBit) {
    const char* const gradients[] = {
        R"("#ff8000")", R"(["#ffe3a0", "#5fe0d080", "#5fe0d000"])",
        R"([[0.3, "#fff"], [0.3, "#f00"], [0.7, "#00f8"]])", R"([[0.45, "#ff000080"], [0.1, "#0f0"]])",
        // More stops than the table holds.
        R"(["#000", "#111", "#222", "#333", "#444", "#555", "#666", "#777", "#888", "#999"])", R"([])"};
    for (const char* text : gradients) {
        const ColorGradient gradient = ColorGradient::FromJson(Json::Parse(text));
        const GradientTable table(gradient);
        for (const float time : Times()) {
            using Bits = std::array<std::uint32_t, 4>;
            EXPECT_EQ(std::bit_cast<Bits>(table.At(time)), std::bit_cast<Bits>(gradient.Evaluate(time)))
                << text << " at " << time;
        }
    }
}

TEST(LifeTables, GiveWhatTheCurveGivesToTheBit) {
    const char* const curves[] = {
        "0.6", "[0.6, 2.2]", "[0, 1, 0]", "[0.2, 1, 0.1]", "[[0, 1], [0.3, 0.2], [1, 4]]",
        // Tangents, and weights on either side of a key.
        "[[0, 0, 0, 2], [0.45, 1, 3, 0], [0.7, 0.5, -1, 3, 0.6, 0.1, 2], [1, 2, 0, 0, 0.9, 0, 1]]",
        "[[0, 0, 0, 0, 0, 0.8, 3], [1, 1, 0, 0, 0.2, 0, 0]]",
        // More keys than the table holds.
        "[0, 1, 0, 1, 0, 1, 0, 1, 0, 1]", "[]"};
    std::vector<std::pair<std::string, Curve>> cases;
    for (const char* text : curves) cases.emplace_back(text, Curve::FromJson(Json::Parse(text)));
    // A key that holds its value up to the next one.
    const float holds = std::numeric_limits<float>::infinity();
    cases.emplace_back("held", Curve({{0, 1, 0, holds}, {0.45f, 2, 0, 0}, {1, 0, holds, 0}}));
    for (const auto& [name, curve] : cases) {
        const CurveTable table(curve);
        for (const float time : Times()) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(table.At(time)),
                      std::bit_cast<std::uint32_t>(curve.Evaluate(time)))
                << name << " at " << time;
        }
    }
}

} // namespace
} // namespace Saltwake::Engine
