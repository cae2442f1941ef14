/*
 * Declares the summoning window that ShopCardBigUI opens for its offer, with the view that holds
 * the window's scene references. The window keeps the offer, its prices, the reward panels and the
 * run state as members, and the click, offer and renewable handlers work on that shared state.
 * StartGacha is a Routine, so a run can spread over several frames, and the run members carry its
 * progress from one frame to the next. Outside code can only ask whether a run is going on and
 * reach two of the reward panels.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
// Forward declarations are enough because this header names these types only behind Weak, Ref or
// references; a source file that uses their members must include the full headers.
class ClipPlayer;
class UIParticles;
} // namespace Saltwake::Engine

namespace Saltwake::Models {
class IAShopGachaOffer;
class RenewableResourcePrice;
class SimpleResourceCollection;
class SimpleResourcePrice;
struct IAShopOfferHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class ResourcesUI;
class RewardItemsUI;
class SharedItemUIBase;

/// The references of "UI/Shop/GachaWindow".
struct GachaWindowUIView : Component, IView {
    // Weak references do not keep scene objects alive, so one can become empty once its object is
    // destroyed.
    Weak<UIRect> CommonRewardsContainer;
    Weak<UIRect> SpecialRewardsContainer;
    Weak<UIRect> BonusRewardsContainer;
    Weak<SceneObject> FramesContainer12;
    Weak<UIRect> ResourcesContainer;
    Weak<SceneObject> Blocker;
    std::vector<Weak<SceneObject>> ProgressSectors;
    Weak<SceneObject> ADTimerPanel;
    Weak<SceneObject> RightRewardPanel;
    Weak<Button> BackButton;
    Weak<Button> LegendButton;
    Weak<Button> AdButton;
    Weak<Button> Open1Button;
    Weak<Button> Open10Button;
    Weak<Engine::Text> GachaName;
    Weak<Engine::Text> ArkaniteAmount;
    Weak<Engine::Text> KeysAmount;
    Weak<Engine::Text> CurrentKeys;
    Weak<Engine::Text> MaxKeys;
    Weak<Engine::Text> Open1ButtonText;
    Weak<Engine::Text> Open10ButtonText;
    Weak<Engine::Text> AdButtonText;
    Weak<Engine::Text> TimerClockText;
    Weak<Engine::Image> ProgressLine;
    Weak<SceneObject> BonusKeysIcon;
    Weak<SceneObject> BonusAdsIcon;
    Weak<ClipPlayer> OpenGachaAnimation;
    std::vector<Weak<UIParticles>> Particles;
    // The clips are held by Ref, so the view shares in keeping them alive, unlike the scene
    // references above.
    Ref<AudioClip> BonusRewardClip;
    Ref<AudioClip> BonusRewardClipEpic;
    Ref<AudioClip> BonusRewardClipLegend;
    Ref<AudioClip> RewardClip;
    Ref<AudioClip> SpecialRewardClip;
    Ref<AudioClip> TickClip;
    Ref<AudioClip> RewardOverlayClip;
    Ref<AudioClip> GachaOpenClip;
    Ref<AudioClip> MainClickClip;
    // At these defaults FastSpeed is 2.5 times Speed (20 / 8).
    float Speed = 8;
    float FastSpeed = 20;

    void Describe(Fields& fields) override;
};

/// A summoning board: rows of three common rewards, a row of rare chances and five bonuses that the keys
/// spent unlock. A run pays once and wins one open common cell; the window walks the board to it. A series
/// buys one run a frame after the last one has been shown, and ends with one overlay of all that was won.
class GachaWindowUI final : public UIObject<GachaWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/Shop/GachaWindow"};
    static constexpr int RowLength = 3;
    static constexpr int BonusRewardsCount = 5;
    static constexpr float RewardsShowDelay = 0.5f;
    static constexpr std::string_view GachaSelectedAppearHide = "GachaSelectedAppearHide";
    static constexpr std::string_view GachaDropSelectedAppearHide = "GachaDropSelectedAppearHide";
    static constexpr std::string_view GachaSpecialDropSelectedAppearHide =
        "GachaSpecialDropSelectedAppearHide";
    static constexpr std::string_view GachaTutorial = "GachaTutorial";

    explicit GachaWindowUI(IAShopGachaOffer& offer);

    // Either half is enough: with _runsLeft at 0 the flag still reports a run in progress, and
    // with the flag down a remaining count still does.
    bool IsRunning() const { return _runsLeft > 0 || _isGachaRun; }
    // Dereferences without a test, and the Ref starts out empty, so call it only once the window
    // has created its panels. The same holds for BonusRewards.
    RewardItemsUI& CommonRewards() const { return *_commonRewardsUI; }
    RewardItemsUI& BonusRewards() const { return *_bonusRewardsUI; }

private:
    // Both coordinates are text, so comparing them is textual: "10" sorts before "2".
    struct RewardPosition {
        std::string Row;
        std::string Column;
    };

    void OnInitialize() override;
    void OnDrop() override;
    void OnUpdate();

    void OnBackButtonClick();
    void OnLegendButtonClick();
    void OnOpen1ButtonClick();
    void OnOpen10ButtonClick();
    void OnAdButtonClick();
    void OnOfferBuy(const IAShopOfferHandlerArgs& args);
    void OnBonusRewardAward(const IAShopOfferHandlerArgs& args);
    // Only raises a flag and rebuilds nothing inside the call, so two notices in a row leave the
    // same state as one.
    void OnGenerateRewards() { _rewardsGenerated = true; }
    void OnGenerateBonusRewards() { _bonusRewardsGenerated = true; }
    void OnRenewableChange() { UpdateRenewablePrice(); }
    void OnKeysOfferConfirmed(IRewardResult& result);

    void TryRunGacha(int multiplier, float speed);
    // Both lists are taken by value, so the routine owns them across the frames it lasts and does
    // not depend on the caller's lists.
    Routine StartGacha(std::vector<Ref<IReward>> rewards, std::vector<Ref<IRewardResult>> rewardResults);
    void EndSeries();

    void UpdateResources();
    void UpdateButtons();
    void UpdateRenewablePrice();
    /// The advert units held, red when too few, and whether a run can start.
    void UpdateAdButton();
    void UpdateRewards();
    void UpdateBonusRewards();
    void UpdateBonusRewardsProgress();
    int GetPriceAmount() const;
    int GetResourceAmount() const;
    void PlaySound(const Ref<AudioClip>& clip) const;
    ClipPlayer& Animate(SharedItemUIBase& cell, std::string_view clip);

    // Being const, it is set in the constructor and the window stays with one offer for its whole
    // life.
    const Ref<IAShopGachaOffer> _offer;
    Ref<SimpleResourcePrice> _simpleResourcePrice;
    Ref<RenewableResourcePrice> _renewableResourcePrice;
    // A vector of pairs keeps the order of insertion and lets a reward occur twice, at the price
    // of a scan for each lookup.
    std::vector<std::pair<Ref<IReward>, RewardPosition>> _rewardPositions;
    std::vector<std::vector<Ref<IRewardResult>>> _rewardResults;
    Ref<RewardItemsUI> _commonRewardsUI;
    Ref<RewardItemsUI> _specialRewardsUI;
    Ref<RewardItemsUI> _bonusRewardsUI;
    Ref<SimpleResourceCollection> _simpleResources;
    Ref<ResourcesUI> _resourcesUI;
    bool _rewardsGenerated = false;
    bool _bonusRewardsGenerated = false;
    bool _isGachaRun = false;
    int _runsLeft = 0;
    float _gachaSpeed = 1;
};

} // namespace Saltwake::World
