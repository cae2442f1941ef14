#pragma once

#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Sections/SectionName.h"
#include "World/Game.WorldLocation/Library.h"

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
class MapPoint;
}
namespace Saltwake::World {
class HeroPartyView;
class WorldSection;
} // namespace Saltwake::World

namespace Saltwake::WorldLocation {

/// The steps that the location, the town and the world dungeon take alike on their way in and out.
namespace PlaySections {

/// Loads the scene "World" unless it is there, and waits, polling every `pollSeconds`, until its section
/// is ready.
Routine WaitForWorld(float pollSeconds);
WorldSection& FindWorldSection();

/// Loads the section's content scene from `address` and makes the scene `name` that it holds the active one.
Ref<IFuture> LoadContent(std::string_view address, std::string_view name);
/// Lets go of what `LoadContent` loaded, frees the assets that nothing holds any more, and unloads the
/// content scene and the section's own scene.
Ref<IFuture> UnloadContent(std::string_view address, std::string_view name, SectionName section);

/// The camera "Main" from the object "Camera" of the loaded scenes, the section's canvas as the current one,
/// and the section as the transition manager's current one.
void RegisterPresentation(std::string_view canvas, SectionName section);
/// Hides the HUD, closes what lies on the canvas and forgets the camera and the canvas.
void UnregisterPresentation(std::string_view canvas);

/// The scene's name in a level's address "Levels/<name>".
std::string SceneNameOf(std::string_view address);
/// The first object of that name anywhere in the scene, inactive ones too.
SceneObject* FindInScene(std::string_view sceneName, std::string_view objectName);
/// Where the party appears: at the exit point of the encounter that it comes back from, if the scene has
/// that point, and else at "Start".
SceneObject& StartPoint(std::string_view sceneName);

/// True when no hero of the current party is alive any more; then the fall is recorded for the lesson that
/// the party view offers on deck.
bool RecordFall(const HeroPartyView& party);
/// The way out when the whole party has fallen: the model and the party go to the ship.
void WakeOnTheShip();

} // namespace PlaySections

} // namespace Saltwake::WorldLocation
