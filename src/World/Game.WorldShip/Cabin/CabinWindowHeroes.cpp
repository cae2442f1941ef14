/*
 * Lets the player fill the hero places of a cabin job from a list of heroes. Clicking a place
 * makes it the selected one, fills the hero list if it is empty and picks an entry; SelectHeroSlot
 * then displays that hero in the place and refreshes buttons, markers, chance and rewards. Two
 * selections are shared by these methods, the current place and the current list entry, and most
 * steps need both. A hero who is on a job or assigned to another place can be looked at but is
 * blocked from assignment.
 */
#include "World/Game.WorldShip/Cabin/CabinWindowUI.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Jobs/JobUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "World/Game.World/Views/HeroesViewUtil.h"
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"

#include <algorithm>

namespace Saltwake::WorldShip {

namespace {

// Compares by address, so only the very same object counts as held.
template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T& item) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

} // namespace

// ---- Choosing the heroes
// -------------------------------------------------------------------------------------

bool CabinWindowUI::IsOnJob(const Hero& hero) const {
    // Reads the list that UpdateHeroes rebuilds, not the jobs themselves, so it is only as fresh
    // as that list.
    return Holds(_heroesOnJob, hero);
}

bool CabinWindowUI::IsInOtherSlot(const Hero& hero) const {
    return std::any_of(_addWorkerUIs.begin(), _addWorkerUIs.end(), [&](const Ref<AddWorkerUI>& worker) {
        // Only assigned heroes count, and the selected place is left out, so a hero does not block
        // himself in his own place.
        return worker != _currentSelectedAddWorkerSlot && worker->FixedHero() == &hero;
    });
}

bool CabinWindowUI::IsBlocked() const {
    if (!_currentSelectedHeroSlot) return false;
    const Hero& hero = _currentSelectedHeroSlot->GetHero();
    return IsOnJob(hero) || IsInOtherSlot(hero);
}

// Null if the hero has no entry, for instance because he was not ready when the list was built.
HeroSlotUI* CabinWindowUI::EntryOf(const Hero& hero) const {
    for (const Ref<HeroSlotUI>& slot : _heroSlots)
        if (&slot->GetHero() == &hero) return slot.Get();
    return nullptr;
}

AddWorkerUI* CabinWindowUI::FirstEmptySlot() const {
    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs)
        if (!worker->GetHeroSlotUI()) return worker.Get();
    return nullptr;
}

void CabinWindowUI::OnAddWorkerClick(AddWorkerUI& slot) {
    Job* job = SelectedJob();
    if (_currentSelectedAddWorkerSlot.Get() == &slot) return;
    // Outside hero mode, the places of a pending job do not react to clicks.
    if (!_isSelectHeroMode && job && job->Pending()) return;
    SetHeroMode(true);
    if (AddWorkerUI* previous = _currentSelectedAddWorkerSlot.Get()) {
        previous->Select(false);
        // The place being left must not keep a hero who was only being looked at. It goes back to
        // its assigned hero if it showed another; otherwise TryClearSlot empties it, which does
        // nothing when a hero is assigned.
        if (previous->FixedHero() && previous->FixedHero() != previous->CurrentHero())
            previous->SetHeroSlot(previous->FixedHero());
        else previous->TryClearSlot();
    }
    // This has to be set before the search below, as IsInOtherSlot leaves out the selected place
    // and SelectHeroSlot fills it.
    _currentSelectedAddWorkerSlot = &slot;
    slot.Select(true);
    if (_heroSlots.empty()) UpdateHeroes();

    HeroSlotUI* entry = nullptr;
    if (Hero* shown = slot.CurrentHero()) {
        entry = EntryOf(*shown);
    } else {
        // Heroes already in another place of this job are passed over, as the marked ones are.
        for (const Ref<HeroSlotUI>& candidate : _heroSlots) {
            if (candidate->IsSelected() || IsInOtherSlot(candidate->GetHero())) continue;
            entry = candidate.Get();
            break;
        }
    }
    if (!entry) return;
    // The update is forced because the entry may already be the current one, while the newly
    // selected place still has to display its hero.
    SelectHeroSlot(entry, true);
    AddWorkerSlotClicked(*this);
}

void CabinWindowUI::UpdateHeroes() {
    // Filled before the candidates are gathered, because IsOnJob reads this list for each of them.
    _heroesOnJob.clear();
    for (const Link<Job>& job : _activeJobs->Jobs())
        if (job)
            for (const Ref<Hero>& hero : job->Heroes()) _heroesOnJob.push_back(hero);

    Job* job = SelectedJob();
    struct Candidate {
        Ref<Hero> hero;
        bool onJob;
        double chance;
    };
    std::vector<Candidate> candidates;
    IContext& context = *GlobalState::Context();
    for (Hero& hero : context.GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection()) {
        if (hero.ReadyStatus() != Hero::StatusReady) continue;
        // The chance is worked out for the hero alone, not together with those already placed.
        // Without a selected job it is 0 for everyone, so the sort keeps the collection's order
        // within each group.
        const double chance = job ? JobUtil::CalcChance(context, job->Description(), {Ref<Hero>(&hero)}) : 0;
        candidates.push_back({&hero, IsOnJob(hero), chance});
    }
    // Free heroes come first, then higher chances. A free hero at 0.4, a busy one at 0.9 and a
    // free one at 0.7 end up as 0.7, 0.4, 0.9.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.onJob != b.onJob) return !a.onJob;
        return a.chance > b.chance;
    });
    for (const Candidate& candidate : candidates) {
        Ref<HeroSlotUI> slot = GetUIManager().CreateUiObject(New<HeroSlotUI>(*candidate.hero, false, false),
                                                             View().HeroesContainer, this);
        slot->ShowHealthBar(false);
        Listen(slot, &HeroSlotUI::SlotClicked, {this, &CabinWindowUI::OnHeroSlotClick});
        // Entries are only appended, so running this on a list that is already filled would show
        // heroes twice.
        _heroSlots.push_back(slot);
        if (candidate.onJob) slot->LockSlot(true);
    }
}

