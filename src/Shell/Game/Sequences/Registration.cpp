/*
 * Registers the components of the comic sequences with the engine's component registry under their
 * class names, so that scenes can refer to them by those strings. A renamed class must keep its
 * string here for existing scene data to find it, and a new sequence component needs a line of its
 * own.
 */
#include "Shell/Game/Sequences/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/Sequences/SequenceCompanions.h"
#include "Shell/Game/Sequences/SequenceImageComponent.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Sequences/SequenceStartComponent.h"

namespace Saltwake::Game {

void RegisterSequenceComponents() {
    RegisterComponent<SequenceAmbientSoundComponent>("SequenceAmbientSoundComponent");
    RegisterComponent<SequenceBackScreenColorComponent>("SequenceBackScreenColorComponent");
    RegisterComponent<SequenceBackScreenComponent>("SequenceBackScreenComponent");
    RegisterComponent<SequenceImageComponent>("SequenceImageComponent");
    RegisterComponent<SequenceMainComponent>("SequenceMainComponent");
    RegisterComponent<SequenceStartComponent>("SequenceStartComponent");
    RegisterComponent<SequencesFingerComponent>("SequencesFingerComponent");
}

} // namespace Saltwake::Game
