/*
 * Turns a character's effects into the short list of icons that a HUD row can show. Collect
 * gathers entries with distinct icons, and OrderAndCut then sorts them and trims them to the row;
 * a caller that filters does so in between. Both Collect and HasIcon go through ViewOf, whose
 * cache is shared by all callers.
 */
#include "World/Game.World/UI/Hud/HudEffects.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Sprite.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/Views/EffectsViewUtil.h"

#include <algorithm>
#include <map>

namespace Saltwake::World::HudEffects {

namespace {

/// By the description's path, which outlasts a reload of the player as the view bag does.
ApplicationStatic<std::map<std::string, Ref<const EffectViewDescription>, std::less<>>> views;

} // namespace

const EffectViewDescription& ViewOf(const Models::Effect& effect) {
    const std::string& path = effect.Description().GetPath();
    auto found = views->find(path);
    // Only the first effect with a given path asks the view bag; later ones reuse the entry.
    if (found == views->end())
        found = views->emplace(path, &ViewBag::Get<EffectViewDescription>(effect.Description())).first;
    return *found->second;
}

bool HasIcon(const Models::Effect* effect) {
    return effect && !ViewOf(*effect).Icon.empty();
}

bool IsTimed(const Models::Effect& effect) {
    // An effect with a duration of 0 is untimed even if it is not marked permanent.
    return !effect.Description().Permanent && effect.DurationMs() > 0;
}

Ref<Sprite> IconOf(const SpriteAtlas& atlas, std::string_view name) {
    return name.empty() ? nullptr : atlas.Find(name);
}

// Appends to `into` and respects the icons already there, so several characters can share one list
// and the first effect with an icon wins. Entries already in it need a view, so the list must not
// have been cut by OrderAndCut before.
void Collect(ICharacter& character, std::vector<Entry>& into,
             const std::function<bool(Models::Effect&)>& take) {
    for (const Ref<IModel>& child : character.EffectCalculators().GetSortedChildren()) {
        const auto& calculator = CastTo<EffectCalculator>(*child);
        for (const Link<Models::Effect>& link : calculator.Effects()) {
            Models::Effect& effect = *link;
            const EffectViewDescription& view = ViewOf(effect);
            if (view.Icon.empty()) continue;
            const bool taken =
                std::ranges::any_of(into, [&](const Entry& entry) { return entry.View->Icon == view.Icon; });
            // `take` is asked only about icons not yet listed, and an effect it refuses does not
            // block a later one with the same icon.
            if (!taken && take(effect)) into.push_back({&effect, &view});
        }
    }
}

void OrderAndCut(std::vector<Entry>& entries, size_t maxInRow) {
    // The stable sort keeps effects of equal order as they were collected, so icons do not swap
    // places between redraws.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return EffectsViewUtil::GetEffectOrder(*a.Effect) < EffectsViewUtil::GetEffectOrder(*b.Effect);
    });
    // One place goes to the empty entry that stands for the rest: with a limit of 5, five entries
    // stay whole and six become four plus the empty one. `maxInRow` must be at least 1, since the
    // subtraction is unsigned.
    if (entries.size() > maxInRow) {
        entries.resize(maxInRow - 1);
        entries.push_back({});
    }
}

} // namespace Saltwake::World::HudEffects
