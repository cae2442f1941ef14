/*
 * Measures loading by how far a semaphore's count of futures has fallen, and writes the result to
 * a bar and a label.
 */
#include "Shell/Game/Screens/LoadingProgress.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Saltwake::Game {

LoadingProgress::LoadingProgress(Ref<SemaphoreFuture> semaphore)
    : _loadingFuture(std::move(semaphore)), _overallFutures(_loadingFuture->FuturesCount()) {}

float LoadingProgress::Fraction() const {
    // Also covers a default-constructed object, which has no semaphore to ask.
    if (_overallFutures == 0) return 1;
    const int started = _overallFutures - _loadingFuture->FuturesCount();
    return static_cast<float>(started) / static_cast<float>(_overallFutures);
}

void LoadingProgress::Show(float fraction, Image& bar, Text& percentage) {
    bar.SetFillAmount(fraction);
    percentage.SetText(Strings::Fill("{0}%", Numbers::Truncate(fraction * 100)));
}

} // namespace Saltwake::Game
