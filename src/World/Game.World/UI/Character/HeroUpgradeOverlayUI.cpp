/*
 * Shows what a hero gains from the next grade, with its price, and carries out the upgrade on
 * confirmation. OnInitialize calls UpdateState, which has BuildRows add the rows, fills the price
 * panel and enables the confirm button if price and requirement are met. Confirming upgrades the
 * hero, emits HeroUpgraded and hides the overlay. OnHideFinish closes the rows and drops the hero,
 * so a later showing needs UpdateState with a hero again.
 */
#include "World/Game.World/UI/Character/HeroUpgradeOverlayUI.h"

#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

#include <algorithm>

namespace Saltwake::World {

void HeroUpgradeOverlayUIView::Describe(Fields& fields) {
    fields.Required("ResourcesRoot", ResourcesRoot);
    fields.Required("ParametersContent", ParametersContent);
    fields.Required("CloseButton", CloseButton);
    fields.Required("CancelButton", CancelButton);
    fields.Required("ConfirmButton", ConfirmButton);
}

void AdditionalParameterUIView::Describe(Fields& fields) {
    fields.Required("HeaderText", HeaderText);
    fields.Required("ParameterText", ParameterText);
}

void HeroUpgradeParameterUIView::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Required("HeaderText", HeaderText);
    fields.Required("ParameterText", ParameterText);
    fields.Required("AdditionalParametersContent", AdditionalParametersContent);
    fields.Required("AdditionalParameterTemplate", AdditionalParameterTemplate);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
}

// ---- rows of the confirmation

HeroUpgradeParameterUI::HeroUpgradeParameterUI(Words header, Words parameter,
                                               std::vector<std::pair<Words, std::string>> additionalParams)
    : _header(std::move(header)), _parameter(std::move(parameter)),
      _additionalParams(std::move(additionalParams)) {}

void HeroUpgradeParameterUI::OnInitialize() {
    UIObject::OnInitialize();
    View().HeaderText->SetComposed(_header);
    View().ParameterText->SetComposed(_parameter);
    SceneObject& source = View().AdditionalParameterTemplate->GetSceneObject();
    // Each extra parameter gets its own copy of the template, switched on explicitly whatever the
    // template's state. The header is a function that composes its text, while the value is fixed
    // text.
    for (const auto& [header, value] : _additionalParams) {
        Ref<SceneObject> copy = Instantiate(source, &View().AdditionalParametersContent->GetSceneObject());
        copy->SetActive(true);
        auto* row = copy->GetComponent<AdditionalParameterUIView>();
        row->HeaderText->SetComposed(header);
        row->ParameterText->SetText(value);
    }
    View().AdditionalParametersContent->GetSceneObject().SetActive(!_additionalParams.empty());
}

// The base row gets an empty parameter text, because the grade is shown as a marker instead.
HeroUpgradeParameterRarityUI::HeroUpgradeParameterRarityUI(Words header, int grade)
    : HeroUpgradeParameterUI(std::move(header), [] { return std::string(); }, {}), _grade(grade) {}

void HeroUpgradeParameterRarityUI::OnInitialize() {
    HeroUpgradeParameterUI::OnInitialize();
    SceneObject& container = View().RareMarkerContainer->GetSceneObject();
    container.DestroyChildren();
    container.SetActive(true);
    GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(_grade), View().RareMarkerContainer, this);
}

// ---- the confirmation

HeroUpgradeOverlayUI::HeroUpgradeOverlayUI(Hero& hero) : _hero(&hero) {}

void HeroUpgradeOverlayUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().CloseButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(View().CancelButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(View().ConfirmButton, {this, &HeroUpgradeOverlayUI::OnConfirmButtonClick});
    // Has to precede UpdateState, which puts the real rows into this same container.
    View().ParametersContent->GetSceneObject().DestroyChildren();
    UpdateState(*_hero);
}

void HeroUpgradeOverlayUI::OnHideFinish() {
    // BuildRows only appends, so rows left open here would stand above the new ones at the next
    // showing.
    for (const Ref<HeroUpgradeParameterUI>& row : _upgradeParameters) GetUIManager().CloseUiObject(row.Get());
    _upgradeParameters.clear();
    _hero = nullptr;
    UIObject::OnHideFinish();
}

void HeroUpgradeOverlayUI::OnDrop() {
    HeroUpgraded.Clear();
    ItemClicked.Clear();
    UIObject::OnDrop();
}

void HeroUpgradeOverlayUI::AddRow(Ref<HeroUpgradeParameterUI> row) {
    _upgradeParameters.push_back(
        GetUIManager().CreateUiObject(std::move(row), View().ParametersContent, this));
}

namespace {

/// The text of a locale key, in the language of the moment.
HeroUpgradeParameterUI::Words Said(std::string_view key) {
    // Captures the view, not a copy of the characters, so the key must outlive the returned
    // function; the string literals passed in this file do.
    return [key] { return Locale::GetString(key); };
}

HeroUpgradeParameterUI::Words Number(int number) {
    return [number] { return std::to_string(number); };
}

} // namespace

