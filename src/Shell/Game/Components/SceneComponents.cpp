#include "Shell/Game/Components/SceneComponents.h"

#include "Base/Lists.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game {
namespace {

void Flatten(SceneObject& object) {
    // Depths only add up, so below the first object a local 0 is a world 0, whatever the scales.
    const SceneObject* parent = object.Parent();
    object.SetLocalPosition({Vector2(object.LocalPosition()), parent ? -parent->Position().z : 0});
    for (SceneObject* child : object.Children()) Flatten(*child);
}

} // namespace

void DelayedDestroyComponent::Describe(Fields& fields) {
    fields.Optional("delay", Delay);
    fields.Optional("pause", _paused);
}

void DelayedDestroyComponent::SetPaused(bool paused) {
    _paused = paused;
    if (!paused) Scheduler::SetAwake(*this, Hook::Update, true);
}

void DelayedDestroyComponent::OnUpdate() {
    if (_paused) {
        // Effects wait so for as long as their shot flies; the update goes by them until they go on.
        Scheduler::SetAwake(*this, Hook::Update, false);
        return;
    }
    Delay -= Time::DeltaTime();
    // A copy taken from its template goes back to be taken again.
    if (Delay <= 0) PutBack(GetSceneObject());
}

void SetLayerComponent::Describe(Fields& fields) {
    fields.Required("layer", _layer);
    fields.Optional("recursively", _recursively);
}

void SetLayerComponent::SetLayer() const {
    GetSceneObject().SetLayer(LayerUtil::GetLayer(_layer));
    if (_recursively) Spread(GetSceneObject());
}

void SetLayerComponent::Spread(const SceneObject& parent) const {
    for (SceneObject* child : parent.Children()) {
        const auto* own = child->GetComponent<SetLayerComponent>();
        if (own) own->SetLayer();
        else child->SetLayer(LayerUtil::GetLayer(_layer));
        if (!own || !own->_recursively) Spread(*child);
    }
}

void SetZToZero::OnStart() {
    Flatten(GetSceneObject());
    DestroyNow();
}

void EnableByPlatformComponent::Describe(Fields& fields) {
    fields.Optional("platforms", _platforms);
}

void EnableByPlatformComponent::OnStart() {
    if (!Contains(_platforms, Device::PlatformName())) GetSceneObject().SetActive(false);
}

void TextLocalizationComponent::Describe(Fields& fields) {
    fields.Required("textKey", _textKey, Meaning::LocaleKey);
}

void TextLocalizationComponent::OnStart() {
    if (GlobalState::CrucialInitialized())
        Deref(GetSceneObject().GetComponent<Text>()).SetText(Locale::GetString(_textKey));
}

} // namespace Saltwake::Game
