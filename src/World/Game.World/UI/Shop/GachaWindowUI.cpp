/*
 * Runs the summoning window: it draws the board of common, special and bonus rewards and plays
 * series of purchases on it. A button only checks the cost and sets the number of runs left; the
 * update loop then sends one buy command at a time. The offer's purchase notification starts a
 * coroutine that sweeps the cells, marks what was won and frees the loop for the next run. When no
 * runs are left, the results gathered along the way are shown together and the controls are
 * unlocked. Newly generated rewards wait behind flags until the board may be redrawn.
 */
#include "World/Game.World/UI/Shop/GachaWindowUI.h"

#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UIParticles.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/ResourcesUI.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shop/BuyOverlays.h"
#include "World/Game.World/UI/Shop/ShopTutorials.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/RewardsViewUtil.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view CellClips = "UI/Shop/";

// Works out a preview of the reward to learn which item it would add. A reward that adds no item
// gives an empty string, so the result serves as a sort key for any reward.
std::string ItemPathOf(IReward& reward) {
    const Ref<IRewardResult> result = RewardPreview::Calculate(reward);
    auto* item = As<InventoryAddItemRewardResult>(result.Get());
    return item ? item->Collection->Description().GetPath() : std::string();
}

} // namespace

void GachaWindowUIView::Describe(Fields& fields) {
    fields.Required("CommonRewardsContainer", CommonRewardsContainer);
    fields.Required("SpecialRewardsContainer", SpecialRewardsContainer);
    fields.Required("BonusRewardsContainer", BonusRewardsContainer);
    fields.Required("FramesContainer12", FramesContainer12);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("Blocker", Blocker);
    fields.Required("ProgressSectors", ProgressSectors);
    fields.Required("ADTimerPanel", ADTimerPanel);
    fields.Required("RightRewardPanel", RightRewardPanel);
    fields.Required("BackButton", BackButton);
    fields.Required("LegendButton", LegendButton);
    fields.Required("AdButton", AdButton);
    fields.Required("Open1Button", Open1Button);
    fields.Required("Open10Button", Open10Button);
    fields.Required("GachaName", GachaName);
    fields.Required("ArkaniteAmount", ArkaniteAmount);
    fields.Required("KeysAmount", KeysAmount);
    fields.Required("CurrentKeys", CurrentKeys);
    fields.Required("MaxKeys", MaxKeys);
    fields.Required("Open1ButtonText", Open1ButtonText);
    fields.Required("Open10ButtonText", Open10ButtonText);
    fields.Required("AdButtonText", AdButtonText);
    fields.Required("TimerClockText", TimerClockText);
    fields.Required("ProgressLine", ProgressLine);
    fields.Required("BonusKeysIcon", BonusKeysIcon);
    fields.Required("BonusAdsIcon", BonusAdsIcon);
    fields.Required("OpenGachaAnimation", OpenGachaAnimation);
    fields.Optional("Particles", Particles);
    fields.Required("BonusRewardClip", BonusRewardClip);
    fields.Required("BonusRewardClipEpic", BonusRewardClipEpic);
    fields.Required("BonusRewardClipLegend", BonusRewardClipLegend);
    fields.Required("RewardClip", RewardClip);
    fields.Required("SpecialRewardClip", SpecialRewardClip);
    fields.Required("TickClip", TickClip);
    fields.Required("RewardOverlayClip", RewardOverlayClip);
    fields.Required("GachaOpenClip", GachaOpenClip);
    fields.Required("MainClickClip", MainClickClip);
    // TryRunGacha replaces a speed of zero or less with 1, so these two may be left without a
    // useful value.
    fields.Optional("Speed", Speed);
    fields.Optional("FastSpeed", FastSpeed);
}

