#pragma once

#include "Runtime/Futures/SemaphoreFuture.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Image;
class Text;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// How many of a semaphore's futures have started since it was first looked at.
class LoadingProgress {
public:
    LoadingProgress() = default;
    explicit LoadingProgress(Ref<SemaphoreFuture> semaphore);

    /// From 0 to 1. With nothing to do, all is done.
    float Fraction() const;

    /// Fills the bar, and writes the whole percents.
    static void Show(float fraction, Image& bar, Text& percentage);

private:
    Ref<SemaphoreFuture> _loadingFuture;
    int _overallFutures = 0;
};

} // namespace Saltwake::Game
