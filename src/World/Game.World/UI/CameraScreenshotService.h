#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

#include <string_view>

namespace Saltwake::Engine {
class RenderTexture;
}

namespace Saltwake::World {

/// A blurred still of the game world for windows to show behind them: the "Main" camera drawn once at half
/// the screen's size, then blurred twice into a quarter-size picture. One picture at a time; the screen's
/// size is read at the first take only.
namespace CameraScreenshotService {

/// Draws a new picture into `ResultTexture`. Without a "Main" camera the picture is the last one.
void Take(int blur);
/// Gives back the picture's memory; the next `Take` makes it again.
void Release();
const Ref<RenderTexture>& ResultTexture();
void SetResultTexture(Ref<RenderTexture> texture);

} // namespace CameraScreenshotService

/// On a full-screen raw image of a window: shows the blurred world while the window lives, and may stop the
/// gameplay camera meanwhile.
class CameraScreenshot final : public Component {
public:
    int blur = 40;
    bool disableMainCamera = false;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    bool _stoppedCamera = false;
};

/// The templates of the two shared cells.
namespace SharedUIPrefabs {
inline constexpr std::string_view RectangularCell = "UI/Shared/ItemCell";
inline constexpr std::string_view HeroCell = "UI/Shared/HeroCell";
} // namespace SharedUIPrefabs

} // namespace Saltwake::World
