/*
 * Instantiates a template of line renderers, lays their points along a segment and fades their
 * materials. The constructors go through SetUp, which records the template's point spacing before
 * SetPos first overwrites the points. From then on OnUpdate lays the line again if it follows two
 * objects, advances a running fade and may drop the tag. Dropping it destroys the instance, so
 * Instance() must not be used afterwards.
 */
#include "World/Game.World/Aiming/LaserTag.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

namespace Saltwake::World {
namespace {

constexpr float SamePoint = 0.00001f;
/// A fade shorter than this ends at once.
constexpr float InstantFade = 0.01f;

} // namespace

LaserTag::LaserTag(std::string_view asset) {
    SetUp(asset);
}

LaserTag::LaserTag(SceneObject& target, SceneObject& self, std::string_view asset)
    : _tr1(&self), _tr2(&target), _trMode(true) {
    SetUp(asset);
    SetPos(self.Position(), target.Position());
}

LaserTag::LaserTag(Vector3 pos1, Vector3 pos2, std::string_view asset) {
    SetUp(asset);
    SetPos(pos1, pos2);
}

// The spacing has to be read here, while the points are still the template's own. Points at 0, 1
// and 4 along a line give the shares 0, 0.25 and 1. If the first and last points coincide, the
// shares are 0, which also avoids a division by zero.
void LaserTag::SetUp(std::string_view asset) {
    _go = AssetManager::GetAsset<Template>(asset)->Instantiate();
    DroppableObjectExtensions::AttachDroppable(*_go, this);
    for (LineRenderer* line : _go->GetComponentsInChildren<LineRenderer>()) {
        if (auto* material = line->GetSceneObject().GetComponent<MaterialInstanceComponent>())
            _materials.emplace_back(material);
        const std::vector<Vector2>& points = line->Points();
        const float total = points.empty() ? 0 : glm::distance(points.front(), points.back());
        Line& entry = _proportions.emplace_back(Line{line, {}});
        for (const Vector2& point : points)
            entry.proportions.push_back(total > 0 ? glm::distance(points.front(), point) / total : 0);
        // SetPos writes world positions into the points.
        line->SetInWorldSpace(true);
    }
    _eta = -1;
    // Works on the materials gathered in the loop above, so it has to come after it.
    SetAlpha(0);
    LoopOn(Loops::Update, {this, &LaserTag::OnUpdate});
    Play();
}

// Works in the plane and ignores z. From (0, 0) to (4, 0) with length 10 and tail 2, the end moves
// to (10, 0), the total is 12, and a point with the share 0.5 lands at (6, 0). If both positions
// coincide, the direction is zero and the points collapse onto the start. Length and tail are read
// only here, so a change to them shows at the next call.
void LaserTag::SetPos(Vector3 pos1, Vector3 pos2) {
    const Vector2 from(pos1);
    const Vector2 delta = Vector2(pos2) - from;
    const Vector2 direction = glm::length(delta) <= SamePoint ? Vector2(0, 0) : glm::normalize(delta);
    const Vector2 end = _length > 0 ? from + direction * _length : Vector2(pos2);
    const float total = glm::length((end - from) + direction * _tail);
    for (Line& line : _proportions) {
        if (!line.renderer) continue;
        std::vector<Vector2>& points = line.renderer->Points();
        for (size_t i = 0; i < points.size() && i < line.proportions.size(); ++i)
            points[i] = from + direction * (total * line.proportions[i]);
    }
}

void LaserTag::SetAlpha(float alpha) {
    CurrentAlpha = alpha;
    for (const Weak<MaterialInstanceComponent>& material : _materials) {
        if (!material) continue;
        Color color = material->GetColor();
        color.a = alpha;
        material->SetColor(color);
    }
}

void LaserTag::ChangeAlpha(float from, float to, float time) {
    _from = from;
    _to = to;
    _time = time;
    // An instant fade is started too, so that OnUpdate still brings it to its end and drops the
    // tag there if AutoDestroyAtMax is set.
    _eta = 0;
    if (time < InstantFade) SetAlpha(to);
}

void LaserTag::ChangeAlpha(Curve curve, float time) {
    _curve = std::move(curve);
    _time = time;
    _eta = 0;
}

void LaserTag::BindToCharacter(ICharacter& character) {
    BLFrameworkExtensions::Bind(
        character.Attach(character.CommonCategories().Died, this, &LaserTag::OnCharacterDied), this);
}

void LaserTag::OnCharacterDied(const CoreParams&) {
    Drop();
}

void LaserTag::OnUpdate() {
    if (_trMode) {
        if (!_tr1 || !_tr2) {
            Drop();
            return;
        }
        SetPos(_tr1->Position(), _tr2->Position());
    }
    if (_eta < 0) return;
    _eta += LTime::DeltaTime();
    // A fade of 0.3 seconds from 0 to 1 has t = 0.5 after 0.15 seconds, and so the alpha 0.5. A
    // time of 0 counts as finished.
    const float t = _time > 0 ? Math::Clamp01(_eta / _time) : 1;
    SetAlpha(_curve ? _curve->Evaluate(t) : _from + t * (_to - _from));
    if (t < 1) return;
    _eta = -1;
    if (AutoDestroyAtMax) Drop();
}

void LaserTag::OnDrop() {
    ControlLoopBehaviour::OnDrop();
    // The reference is emptied before the object is destroyed, so a drop that comes back during
    // the destruction finds nothing left to destroy.
    if (_go) std::exchange(_go, nullptr)->Destroy();
}

} // namespace Saltwake::World
