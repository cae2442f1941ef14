#pragma once

#include "Base/FunctionRef.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/JsonRawNode/RawNode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Saltwake::Models {
class Encounter;
class Player;
} // namespace Saltwake::Models

/// What every fuzz target stands on: the game as its start-up leaves it, without a window, a sound card or a
/// network, on a folder of its own.
namespace Saltwake::Fuzz {

/// Once, from LLVMFuzzerInitialize: a headless application whose user folder is a fresh temporary folder,
/// the game's loops, the built-in configuration and game data readied as the start-up readies them. Each
/// frame lasts 1/60 s of a virtual clock, so that a run always does the same.
void StartGame();

/// Runs frames until the future has ended. A future that never ends is a hang.
void Await(const Ref<Futures::IFuture>& future, int frames = 600);
/// Ends the frame, which frees what the input left behind.
void EndFrame();

/// Runs the game on one input. A failure of Base/Errors.h is the game refusing the input, as it says it
/// does; any other exception escaping the game is a fault, and ends the run as a crash would.
void Judge(FunctionRef<void()> run);
/// Ends the run as a crash would, with `what` on standard error.
[[noreturn]] void Fault(std::string_view what);

/// Makes the game data GlobalState's, and readies what the start-up readies of it.
void UseGameData(JsonRawNode::RawNode gameData);
/// The same with the shipped game data.
void UseShippedGameData();

/// A new player, whose state is the built-in one, on GlobalState's game data.
Ref<Models::Player> LoadNewPlayer();
/// Takes the player into the tutorial's encounter, as its map point does.
Models::Encounter& EnterTutorial(Models::Player& player);

/// The save of a new player who has entered the tutorial's encounter, which holds far more than a new
/// player's.
std::string SaveInTheTutorial();

/// Plays a loaded player a little, as the game does right after the load: the ship catches up, and each tick
/// runs once. Then the player is saved and loaded again, which must give the same save: otherwise every
/// start would lose a little more of it.
void PlayAndReload(Models::Player& player);

/// The JSON text with one change of the kind that a damaged or edited save shows: a value, picked at random,
/// becomes one of another kind, a number at an edge, another value of the document, or an empty container; or
/// a member is taken out or copied. Nothing when the text is no JSON or comes out longer than `maxSize`.
/// Byte changes alone make little else but broken JSON.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed, std::size_t maxSize);

/// A target's mutator: on an even seed, when the input holds JSON after its first `head` bytes, that JSON
/// gets one change of `MutateJson` and the head stays; otherwise libFuzzer's own byte changes.
std::size_t MutateHalfAsJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                             std::size_t head = 0);

/// A seed that follows the game and its data, where the target has one: `SALTWAKE_FUZZ_WRITE_SEED=<file>
/// fuzz-<name>` writes it there, and ends. Called from LLVMFuzzerInitialize, after StartGame.
void WriteSeedIfAsked(FunctionRef<std::string()> seed);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Saltwake::Fuzz