void CabinWindowUI::SelectHeroSlot(HeroSlotUI* entry, bool forceUpdate) {
    if (!entry || (entry == _currentSelectedHeroSlot.Get() && !forceUpdate)) return;
    if (_currentSelectedHeroSlot) _currentSelectedHeroSlot->ActivateSlot(false);
    _currentSelectedHeroSlot = entry;
    entry->ActivateSlot(true);
    // The place takes the hero before the refreshes below, because the buttons and skill markers
    // are worked out from what the places hold.
    if (_currentSelectedAddWorkerSlot) _currentSelectedAddWorkerSlot->SetHeroSlot(&entry->GetHero());
    UpdateWorkerButtons();
    UpdateJobButtons();
    UpdateSkillMarkers();
    UpdateChanceText();
    UpdateBonusRewards();
}

void CabinWindowUI::UpdateWorkerButtons() {
    const bool blocked = IsBlocked();
    View().BlockedWorker->SetActive(blocked);
    // The assignment follows the block: an unblocked hero on display becomes the assigned one, and
    // a blocked one leaves the place without an assignment.
    if (_currentSelectedAddWorkerSlot && _currentSelectedHeroSlot)
        _currentSelectedAddWorkerSlot->FixHero(!blocked);
}

void CabinWindowUI::OnAddWorkerButtonClick() {
    AddWorkerUI* slot = _currentSelectedAddWorkerSlot.Get();
    if (!slot || !_currentSelectedHeroSlot || IsBlocked()) return;
    // Assigned before moving on, since leaving a place without an assigned hero clears its
    // display.
    slot->FixHero(true);
    // The mark also makes the search for the next place's hero pass over this entry.
    _currentSelectedHeroSlot->SelectSlot(true);
    MoveToNextEmptySlot();
    UpdateChoiceButtons();
    AddWorkerButtonClicked(*this);
}

void CabinWindowUI::OnChangeWorkerButtonClick() {
    AddWorkerUI* slot = _currentSelectedAddWorkerSlot.Get();
    if (!slot || !_currentSelectedHeroSlot || IsBlocked()) return;
    const Ref<Hero> previous = slot->FixedHero();
    slot->SetHeroSlot(&_currentSelectedHeroSlot->GetHero());
    slot->FixHero(true);
    _currentSelectedHeroSlot->SelectSlot(true);
    if (previous && previous.Get() != &_currentSelectedHeroSlot->GetHero())
        if (HeroSlotUI* entry = EntryOf(*previous)) entry->SelectSlot(false);
    MoveToNextEmptySlot();
    UpdateChoiceButtons();
}

void CabinWindowUI::OnDeleteWorkerButtonClick() {
    AddWorkerUI* slot = _currentSelectedAddWorkerSlot.Get();
    if (!slot) return;
    slot->Unfix();
    if (_currentSelectedHeroSlot) _currentSelectedHeroSlot->SelectSlot(false);
    UpdateChoiceButtons();
}

void CabinWindowUI::MoveToNextEmptySlot() {
    // A job with a single place has nowhere to move on to. If all places are filled, the selection
    // stays where it is.
    if (_addWorkerUIs.size() <= 1) return;
    if (AddWorkerUI* next = FirstEmptySlot()) {
        OnAddWorkerClick(*next);
        next->Select(true);
    }
}

void CabinWindowUI::UpdateChoiceButtons() {
    UpdateWorkerButtons();
    UpdateJobButtons();
    UpdateSkillMarkers();
}

void CabinWindowUI::UpdateSkillMarkers() {
    std::vector<SkillMarkerType> assigned;
    std::vector<SkillMarkerType> displayed;
    // Each hero adds two marker types, one for the skill and one for the weapon, so two heroes
    // give four entries. Duplicates are kept on purpose for the matching below.
    const auto collect = [](std::vector<SkillMarkerType>& types, const std::vector<Hero*>& heroes) {
        for (Hero* hero : heroes)
            types.push_back(HeroesViewUtil::GetSkillMarkerTypeBySkill(hero->Description()));
        for (Hero* hero : heroes)
            types.push_back(HeroesViewUtil::GetSkillMarkerTypeByWeapon(hero->Description()));
    };
    std::vector<Hero*> fixedHeroes;
    std::vector<Hero*> shownHeroes;
    for (const Ref<AddWorkerUI>& worker : _addWorkerUIs) {
        if (worker->FixedHero()) fixedHeroes.push_back(worker->FixedHero());
        if (worker->CurrentHero()) shownHeroes.push_back(worker->CurrentHero());
    }
    collect(assigned, fixedHeroes);
    collect(displayed, shownHeroes);
    // Removes one matching entry on success, so one hero's type can satisfy only one marker. With
    // two equal markers and one hero of that type, the first is lit and the second is grayed out.
    const auto take = [](std::vector<SkillMarkerType>& types, SkillMarkerType type) {
        const auto it = std::find(types.begin(), types.end(), type);
        if (it == types.end()) return false;
        types.erase(it);
        return true;
    };
    for (const Ref<SkillMarkerUIBase>& marker : _jobSkillMarkersUI) {
        // Displayed heroes decide the graying and assigned heroes the selection, so a hero who is
        // only being looked at lights a marker without selecting it. Each list must be asked once
        // per marker, because asking uses up an entry.
        marker->GrayOut(!take(displayed, marker->Type()));
        marker->Select(take(assigned, marker->Type()));
    }
}

} // namespace Saltwake::WorldShip
