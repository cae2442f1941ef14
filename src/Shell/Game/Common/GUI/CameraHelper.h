#pragma once

#include "Shell/Game/Library.h"

#include <string>
#include <string_view>

namespace Saltwake::Engine {
class Camera;
}

/// The cameras of the running sections, by name.
namespace Saltwake::Game::CameraHelper {

/// The name under which the start section and each play section register their scene's camera.
inline constexpr std::string_view Main = "Main";

/// Throws for a name that is already there.
void Add(std::string_view id, Camera* camera);
void Remove(std::string_view id);
void ClearAll();
/// Null for an unknown name, as between two sections.
Camera* Find(std::string_view id);

const std::string& CurrentCameraName();
void SetCurrentCameraName(std::string_view id);
Camera* Current();

} // namespace Saltwake::Game::CameraHelper