// The price is tried as both kinds, and the pointer for a kind that does not match stays null. The
// rest of the window tests these pointers to choose where the held amount comes from and whether
// there is a refill timer.
GachaWindowUI::GachaWindowUI(IAShopGachaOffer& offer) : _offer(&offer) {
    IPrice* price = offer.Description().Price.Get();
    _simpleResourcePrice = As<SimpleResourcePrice>(price);
    _renewableResourcePrice = As<RenewableResourcePrice>(price);
}

void GachaWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    GachaWindowUIView& view = View();
    for (auto container :
         {view.CommonRewardsContainer, view.SpecialRewardsContainer, view.BonusRewardsContainer})
        container->GetSceneObject().DestroyChildren();
    // Must be set before UpdateResources, which reads the arkanite and keys through this pointer.
    _simpleResources =
        &GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
    if (_renewableResourcePrice) {
        RenewableResource& resource = _renewableResourcePrice->Resource();
        Observe(resource, resource.Categories().Changed, &GachaWindowUI::OnRenewableChange);
    }
    Observe(*_offer, _offer->Categories().BuyOffer, &GachaWindowUI::OnOfferBuy);
    Observe(*_offer, _offer->Categories().BonusReward, &GachaWindowUI::OnBonusRewardAward);
    Observe(*_offer, _offer->Categories().GenerateRewards, &GachaWindowUI::OnGenerateRewards);
    Observe(*_offer, _offer->Categories().GenerateBonusRewards, &GachaWindowUI::OnGenerateBonusRewards);

    const auto& description = _offer->Description();
    // A positive MaxAd switches the whole window to the advert button; otherwise the two open
    // buttons are used. UpdateButtons branches on the same value.
    const bool byAdverts = description.MaxAd > 0;
    view.AdButton->GetSceneObject().SetActive(byAdverts);
    view.BonusAdsIcon->SetActive(byAdverts);
    view.Open1Button->GetSceneObject().SetActive(!byAdverts);
    view.Open10Button->GetSceneObject().SetActive(!byAdverts);
    view.BonusKeysIcon->SetActive(!byAdverts);

    OnClick(view.BackButton.Get(), {this, &GachaWindowUI::OnBackButtonClick});
    OnClick(view.LegendButton.Get(), {this, &GachaWindowUI::OnLegendButtonClick});
    OnClick(view.AdButton.Get(), {this, &GachaWindowUI::OnAdButtonClick});
    OnClick(view.Open1Button.Get(), {this, &GachaWindowUI::OnOpen1ButtonClick});
    OnClick(view.Open10Button.Get(), {this, &GachaWindowUI::OnOpen10ButtonClick});
    view.RightRewardPanel->SetActive(!_renewableResourcePrice);
    ViewBag::Get<IAShopOfferViewDescription>(description).Name.ShowIn(*view.GachaName);
    // Shows the same kind of limit that the progress counts towards: with MaxAd at 0 and MaxKeys
    // at 50 it reads 50, with MaxAd at 5 it reads 5.
    view.MaxKeys->SetText(std::to_string(description.MaxAd < 1 ? description.MaxKeys : description.MaxAd));
    // The last row of the map holds the special rewards, so four rows mean three rows of common
    // ones.
    view.FramesContainer12->SetActive(description.Map.size() == 4);

    _resourcesUI = GetUIManager().CreateUiObjectOn(New<ResourcesUI>(true), *view.ResourcesContainer, this);

    // Opens the tutorial by itself only once. The key is stored only when there is a tutorial to
    // show, so without one the next opening tries again.
    if (!Preferences::HasKey(GachaTutorial)) {
        if (const auto& tutorial = ShopTutorials::Instance().GachaTutorial) {
            Preferences::SetString(GachaTutorial, "");
            GetUIManager().CreateUiObject(tutorial(), GetSceneObject(), this);
        }
    }
    // Comes after the buttons were switched by MaxAd above, because it overrides the advert
    // button's visibility when the renewable resource has run out.
    if (_renewableResourcePrice) UpdateRenewablePrice();
    UpdateResources();
    UpdateButtons();
    UpdateRewards();
    UpdateBonusRewardsProgress();
    UpdateBonusRewards();
    LoopOn(Loops::Update, {this, &GachaWindowUI::OnUpdate});
    Play();
}

