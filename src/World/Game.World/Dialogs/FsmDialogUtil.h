#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Animator;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}

namespace Saltwake::World {

/// Fades the figures of a dialog and their outlines.
namespace FsmDialogUtil {

/// Switches the first outline at or below the root on or off, if there is one.
void EnableGaussian(SceneObject& root, bool enabled);
/// Not yet run: a fade of every material driver at or below the root. Fading out hides the outline at once;
/// fading in shows it when the fade ends, or is cancelled.
Ref<IFuture> CreateAlphaFuture(SceneObject& root, float from, float to, float time);

} // namespace FsmDialogUtil

/// Sets every bool parameter of the animator to false.
void ClearAnimatorBools(Animator& animator);
/// Whether the animator has a bool parameter of that hash.
bool HasAnimatorBool(const Animator& animator, int hash);

} // namespace Saltwake::World
