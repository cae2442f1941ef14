/*
 * Declares the overlay that HeroUpgradeUI opens from its upgrade button, with the row widgets it
 * lists and the views they fill. The overlay is built for one hero on the first opening; on later
 * ones the panel shows it again and passes the current hero through UpdateState. HeroUpgraded and
 * ItemClicked carry events back to the panel, which redraws itself or passes them on. Row texts
 * are held as functions, so each read makes the string afresh.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Hero;
} // namespace Saltwake::Models

namespace Saltwake::World {

class ResourcesForUpgradeUI;
class SharedItemUIBase;

struct HeroUpgradeOverlayUIView : Component, IView {
    Weak<SceneObject> ResourcesRoot;
    Weak<UIRect> ParametersContent;
    Weak<Engine::Button> CloseButton;
    Weak<Engine::Button> CancelButton;
    Weak<Engine::Button> ConfirmButton;

    void Describe(Fields& fields) override;
};

struct AdditionalParameterUIView : Component {
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> ParameterText;

    void Describe(Fields& fields) override;
};

struct HeroUpgradeParameterUIView : Component, IView {
    Weak<SceneObject> Icon;
    Weak<Engine::Text> HeaderText;
    Weak<Engine::Text> ParameterText;
    Weak<UIRect> AdditionalParametersContent;
    Weak<AdditionalParameterUIView> AdditionalParameterTemplate;
    Weak<UIRect> RareMarkerContainer;

    void Describe(Fields& fields) override;
};

/// A line of what the next grade brings, with its sub-lines. Its words are made anew in each language.
class HeroUpgradeParameterUI : public UIObject<HeroUpgradeParameterUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Characters/HeroUpgradeParameter"};
    using Words = std::function<std::string()>;

    HeroUpgradeParameterUI(Words header, Words parameter,
                           std::vector<std::pair<Words, std::string>> additionalParams);

    // This and Parameter() call the stored function on each read, so both must hold a target:
    // calling an empty std::function throws std::bad_function_call.
    std::string Header() const { return _header(); }
    std::string Parameter() const { return _parameter(); }
    /// The sub-lines, each a header and its value.
    std::vector<std::pair<std::string, std::string>> AdditionalParams() const {
        std::vector<std::pair<std::string, std::string>> lines;
        for (const auto& [header, value] : _additionalParams) lines.emplace_back(header(), value);
        return lines;
    }

protected:
    // Protected, not private, so that a derived row can call it from its own override.
    void OnInitialize() override;

private:
    Words _header;
    Words _parameter;
    // Only the header of a pair is a function; the value is a finished string, fixed when the row
    // is made.
    std::vector<std::pair<Words, std::string>> _additionalParams;
};

/// The line of the new grade, with its marker.
class HeroUpgradeParameterRarityUI final : public HeroUpgradeParameterUI {
public:
    HeroUpgradeParameterRarityUI(Words header, int grade);

    int Grade() const { return _grade; }

private:
    void OnInitialize() override;

    int _grade;
};

/// The confirmation of a grade upgrade: what the grade brings and what it costs.
class HeroUpgradeOverlayUI final : public UIObject<HeroUpgradeOverlayUIView> {
public:
    explicit HeroUpgradeOverlayUI(Hero& hero);

    Signal<Hero&> HeroUpgraded;
    Signal<SharedItemUIBase&> ItemClicked;

    void UpdateState(Hero& hero);
    const std::vector<Ref<HeroUpgradeParameterUI>>& Parameters() const { return _upgradeParameters; }
    void OnConfirmButtonClick();

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnDrop() override;
    void BuildRows();
    void AddRow(Ref<HeroUpgradeParameterUI> row);

    // Held by the base type, so that a HeroUpgradeParameterRarityUI can sit among the plain rows.
    std::vector<Ref<HeroUpgradeParameterUI>> _upgradeParameters;
    Ref<Hero> _hero;
    Ref<ResourcesForUpgradeUI> _resourcesUI;
};

} // namespace Saltwake::World
