#pragma once

#include "Base/Numbers.h"
#include "Base/OrderedMap.h"
#include "Base/Signal.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Workshop/WorkshopUtil.h"

#include <string>

namespace Saltwake::World {

/// The amount chooser that the craft and production windows share: a count from 1 to a maximum, shown in
/// `ItemsCount` and `MaxItemsAmount`, with a slider and plus and minus buttons that sweep the slider while
/// they are held. The window wires its view's controls to it and hears each new count through `Changed`;
/// it lives as the window's member and ends with it.
template <class View>
class WorkshopAmountChooser {
public:
    /// Raised with each new count, also one set from outside.
    Signal<int> Changed;

    int Count() const { return _count; }
    int Max() const { return _max; }
    void SetCount(int value) {
        _count = value;
        Changed(value);
    }

    /// A fresh chooser at one unit out of `max`.
    void Reset(View& view, int max) {
        _max = max;
        SetCount(1);
        view.MaxItemsAmount->SetText(std::to_string(max));
        view.ItemsCountSlider->SetValue(0);
        view.MinusButton->SetInteractable(false);
        view.PlusButton->SetInteractable(max > 1);
    }

    /// A click on plus (`step` 1) or minus (-1): the count moves within 1 and the maximum, and the slider and
    /// the buttons with it. Nothing at either end.
    void Step(View& view, int step) {
        if (step > 0 ? _count >= _max : _count <= 1) return;
        SetCount(_count + step);
        view.ItemsCountSlider->SetValue(WorkshopUtil::SliderValueOf(_count, _max));
        UpdateButtons(view);
    }

    /// The slider moved to `value`: the count follows where it stands for another amount.
    void Slide(View& view, float value) {
        const int next = WorkshopUtil::AmountOfSliderValue(value, _max);
        if (next == _count) return;
        SetCount(next);
        view.ItemsCount->SetText(std::to_string(next));
        UpdateButtons(view);
    }

    void HoldMinus(bool pressed) { Hold(_minusPressed, _minusElapsed, pressed); }
    void HoldPlus(bool pressed) { Hold(_plusPressed, _plusElapsed, pressed); }

    /// One frame: a button held for longer than `delay` sweeps the slider end to end in `sweepTime`.
    void Tick(View& view, float delay, float sweepTime) {
        WorkshopUtil::SweepHeld(*view.MinusButton, _minusPressed, _minusElapsed, *view.ItemsCountSlider, -1,
                                delay, sweepTime);
        WorkshopUtil::SweepHeld(*view.PlusButton, _plusPressed, _plusElapsed, *view.ItemsCountSlider, 1,
                                delay, sweepTime);
    }

private:
    void UpdateButtons(View& view) {
        view.PlusButton->SetInteractable(_count < _max);
        view.MinusButton->SetInteractable(_count > 1);
    }

    static void Hold(bool& held, float& elapsed, bool pressed) {
        held = pressed;
        if (!pressed) elapsed = 0;
    }

    int _count = 1;
    int _max = 1;
    bool _minusPressed = false;
    bool _plusPressed = false;
    float _minusElapsed = 0;
    float _plusElapsed = 0;
};

namespace WorkshopUtil {

/// Each material's cell shows what `count` units of the recipe need of it.
template <class Price>
void ShowMaterialAmounts(const OrderedMap<Ref<SharedMatItemUI>, Price>& materials, int count) {
    for (const auto& [cell, price] : materials)
        cell->OverrideAmountTextWithReqAmount(Numbers::WrappingMultiply(count, price.Amount));
}

} // namespace WorkshopUtil

} // namespace Saltwake::World
