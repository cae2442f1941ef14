/*
 * Gives behaviour actions laser lines without tying them to LaserTag: LinkAimingLines puts two
 * makers into the shared FsmWorldLinks, and each wraps a new tag in an IAimingLine. The link has
 * to be made before an action asks for a line through it.
 */
#include "World/Game.World/Aiming/AimingLines.h"

#include "World/Game.World/Aiming/LaserTag.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"

namespace Saltwake::World {
namespace {

/// A behaviour action's hold on a line. The line may go before the action lets go of it.
class LaserTagLine final : public IAimingLine {
public:
    explicit LaserTagLine(Ref<LaserTag> tag) : _tag(std::move(tag)) {}

    void SetTail(float tail) override { _tag->SetTail(tail); }
    void SetLength(float length) override { _tag->SetLength(length); }
    void SetPos(Vector3 from, Vector3 to) override {
        // The wrapper holds a reference to the tag, so Alive can still be asked after the line has
        // gone; from then on moves, alpha changes and bindings are dropped without effect.
        if (_tag->Alive()) _tag->SetPos(from, to);
    }
    float CurrentAlpha() const override { return _tag->CurrentAlpha; }
    void SetAlpha(float alpha) override {
        if (_tag->Alive()) _tag->SetAlpha(alpha);
    }
    void ChangeAlpha(float from, float to, float time) override {
        if (_tag->Alive()) _tag->ChangeAlpha(from, to, time);
    }
    void ChangeAlpha(const Curve& curve, float time) override {
        if (_tag->Alive()) _tag->ChangeAlpha(curve, time);
    }
    void BindToCharacter(ICharacter& character) override {
        if (_tag->Alive()) _tag->BindToCharacter(character);
    }

private:
    Ref<LaserTag> _tag;
};

Ref<IAimingLine> CreateLine(std::string_view address) {
    return New<LaserTagLine>(New<LaserTag>(address));
}

Ref<IAimingLine> CreateTrackingLine(SceneObject& target, SceneObject& source, std::string_view address) {
    return New<LaserTagLine>(New<LaserTag>(target, source, address));
}

} // namespace

void LinkAimingLines() {
    FsmWorldLinks& links = FsmWorldLinks::Instance();
    // Each assignment replaces the maker that was set before.
    links.CreateLine = CreateLine;
    links.CreateTrackingLine = CreateTrackingLine;
}

} // namespace Saltwake::World
