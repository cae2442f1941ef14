/*
 * Fills a window with one row per effect: icon, name, description and, for timed effects, a
 * countdown. UpdateEffects throws away the old rows and builds new ones from the entries it is
 * given. The window does not watch the effects itself, so whoever holds it must call UpdateEffects
 * after a change. Each row fills itself once when it is initialized, and only a timed row keeps an
 * update loop.
 */
#include "World/Game.World/UI/Hud/HealthBarEffectsPanelUI.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"

namespace Saltwake::World {

void HealthBarEffectsPanelUIView::Describe(Fields& fields) {
    fields.Required("EffectsContainer", EffectsContainer);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BackgroundButton", BackgroundButton);
}

void HealthBarEffectsPanelUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    // Empties the container of whatever the prefab has in it, so that only rows made by
    // UpdateEffects are listed.
    View().EffectsContainer->GetSceneObject().DestroyChildren();
    OnClick(View().CloseButton.Get(), {this, &HealthBarEffectsPanelUI::CloseSelf});
    OnClick(View().BackgroundButton.Get(), {this, &HealthBarEffectsPanelUI::CloseSelf});
}

void HealthBarEffectsPanelUI::CloseSelf() {
    GetUIManager().CloseWindow(this, /*showPreviousWindow=*/false);
}

void HealthBarEffectsPanelUI::UpdateEffects(const std::vector<HudEffects::Entry>& effects) {
    for (const Ref<IUIObject>& row : _effectUIs) GetUIManager().CloseUiObject(row.Get(), true);
    _effectUIs.clear();
    for (const HudEffects::Entry& entry : effects) {
        // An entry may carry no effect; it gets no row, since a row reads its effect without a
        // check.
        if (entry.Effect)
            _effectUIs.push_back(CreateChild<HealthBarEffectsPanelEffectUI>(View().EffectsContainer.Get(),
                                                                            *entry.Effect, *_atlas));
    }
}

void HealthBarEffectsPanelEffectUIView::Describe(Fields& fields) {
    fields.Required("TimerPanel", TimerPanel);
    fields.Required("EffectName", EffectName);
    fields.Required("EffectDescription", EffectDescription);
    fields.Required("Time", Time);
    fields.Required("Icon", Icon);
}

void HealthBarEffectsPanelEffectUI::OnInitialize() {
    UIObject::OnInitialize();
    const EffectViewDescription& view = HudEffects::ViewOf(*_effect);
    View().Icon->SetSprite(HudEffects::IconOf(*_atlas, view.Icon));
    View().EffectName->SetKey(view.Name.Id);
    // A view description lasts as long as the application.
    View().EffectDescription->SetComposed([&view] { return view.Text(); });
    const bool timed = HudEffects::IsTimed(*_effect);
    View().TimerPanel->SetActive(timed);
    if (timed) {
        // Writes the time at once, so the label does not wait for the first update.
        OnUpdate();
        LoopOn(Loops::Update, {this, &HealthBarEffectsPanelEffectUI::OnUpdate});
        Play();
    }
}

void HealthBarEffectsPanelEffectUI::OnUpdate() {
    // Milliseconds to whole seconds, plus one, so a running effect never reads 0: 4200 gives 5,
    // and 900 gives 1.
    View().Time->SetText(TimeFormatsUtil::DHMS(_effect->GetEffectLifetime() / 1000 + 1, false));
}

} // namespace Saltwake::World