void GachaWindowUI::OnDrop() {
    _commonRewardsUI = nullptr;
    _specialRewardsUI = nullptr;
    _bonusRewardsUI = nullptr;
    _resourcesUI = nullptr;
    UIObject::OnDrop();
}

// Drives a series. TryRunGacha only sets _runsLeft, and this loop turns it into purchases, one
// after another.
void GachaWindowUI::OnUpdate() {
    if (_renewableResourcePrice) {
        const int refill = _renewableResourcePrice->Resource().GetLastTime();
        View().TimerClockText->SetText(TimeFormatsUtil::DHMS(refill + 1));
    }
    if (_runsLeft > 0 && !_isGachaRun) {
        // Set before the command is created, so that later frames do not buy again while the
        // purchase and its animation are under way. StartGacha clears it at the end of the sweep.
        _isGachaRun = true;
        ShopOfferBuyCommand::Create(*_offer);
    }
}

// The board.

void GachaWindowUI::UpdateRewards() {
    // Rebuilds the common and special cells from the offer. Each map row names a pool per column,
    // and the matching row of the offer's rewards names the entry drawn from that pool. The
    // positions are cleared first because they refer to the previous draw.
    _rewardPositions.clear();
    const auto& description = _offer->Description();
    const int rows = static_cast<int>(description.Map.size());
    std::vector<Ref<IReward>> common, special;
    for (int row = 0; row < rows; ++row) {
        const auto& pools = description.Map[row];
        const auto& drawn = At(_offer->Rewards(), row);
        // Stops at the shortest of the row length, the pools and the drawn entries, so a partly
        // filled row yields fewer cells.
        for (int column = 0; column < RowLength && column < CountOf(pools) && column < CountOf(drawn);
             ++column) {
            const Ref<IReward> reward =
                description.Pools[pools[column]].WeightedRewards[drawn[column]].Reward;
            // The last row is the special one, and only rewards that add an item are shown from
            // it; others in that row are left out.
            if (row == rows - 1) {
                if (Is<InventoryAddItemReward>(reward.Get())) special.push_back(reward);
            } else {
                common.push_back(reward);
                // Row receives the pool key and Column the reward key, not grid coordinates. The
                // reward is stored beside them instead of an index, so the sort below does not
                // break the link.
                _rewardPositions.emplace_back(reward, RewardPosition{pools[column], drawn[column]});
            }
        }
    }
    // Lowest rarity first. The sort is stable, so rewards of equal rarity keep their order on the
    // map.
    std::ranges::stable_sort(
        common, {}, [](const Ref<IReward>& reward) { return RewardsViewUtil::GetRewardRarity(*reward); });
    // Equal rarities are ordered by item path, so the order does not depend on the column.
    // Rarities 3, 2, 3 with paths "b", "x", "a" come out as "x", "a", "b".
    std::ranges::stable_sort(special, [](const Ref<IReward>& first, const Ref<IReward>& second) {
        const int a = RewardsViewUtil::GetRewardRarity(*first), b = RewardsViewUtil::GetRewardRarity(*second);
        if (a != b) return a < b;
        return Strings::CompareKeys(ItemPathOf(*first), ItemPathOf(*second)) < 0;
    });

    GachaWindowUIView& view = View();
    // The first call creates the list and later calls refill it, which is why this method serves
    // both the opening and each new board.
    if (_commonRewardsUI) {
        _commonRewardsUI->UpdateRewards(common);
    } else {
        _commonRewardsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(common, *view.CommonRewardsContainer, false, false, false, false),
            *view.CommonRewardsContainer, this);
    }
    // Rewards already received are grayed out and selected again, since the cells were just filled
    // anew. StartGacha relies on the gray state to skip them.
    for (const auto& [reward, position] : _rewardPositions) {
        SharedItemUIBase* cell = _commonRewardsUI->GetItemUI(*reward);
        const bool won = _offer->IsRewardReceived(position.Row, position.Column);
        if (cell && won) {
            cell->GrayOut(true);
            cell->Select(true, false);
        }
    }
    if (_specialRewardsUI) {
        _specialRewardsUI->UpdateRewards(special);
    } else {
        _specialRewardsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(special, *view.SpecialRewardsContainer, false, false, false, false),
            *view.SpecialRewardsContainer, this);
    }
}

