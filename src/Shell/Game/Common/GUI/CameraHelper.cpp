/*
 * Keeps cameras by name, and the name of the current one, in a registry that the functions here
 * share. The name is not checked against the map, so it can be set before its camera is added, and
 * Current looks it up afresh on each call.
 */
#include "Shell/Game/Common/GUI/CameraHelper.h"

#include "Base/OrderedMap.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Camera.h"

namespace Saltwake::Game::CameraHelper {
namespace {

struct Registry {
    // Weak, so the registry does not keep a camera alive.
    OrderedMap<std::string, Weak<Camera>> Cameras;
    std::string CurrentName;
};

ApplicationStatic<Registry> registry;

} // namespace

void Add(std::string_view id, Camera* camera) {
    registry->Cameras.Add(id, camera);
}

void Remove(std::string_view id) {
    registry->Cameras.Remove(id);
}

void ClearAll() {
    registry->Cameras.Clear();
}

Camera* Find(std::string_view id) {
    return registry->Cameras.GetOr(id);
}

const std::string& CurrentCameraName() {
    return registry->CurrentName;
}

void SetCurrentCameraName(std::string_view id) {
    registry->CurrentName = id;
}

Camera* Current() {
    return Find(CurrentCameraName());
}

} // namespace Saltwake::Game::CameraHelper
