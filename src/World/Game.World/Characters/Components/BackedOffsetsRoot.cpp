/*
 * Moves attachments to offsets read from text files, in step with the sprite that the animator
 * shows. Once the character is available, Initialize parses the files into lists keyed by the hash
 * of the state's name. FollowSprite then watches for a new sprite and has ApplyOffsets work out
 * the frame and place the attachments of the current state.
 */
#include "World/Game.World/Characters/Components/BackedOffsetsRoot.h"

#include "Base/Numbers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"

namespace Saltwake::World {

namespace {

// Turns pixels into units: the line "16:-8" becomes (0.5, -0.25, 0). The outer trim keeps a line
// break at the end of the file from adding an empty line. A line without exactly two parts throws,
// so a broken file is noticed when the component is initialized.
std::vector<Vector3> ReadOffsets(const TextAsset& file) {
    constexpr float PixelsPerUnit = 32;
    std::vector<Vector3> positions;
    for (const std::string& line : Strings::Split(Strings::Trim(file.Text()), '\n')) {
        const std::vector<std::string> pixels = Strings::Split(Strings::Trim(line), ':');
        if (pixels.size() != 2) throw FormatError(Strings::Fill("The offset \"{0}\" is not \"x:y\"", line));
        positions.emplace_back(Numbers::ParseFloat(pixels[0]) / PixelsPerUnit,
                               Numbers::ParseFloat(pixels[1]) / PixelsPerUnit, 0);
    }
    return positions;
}

} // namespace

void BackedOffsetsEntry::Describe(Fields& fields) {
    fields.Required("state", State);
    fields.Required("go", Attachment);
    fields.Required("file", File);
}

void BackedOffsetsRoot::Describe(Fields& fields) {
    fields.Optional("entries", _entries);
    fields.Optional("npc", _npc);
}

void BackedOffsetsRoot::OnCreate() {
    _animator = GetSceneObject().GetComponent<Animator>();
    _spriteRenderer = GetSceneObject().GetComponent<SpriteRenderer>();
}

// Fails until a parent's CharacterViewPtr has its pointer filled in. With _npc set it passes at
// once and leaves _characterView empty, which FollowSprite allows for.
bool BackedOffsetsRoot::InitializationCheck() {
    if (_npc) return true;
    if (const auto* pointer = GetSceneObject().GetComponentInParent<CharacterViewPtr>())
        _characterView = pointer->Pointer;
    return _characterView;
}

void BackedOffsetsRoot::Initialize() {
    LoopOn(CustomLoops::RootMotion, {this, &BackedOffsetsRoot::FollowSprite});
    // The sprite shown now counts as handled, so attachments stay at the local origin until it
    // first changes.
    _lastSprite = _spriteRenderer->GetSprite();
    for (const BackedOffsetsEntry& entry : _entries) {
        entry.Attachment->SetLocalPosition({});
        // Several entries may name the same state; their attachments collect in one list and move
        // together.
        _data[Animator::Hash(entry.State)].push_back({entry.Attachment, ReadOffsets(*entry.File)});
    }
}

// A change of sprite is the sign that the animation has moved on, which spares the lookup in
// between. Once the character is dead, the attachments stay where they were last put.
void BackedOffsetsRoot::FollowSprite() {
    if (_characterView && !_characterView->Alive()) return;
    if (_spriteRenderer->GetSprite() == _lastSprite.Get()) return;
    _lastSprite = _spriteRenderer->GetSprite();
    ApplyOffsets();
}

void BackedOffsetsRoot::ApplyOffsets() const {
    const AnimatorStateInfo state = _animator->CurrentState();
    const std::vector<BakedPoint>* points = _data.Find(state.NameHash);
    // A state without entries leaves the attachments at their last offsets.
    if (!points) return;

    // Only the fraction counts, so a repeated clip starts over in its list. At a normalized time
    // of 2.5, with 12 frames a second and a clip of 1 second, the progress is 0.5 and the frame is
    // 6, counted from 0.
    const float progress = state.NormalizedTime - std::trunc(state.NormalizedTime);
    const int frame = Numbers::Truncate(state.FrameRate * state.ClipLength * progress);
    for (const BakedPoint& point : *points) point.Attachment->SetLocalPosition(At(point.Positions, frame));
}

} // namespace Saltwake::World