void GachaWindowUI::UpdateBonusRewards() {
    const auto& pools = _offer->Description().BonusPools;
    std::vector<Ref<IReward>> rewards;
    std::vector<bool> won;
    // The cell number, written as text, is the pool's key, so cell 0 reads pool "0".
    for (int cell = 0; cell < pools.Count() && cell < CountOf(_offer->BonusRewards()); ++cell) {
        const std::string poolKey = std::to_string(cell);
        const std::string& rewardKey = At(_offer->BonusRewards(), cell);
        // Pools without a drawn reward leave no gap, so an index in the lists is not a pool
        // number. With drawn keys "a", "" and "b", index 1 is pool "2"; the won list is filled in
        // step to keep the two matched.
        if (rewardKey.empty()) continue;
        rewards.push_back(pools[poolKey].WeightedRewards[rewardKey].Reward);
        won.push_back(_offer->IsBonusRewardReceived(poolKey, rewardKey));
    }
    if (_bonusRewardsUI) {
        _bonusRewardsUI->UpdateRewards(rewards);
    } else {
        _bonusRewardsUI = GetUIManager().CreateUiObjectOn(
            New<RewardItemsUI>(rewards, *View().BonusRewardsContainer, false, false, false, false),
            *View().BonusRewardsContainer, this);
    }
    for (size_t index = 0; index < rewards.size(); ++index) {
        if (SharedItemUIBase* cell = _bonusRewardsUI->GetItemUI(*rewards[index]))
            cell->Select(won[index], false);
    }
}

void GachaWindowUI::UpdateBonusRewardsProgress() {
    const auto& description = _offer->Description();
    const int keys = _offer->KeysAmount();
    const int max = description.MaxKeys < 1 ? description.MaxAd : description.MaxKeys;
    View().CurrentKeys->SetText(std::to_string(keys));
    View().ProgressLine->SetFillAmount(max > 0 ? static_cast<float>(keys) / static_cast<float>(max) : 0.f);
    // Whole division, so thresholds round down: a maximum of 50 split by 4 gives a step of 12 and
    // sectors lit at 12, 24, 36 and 48. A maximum below BonusRewardsCount gives step 0, and the
    // test below then keeps every sector dark.
    const int step = max / BonusRewardsCount;
    for (int sector = 0; sector < CountOf(View().ProgressSectors); ++sector)
        View().ProgressSectors[sector]->SetActive(step > 0 && keys >= (sector + 1) * step);
}

// Resources and buttons.

int GachaWindowUI::GetPriceAmount() const {
    const IPrice* price = _offer->Description().Price.Get();
    return price ? price->GetAmount() : -1;
}

// Returns -1 when the price is of neither known kind, as GetPriceAmount does without a price. With
// both at -1 the check in TryRunGacha passes, since -1 < 1 * -1 is false.
int GachaWindowUI::GetResourceAmount() const {
    if (_simpleResourcePrice) return _simpleResourcePrice->Resource().GetAmount();
    if (_renewableResourcePrice) return _renewableResourcePrice->Resource().GetAmount();
    return -1;
}

void GachaWindowUI::UpdateResources() {
    View().ArkaniteAmount->SetText(std::to_string((*_simpleResources)["arkanite"].GetAmount()));
    View().KeysAmount->SetText(std::to_string((*_simpleResources)["keys"].GetAmount()));
}

