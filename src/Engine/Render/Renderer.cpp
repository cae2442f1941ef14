/*
 * Keeps a renderer's entry in the stage's draw list in step with its state, and decides when a
 * material is shared or private. Changes of place or bounds are passed on only while `_listIndex`
 * shows that the list holds it.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {
namespace {

// The top bit outweighs any running number: 5 with it is 2147483653, which sorts after 2147483647,
// the highest without it.
constexpr std::uint32_t LosesTies = 1u << 31;
std::uint32_t renderersSoFar = 0;

} // namespace

Renderer::Renderer() : _tieBreak(renderersSoFar++ % LosesTies) {}

void Renderer::LoseTies() {
    if ((_tieBreak & LosesTies) != 0) return;
    _tieBreak |= LosesTies;
    PlaceChanged();
}

void Renderer::PlaceChanged() const {
    // One that is not in the list takes its place afresh when it joins.
    if (_listIndex >= 0) Graphics::Instance().GetStage().Renderers.Recheck(*this);
}

void Renderer::BoundsChanged() const {
    if (_listIndex >= 0) Graphics::Instance().GetStage().Renderers.ForgetBounds(*this);
}

void Renderer::OnFieldChanged(const void* field) {
    if (field == &_sortingLayer || field == &_sortingOrder) PlaceChanged();
    OnDrawnFieldChanged(field);
}

void Renderer::OnReuse() {
    // A fresh number puts it behind its older equals, while the top bit survives, so one that
    // loses ties still does.
    _tieBreak = renderersSoFar++ % LosesTies | (_tieBreak & LosesTies);
    PlaceChanged();
    _ownsMaterial = false;
}

Ref<Material> Renderer::SharedMaterial() const {
    return _material.Value ? _material.Value : Assets::Load<Material>("Materials/Lit");
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    _material.Value = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    // Cloning starts from the standard material when none is set, so that one is never changed
    // through here.
    if (!_ownsMaterial) _material.Value = SharedMaterial()->Clone();
    _ownsMaterial = true;
    return *_material.Value;
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("Layer", _sortingLayer);
    fields.Optional("Order", _sortingOrder);
    fields.Optional("Material", _material);
    fields.Optional("Mask", _masking);
}

void Renderer::OnEnable() {
    SetListed(true);
}

void Renderer::OnDisable() {
    SetListed(false);
}

void Renderer::SetListed(bool listed) {
    // Adding twice would leave a second entry in the list, and removing twice would index it with
    // -1.
    if (listed == (_listIndex >= 0)) return;
    RenderList& list = Graphics::Instance().GetStage().Renderers;
    if (listed) list.Add(*this);
    else list.Remove(*this);
}

} // namespace Saltwake::Engine