// Adds the new grade, the new level cap, a row for each skill gained in an empty slot and, last,
// one row gathering the skills whose maximum level rises.
void HeroUpgradeOverlayUI::BuildRows() {
    Hero& hero = *_hero;
    const int next = hero.Grade() + 1;
    AddRow(New<HeroUpgradeParameterRarityUI>(Said("HeroUpgrade_NewGrade"), next));
    // The cap is shown one higher than it is counted: a cap of 9 reads as 10.
    AddRow(New<HeroUpgradeParameterUI>(Said("HeroUpgrade_NewMaxLevel"), Number(hero.GetLevelCap(next) + 1),
                                       std::vector<std::pair<HeroUpgradeParameterUI::Words, std::string>>{}));

    IContext& context = hero.GetContext();
    std::vector<std::pair<HeroUpgradeParameterUI::Words, std::string>> pairs;
    for (ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        const ItemSlotType type = slot.Description().ItemSlotType;
        if ((type != ItemSlotType::Magic && type != ItemSlotType::Passive) || !slot.Description().HasGrades())
            continue;
        std::optional<int> reachable;
        std::vector<int> numbers;
        for (const auto& [key, grade] : slot.Description().Grades)
            numbers.push_back(Saltwake::Numbers::ParseInt(key));
        // The keys are text, and in text order "10" would come before "2"; the search below relies
        // on rising numbers.
        std::ranges::sort(numbers);
        for (int number : numbers) {
            // The key is rebuilt from the number, so keys have to be plain decimals: "07" would be
            // looked up as "7".
            ItemSlotGradeDescription& entry = slot.Description().Grades[std::to_string(number)];
            // Stops at the first entry that needs a hero grade above the next one, so required
            // grades are expected not to fall as numbers rise. With next = 3 and entries 0, 1, 2
            // needing 1, 3, 5, the loop ends with reachable = 1. An entry with another kind of
            // requirement counts as reachable.
            if (auto* gradeRequirement = dynamic_cast<GradeRequirement*>(entry.Requirement.Get());
                gradeRequirement && gradeRequirement->Grade() > next)
                break;
            reachable = number;
        }
        // Even the lowest entry is out of reach, so this slot adds nothing.
        if (!reachable) continue;
        ItemSlotGradeDescription& entry = slot.Description().Grades[std::to_string(*reachable)];
        const auto skill = PathUtil::GetDescription<EquipItemDescription>(context, entry.Default);
        // A view description lasts as long as the application.
        const auto& skillView = ViewBag::Get<EquipItemViewDescription>(*skill);
        const auto name = [&skillView] { return std::string(skillView.Name()); };
        // An empty slot means a new skill with a row of its own. A filled one is listed only if
        // its grade rises: slot grade 0 with reachable 1 is shown as 2, and a slot already at 1 is
        // left out.
        if (!slot.GetItem()) {
            AddRow(New<HeroUpgradeParameterUI>(
                [&skillView] {
                    return StringUtil::FormatString(Locale::GetString("HeroUpgrade_NewSkill"),
                                                    Strings::ToLower(std::string(skillView.SkillType())));
                },
                name, std::vector<std::pair<HeroUpgradeParameterUI::Words, std::string>>{}));
        } else if (slot.Grade() < *reachable) {
            pairs.emplace_back(name, std::to_string(*reachable + 1));
        }
    }
    if (!pairs.empty())
        AddRow(New<HeroUpgradeParameterUI>(
            Said("HeroUpgrade_NewSkillMaxLevel"), [] { return std::string(); }, std::move(pairs)));
}

// Expects the list of rows to be empty, as it is on creation and after OnHideFinish, since the new
// rows are added to those present.
void HeroUpgradeOverlayUI::UpdateState(Hero& hero) {
    _hero = &hero;
    BuildRows();
    // Entries are keyed by the grade as text: a hero of grade 2 reads entry "3".
    GradesDescription& next = hero.Description().Grades->Item(std::to_string(hero.Grade() + 1));
    if (!_resourcesUI) {
        _resourcesUI = GetUIManager().CreateUiObjectOn(New<ResourcesForUpgradeUI>(next.Price),
                                                       View().ResourcesRoot, this);
        // Subscribed once, on creation, and passed on as the overlay's own signal; later calls
        // only replace the price.
        Listen(_resourcesUI, &ResourcesForUpgradeUI::ItemClicked,
               [this](SharedInventoryItemUIBase& cell) { ItemClicked(cell); });
    } else {
        _resourcesUI->UpdateState(next.Price);
    }
    // Worked out once per UpdateState, so a change in resources while the overlay is open does not
    // show until the next call.
    View().ConfirmButton->SetInteractable(next.Price->Check() && next.Requirement->Check());
}

void HeroUpgradeOverlayUI::OnConfirmButtonClick() {
    // A reference of its own keeps the hero at hand even if a listener causes the overlay to hide,
    // which sets _hero to null.
    Ref<Hero> hero = _hero;
    hero->Upgrade();
    // Emitted after Upgrade, so listeners see the hero in the new state.
    HeroUpgraded(*hero);
    GetUIManager().HideUiObject(this);
}

} // namespace Saltwake::World