void GachaWindowUI::UpdateButtons() {
    GachaWindowUIView& view = View();
    if (_offer->Description().MaxAd < 1) {
        const int price = GetPriceAmount();
        const bool idle = !IsRunning();
        const int left = _offer->GetCommonRewardsLeft();
        // This button opens everything that is left, so it is hidden when one reward or none
        // remains and the single button does the same. With 7 left at a price of 2 it shows the
        // cost of 14 keys.
        view.Open10Button->GetSceneObject().SetActive(left > 1);
        // The open buttons stay clickable when keys are short, because the click then leads to the
        // offer of keys.
        view.Open1Button->SetInteractable(idle);
        view.Open10Button->SetInteractable(idle);
        view.Open1ButtonText->SetText(SimpleResourcesViewUtil::GetKeysCost(price));
        view.Open10ButtonText->SetText(SimpleResourcesViewUtil::GetKeysCost(left * price));
    } else {
        UpdateAdButton();
    }
}

void GachaWindowUI::UpdateAdButton() {
    const int price = GetPriceAmount(), held = GetResourceAmount();
    const std::string amount = std::to_string(held);
    // The amount held is shown in red when it does not cover one run. Unlike the open buttons,
    // this one is also disabled then.
    View().AdButtonText->SetText(held < price ? "<color=#FF7070>" + amount + "</color>" : amount);
    View().AdButton->SetInteractable(!IsRunning() && held >= price);
}

void GachaWindowUI::UpdateRenewablePrice() {
    GachaWindowUIView& view = View();
    // At zero the timer panel takes the button's place; its text is refreshed in OnUpdate.
    const bool empty = GetResourceAmount() == 0;
    view.AdButton->GetSceneObject().SetActive(!empty);
    view.ADTimerPanel->SetActive(empty);
    if (!empty) UpdateAdButton();
}

void GachaWindowUI::PlaySound(const Ref<AudioClip>& clip) const {
    if (clip) AudioSourcePool::Instance().Play(clip, 1);
}

// Runs.

void GachaWindowUI::OnOpen1ButtonClick() {
    TryRunGacha(1, View().Speed);
}

void GachaWindowUI::OnAdButtonClick() {
    TryRunGacha(1, View().Speed);
}

void GachaWindowUI::OnOpen10ButtonClick() {
    TryRunGacha(_offer->GetCommonRewardsLeft(), View().FastSpeed);
}

// Checks the cost of the whole series before the first purchase: 10 runs at a price of 2 need 20.
// If that is covered, it locks the window and leaves the buying to OnUpdate.
void GachaWindowUI::TryRunGacha(int multiplier, float speed) {
    GachaWindowUIView& view = View();
    if (GetResourceAmount() < multiplier * GetPriceAmount()) {
        PlaySound(view.MainClickClip);
        _rewardResults.clear();
        // Only an offer that counts keys can sell the missing ones; any other gets just the click
        // sound.
        if (_offer->Description().MaxKeys > 0) {
            const auto overlay = GetUIManager().CreateUiObject(New<KeyBuyOverlayUI>(*_offer, multiplier),
                                                               GetSceneObject(), this);
            Listen(overlay, &KeyBuyOverlayUI::Confirmed, {this, &GachaWindowUI::OnKeysOfferConfirmed});
        }
        return;
    }
    PlaySound(view.GachaOpenClip);
    _rewardResults.clear();
    view.Open1Button->SetInteractable(false);
    view.Open10Button->SetInteractable(false);
    view.AdButton->SetInteractable(false);
    // The blocker and the disabled buttons stay for the whole series, across all its runs.
    // EndSeries is what undoes them.
    view.Blocker->SetActive(true);
    view.BackButton->SetInteractable(false);
    view.LegendButton->SetInteractable(false);
    for (const Weak<UIParticles>& particles : view.Particles) particles->Resume();
    // Must be above zero, because StartGacha divides by it.
    _gachaSpeed = speed > 0 ? speed : 1;
    _runsLeft = multiplier;
}

