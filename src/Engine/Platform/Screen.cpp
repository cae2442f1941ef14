#include "Engine/Platform/Screen.h"

#include <algorithm>

namespace Saltwake::Engine {

namespace {

int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;

} // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

Vector2 Screen::Size() {
    return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

Bounds Screen::SafeArea() {
    return {{}, Size()};
}

void Screen::SetSize(int width, int height) {
    // A collapsed window reports zero, and everyone divides by these.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

} // namespace Saltwake::Engine
