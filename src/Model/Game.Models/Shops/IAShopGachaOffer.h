#pragma once

#include "Model/Game.Models/Shops/IAShopGachaOfferDescription.h"

namespace Saltwake::Models {

/// A board of rewards. Each run wins one common cell that is still open and rolls for every cell of the
/// chance row; an emptied board is drawn anew. Runs paid in keys also unlock a row of bonuses.
///
/// The server replays every draw from "random.shop", so their number and order must not change.
class IAShopGachaOffer final
    : public ReferentialModelBase<IAShopOfferCategories, IAShopGachaOfferDescription, IAShopOffer> {
public:
    static constexpr int RowLength = 3;
    static constexpr int BonusRewardsCount = 5;

    using RewardKeys = std::vector<std::string>;
    /// What each pool has handed out since it was last exhausted.
    using ReceivedKeys = OrderedMap<std::string, RewardKeys>;

    using ReferentialModelBase::ReferentialModelBase;

    /// The board, row by row.
    const std::vector<RewardKeys>& Rewards() const { return _rewards; }
    const ReceivedKeys& ReceivedRewards() const { return _receivedRewards; }
    bool IsRewardReceived(std::string_view poolKey, std::string_view rewardKey) const;
    /// The runs that it takes to empty the board.
    int GetCommonRewardsLeft() const { return static_cast<int>(GetOpenCells().size()); }

    /// A cell for which nothing could be drawn is empty.
    const RewardKeys& BonusRewards() const { return _bonusRewards; }
    const ReceivedKeys& ReceivedBonusRewards() const { return _receivedBonusRewards; }
    bool IsBonusRewardReceived(std::string_view poolKey, std::string_view rewardKey) const;
    /// The keys spent on this bonus row.
    int KeysAmount() const { return _keysAmount; }

    bool CanBuy() override { return true; }
    /// One run.
    void Buy() override;

    Json Serialize() override;

private:
    struct Cell {
        std::string PoolKey;
        std::string RewardKey;
        double Probability;
    };

    void OnInitialize() override;
    void LoadBoard();
    void GenerateRewards();
    void GenerateBonusRewards();
    Ref<IReward> WinCommonCell();
    void RollChanceRow(std::vector<Ref<IReward>>& rewards);
    bool IsPaidInKeys() const;
    void AwardBonusRewards();

    int ChanceRow() const { return static_cast<int>(Description().Map.size()) - 1; }
    std::vector<Cell> GetRow(int row) const;
    std::vector<Cell> GetOpenCells() const;
    IRandom& Stream() const;

    std::vector<RewardKeys> _rewards;
    ReceivedKeys _receivedRewards;
    RewardKeys _bonusRewards = RewardKeys(BonusRewardsCount);
    ReceivedKeys _receivedBonusRewards;
    int _keysAmount = InitNode().GetInt("k");
};

} // namespace Saltwake::Models