void GachaWindowUI::OnBonusRewardAward(const IAShopOfferHandlerArgs& args) {
    // The first reward is read below without another check, so an empty list has to leave here.
    if (args.Rewards.empty()) return;
    IReward& first = *args.Rewards.front();
    if (SharedItemUIBase* cell = _bonusRewardsUI ? _bonusRewardsUI->GetItemUI(first) : nullptr)
        cell->ShowAnimatedRewardReceived(true);
    const int rarity = RewardsViewUtil::GetRewardRarity(first);
    PlaySound(rarity == 3   ? View().BonusRewardClipEpic
              : rarity == 4 ? View().BonusRewardClipLegend
                            : View().BonusRewardClip);
    // Only the first reward is animated, but all the results are kept for the overlay at the end
    // of the series.
    _rewardResults.push_back(args.RewardResults);
    _resourcesUI->AddReward(first, true, nullptr);
}

void GachaWindowUI::OnOfferBuy(const IAShopOfferHandlerArgs& args) {
    UpdateResources();
    UpdateBonusRewardsProgress();
    // New bonus rewards are drawn here, at the next purchase, and the flag is cleared so that
    // later runs leave the cells alone.
    if (_bonusRewardsGenerated) {
        UpdateBonusRewards();
        _bonusRewardsGenerated = false;
    }
    const Ref<IFuture> run = FutureUtil::Coroutine(StartGacha(args.Rewards, args.RewardResults));
    Binder().AddFuture(run);
    run->Run();
}

// Loads a clip into the cell's player on first use only, so it must be used in place of a plain
// ShowAnimation for the board's own clips.
ClipPlayer& GachaWindowUI::Animate(SharedItemUIBase& cell, std::string_view clip) {
    // The cells are the shared ones: the board brings its own three clips to them.
    auto* player = cell.GetSceneObject().GetComponentInChildren<ClipPlayer>(true);
    if (player && !player->HasClip(clip))
        player->AddClip(Assets::Load<Clip>(std::string(CellClips) + std::string(clip)));
    return cell.ShowAnimation(clip);
}

