#pragma once

#include "Base/Numbers.h"
#include "Base/OrderedMap.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"

#include <string>

/// The amount chooser that the craft and production windows share: a count from 1 to a maximum, shown in
/// `ItemsCount` and `MaxItemsAmount`, with a slider and plus and minus buttons. Each window keeps its own
/// count and writes it through `set`, its `SetCurrentItemsCount`.
namespace Saltwake::World::WorkshopUtil {

/// The plus and minus buttons for `amount` out of `maxAmount`.
template <class View>
void UpdateAmountButtons(View& view, int amount, int maxAmount) {
    view.PlusButton->SetInteractable(amount < maxAmount);
    view.MinusButton->SetInteractable(amount > 1);
}

/// A fresh chooser at one unit out of `maxAmount`; the window sets the count itself.
template <class View>
void ResetAmountChooser(View& view, int maxAmount) {
    view.MaxItemsAmount->SetText(std::to_string(maxAmount));
    view.ItemsCountSlider->SetValue(0);
    view.MinusButton->SetInteractable(false);
    view.PlusButton->SetInteractable(maxAmount > 1);
}

/// A click on plus (`step` 1) or minus (-1): the count moves within 1 and `maxAmount`, and the slider and the
/// buttons with it. Nothing at either end.
template <class View, class Set>
void StepAmount(View& view, int amount, int maxAmount, int step, Set set) {
    if (step > 0 ? amount >= maxAmount : amount <= 1) return;
    const int next = amount + step;
    set(next);
    view.ItemsCountSlider->SetValue(SliderValueOf(next, maxAmount));
    UpdateAmountButtons(view, next, maxAmount);
}

/// The slider moved to `value`: the count follows where it stands for another amount.
template <class View, class Set>
void SlideAmount(View& view, float value, int amount, int maxAmount, Set set) {
    const int next = AmountOfSliderValue(value, maxAmount);
    if (next == amount) return;
    set(next);
    view.ItemsCount->SetText(std::to_string(next));
    UpdateAmountButtons(view, next, maxAmount);
}

/// Each material's cell shows what `count` units of the recipe need of it.
template <class Price>
void ShowMaterialAmounts(const OrderedMap<Ref<SharedMatItemUI>, Price>& materials, int count) {
    for (const auto& [cell, price] : materials)
        cell->OverrideAmountTextWithReqAmount(Numbers::WrappingMultiply(count, price.Amount));
}

} // namespace Saltwake::World::WorkshopUtil