// Plays one run: a sweep over the common cells, then over the special ones, then the bookkeeping
// that starts the next run or ends the series. The lists are taken by value because the coroutine
// goes on after OnOfferBuy has returned and its arguments may be gone.
Routine GachaWindowUI::StartGacha(std::vector<Ref<IReward>> rewards,
                                  std::vector<Ref<IRewardResult>> rewardResults) {
    // The wait per cell is the inverse of the speed: a speed of 4 waits 0.25 on each.
    const float step = 1.f / _gachaSpeed;
    _rewardResults.push_back(std::move(rewardResults));
    // The first reward is looked for among the common cells; special cells are matched further
    // down.
    const Ref<IReward> won = rewards.empty() ? nullptr : rewards.front();
    View().OpenGachaAnimation->Play();

    // Walks a copy of the list, since the coroutine pauses inside the loop and a change to the
    // list meanwhile would invalidate the iteration.
    for (const Ref<SharedItemUIBase>& cell : std::vector(_commonRewardsUI->GetRewardsUI())) {
        // Cells won earlier are passed over without a wait, so the sweep gets shorter as the board
        // empties.
        if (cell->IsGrayedOut()) continue;
        // Compares the reward objects themselves, not their contents, so two equal rewards on the
        // board are told apart. It works only while the cells still hold the rewards of this draw.
        const bool isWon = won && &_commonRewardsUI->GetItemUIReward(*cell) == won.Get();
        ClipPlayer& animation = Animate(*cell, isWon ? GachaDropSelectedAppearHide : GachaSelectedAppearHide);
        if (isWon) {
            PlaySound(View().RewardClip);
            _resourcesUI->AddReward(*won, true, nullptr);
            const float length = animation.Length(GachaDropSelectedAppearHide);
            const Ref<SharedItemUIBase> wonCell = cell;
            // The won cell turns gray only after its clip has played, while the sweep moves on to
            // the next cells. The callback keeps its own reference to the cell, and checks that it
            // is still alive because the window may have closed or been redrawn by then.
            const Ref<IFuture> mark = FutureUtil::Delay(length, FutureUtil::DummyBreak());
            mark->AddListener(FutureCompletionState::Done, [wonCell](IFuture&) {
                if (!wonCell->Alive()) return;
                wonCell->GrayOut(true);
                wonCell->Select(true, false);
            });
            Binder().AddFuture(mark);
            mark->Run();
        }
        PlaySound(View().TickClip);
        co_yield FutureUtil::Wait(step)->Run();
    }
    for (const Ref<SharedItemUIBase>& cell : std::vector(_specialRewardsUI->GetRewardsUI())) {
        IReward& reward = _specialRewardsUI->GetItemUIReward(*cell);
        // A single reward is the common win alone, so special cells can win only when the run
        // brought more than one.
        const bool isWon = rewards.size() > 1 && std::ranges::any_of(rewards, [&](const Ref<IReward>& r) {
                               return r.Get() == &reward;
                           });
        Animate(*cell, isWon ? GachaSpecialDropSelectedAppearHide : GachaSelectedAppearHide);
        PlaySound(View().TickClip);
        if (isWon) {
            PlaySound(View().SpecialRewardClip);
            _resourcesUI->AddReward(reward, true, nullptr);
        }
        co_yield FutureUtil::Wait(step)->Run();
    }

    // The flag and the counter change with no pause between them, so OnUpdate sees both or
    // neither. From 3 runs the counter goes to 2 and the next update buys again; at 0 the series
    // ends.
    _isGachaRun = false;
    --_runsLeft;
    if (_runsLeft <= 0) {
        _runsLeft = 0;
        co_yield FutureUtil::Wait(RewardsShowDelay)->Run();
        EndSeries();
    }
    // A new board waits until the sweep is over, because redrawing earlier would replace the cells
    // and rewards that the sweep compares.
    if (_rewardsGenerated) {
        UpdateRewards();
        _rewardsGenerated = false;
    }
}

// Joins the results of all runs and bonuses in the order they arrived: {a}, {b, c} becomes a, b,
// c. The list is not cleared here; TryRunGacha does that when the next series is tried.
void GachaWindowUI::EndSeries() {
    std::vector<Ref<IRewardResult>> all;
    for (const auto& results : _rewardResults) all.insert(all.end(), results.begin(), results.end());
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(all, true, true, false, false), GetSceneObject(),
                                  this);
    PlaySound(View().RewardOverlayClip);
    GachaWindowUIView& view = View();
    view.Blocker->SetActive(false);
    view.BackButton->SetInteractable(true);
    view.LegendButton->SetInteractable(true);
    for (const Weak<UIParticles>& particles : view.Particles) particles->Pause();
    // Comes last and restores the open or advert buttons, which depend on the run being over and
    // on what is left to win and spend.
    UpdateButtons();
}

// Shows the keys just bought and refreshes the amounts. It does not resume the summoning that
// lacked them; the player has to press the button again.
void GachaWindowUI::OnKeysOfferConfirmed(IRewardResult& result) {
    GetUIManager().CreateUiObject(
        New<RewardOverlayUI>(std::vector<Ref<IRewardResult>>{&result}, true, true, false, true),
        GetSceneObject(), this);
    UpdateButtons();
    UpdateResources();
}

// Opens the tutorial on demand, whether or not it was already shown at the first opening.
void GachaWindowUI::OnLegendButtonClick() {
    if (const auto& tutorial = ShopTutorials::Instance().GachaTutorial)
        GetUIManager().CreateUiObject(tutorial(), GetSceneObject(), this);
}

void GachaWindowUI::OnBackButtonClick() {
    GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::World
