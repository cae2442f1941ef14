/*
 * Draws a board from weighted pools, sells runs on it and remembers what was won. A run picks one
 * open common cell by weight, rolls the chance row, redraws the board if no common cell is left
 * open, and only then awards and pays. The received lists link these steps: they close the cells
 * already won and keep their rewards out of later draws until the pool is exhausted. Spent keys
 * unlock the bonus row, which has received lists of its own. Loading restores a saved board or,
 * without one, generates it and so consumes draws.
 */
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"

namespace Saltwake::Models {

namespace {

using RewardKeys = IAShopGachaOffer::RewardKeys;
using ReceivedKeys = IAShopGachaOffer::ReceivedKeys;

constexpr std::string_view KeysResource = "keys";

/// One draw, also when there is nothing to pick.
std::optional<size_t> PickWeighted(const std::vector<int>& weights, IRandom& stream) {
    int total = 0;
    for (const int weight : weights) total = Numbers::WrappingAdd(total, weight);
    const auto draw = static_cast<float>(stream.Range(0, total));

    // In single precision, like the server's.
    float sum = 0;
    // Each entry owns a half-open interval as long as its weight. Weights 5, 3 and 2 give [0, 5),
    // [5, 8) and [8, 10), so a draw of 6 picks index 1. A weight of 0 gives an empty interval and
    // is never picked.
    for (size_t index = 0; index < weights.size(); ++index) {
        const float end = sum + static_cast<float>(weights[index]);
        if (sum <= draw && draw < end) return index;
        sum = end;
    }
    return std::nullopt;
}

/// One draw among the entries of the pool that are not excluded.
std::optional<std::string> PickReward(const WeightedRewardsDescription& pool, const RewardKeys& excluded,
                                      IRandom& stream) {
    // Both lists grow in step, so an index into the weights is also an index into the keys.
    RewardKeys keys;
    std::vector<int> weights;
    for (const auto [key, entry] : pool.WeightedRewards) {
        if (Contains(excluded, key)) continue;
        keys.push_back(key);
        weights.push_back(entry.Weight);
    }
    // Runs even when every entry is excluded, so the number of draws does not depend on what was
    // received.
    const std::optional<size_t> index = PickWeighted(weights, stream);
    return index ? std::optional(keys[*index]) : std::nullopt;
}

Ref<IReward> RewardOf(const GachaPools& pools, const std::string& poolKey, const std::string& rewardKey) {
    return pools[poolKey].WeightedRewards[rewardKey].Reward;
}

void RefillExhaustedPools(const GachaPools& pools, ReceivedKeys& received) {
    for (auto& [poolKey, keys] : received) {
        // Counts stand in for comparing the keys. That holds only while the list has no duplicates
        // and no key that the pool lacks.
        if (CountOf(keys) == pools[poolKey].WeightedRewards.Count()) keys.clear();
    }
}

ReceivedKeys LoadReceived(const GachaPools& pools, const RawNode& saved) {
    ReceivedKeys received;
    // Walks the pools of the description, not the saved ones. Each pool thus gets an entry for the
    // later At() lookups, and saved pools that the description lacks are dropped.
    for (const std::string& poolKey : pools.GetNode().GetSortedKeys()) {
        received.Add(poolKey, saved.GetStringArray(poolKey));
    }
    return received;
}

Json SaveReceived(const ReceivedKeys& received) {
    JsonObject saved;
    for (const auto& [poolKey, keys] : received) saved.Add(poolKey, SerializeUtil::List(keys));
    return saved;
}

} // namespace

void IAShopGachaOffer::OnInitialize() {
    const bool hasBoard = InitNode().GetNode("r").NodesCount() > 0;
    // Without a saved board the received lists start empty too. They must be loaded before
    // anything is generated, because generation reads them.
    const RawNode& saved = hasBoard ? InitNode() : RawNode::EmptyNode();
    _receivedRewards = LoadReceived(Description().Pools, saved.GetNode("rr"));
    _receivedBonusRewards = LoadReceived(Description().BonusPools, saved.GetNode("rbr"));
    if (hasBoard) {
        LoadBoard();
    } else {
        GenerateRewards();
        GenerateBonusRewards();
    }
}

void IAShopGachaOffer::LoadBoard() {
    _rewards.resize(Description().Map.size());
    int row = 0;
    for (const RawNode& keys : InitNode().GetRawNodeArray("r")) At(_rewards, row++) = keys.ToStringArray();
    int cell = 0;
    for (const std::string& key : InitNode().GetStringArray("br")) At(_bonusRewards, cell++) = key;
}

bool IAShopGachaOffer::IsRewardReceived(std::string_view poolKey, std::string_view rewardKey) const {
    return Contains(_receivedRewards.At(poolKey), rewardKey);
}

bool IAShopGachaOffer::IsBonusRewardReceived(std::string_view poolKey, std::string_view rewardKey) const {
    return Contains(_receivedBonusRewards.At(poolKey), rewardKey);
}

void IAShopGachaOffer::GenerateRewards() {
    _rewards.assign(Description().Map.size(), {});
    // Must precede the draws: a common row whose pool is fully received would have nothing left to
    // pick.
    RefillExhaustedPools(Description().Pools, _receivedRewards);

    for (int row = 0; row <= ChanceRow(); ++row) {
        const std::vector<std::string>& cells = At(Description().Map, row);
        const std::string& poolKey = At(cells, 0);
        const WeightedRewardsDescription& pool = Description().Pools[poolKey];
        // With three cells to a row, a pool of 6 fills two boards and is then refilled. A pool of
        // 7 would leave a single entry for the third board.
        if (pool.WeightedRewards.Count() % RowLength != 0) {
            throw InvalidOperationError("WeightedRewards count not a multiple of three");
        }
        // A common row leaves out what its pool has handed out, while the chance row starts from
        // the whole pool. The copy then collects the row's own picks, so no key comes twice in a
        // row.
        RewardKeys excluded = row == ChanceRow() ? RewardKeys() : _receivedRewards.At(poolKey);
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            if (const auto key = PickReward(pool, excluded, Stream())) {
                At(_rewards, row).push_back(*key);
                excluded.push_back(*key);
            }
        }
    }
    Call(Categories().GenerateRewards);
}

void IAShopGachaOffer::GenerateBonusRewards() {
    const GachaPools& pools = Description().BonusPools;
    _bonusRewards.assign(BonusRewardsCount, {});
    RefillExhaustedPools(pools, _receivedBonusRewards);

    for (int cell = 0; cell < pools.Count(); ++cell) {
        const std::string poolKey = std::to_string(cell);
        At(_bonusRewards, cell) =
            PickReward(pools[poolKey], _receivedBonusRewards.At(poolKey), Stream()).value_or("");
    }
    Call(Categories().GenerateBonusRewards);
}

void IAShopGachaOffer::Buy() {
    // Comes before the first draw, so a refused purchase leaves the stream and the received lists
    // as they were.
    RefuseUnless(CheckPrice());
    std::vector<Ref<IReward>> rewards{WinCommonCell()};
    RollChanceRow(rewards);
    // Before the awards, which may draw from the same stream.
    if (GetCommonRewardsLeft() == 0) GenerateRewards();

    const IAShopOfferHandlerArgs given = AwardAndPay(std::move(rewards));
    // Runs before the event below, so listeners to BuyOffer see the updated key count and bonus
    // row.
    if (IsPaidInKeys()) AwardBonusRewards();
    Call(Categories().BuyOffer, given);
}

Ref<IReward> IAShopGachaOffer::WinCommonCell() {
    const std::vector<Cell> cells = GetOpenCells();
    std::vector<int> weights;
    // The fraction is dropped: 12.7 weighs 12, and 0.5 weighs 0 and cannot win. Weights are
    // relative to the cells still open: of 50, 30 and 20, once the first is won, the second has 30
    // parts in 50.
    for (const Cell& cell : cells) weights.push_back(Numbers::Truncate(cell.Probability));
    const std::optional<size_t> index = PickWeighted(weights, Stream());
    if (!index) throw InvalidOperationError("Common reward not defined.");

    const Cell& won = cells[*index];
    Ref<IReward> reward = RewardOf(Description().Pools, won.PoolKey, won.RewardKey);
    // Closes the cell for GetOpenCells and keeps the key off new common rows until the pool is
    // refilled.
    _receivedRewards.At(won.PoolKey).push_back(won.RewardKey);
    return reward;
}

void IAShopGachaOffer::RollChanceRow(std::vector<Ref<IReward>>& rewards) {
    for (const Cell& cell : GetRow(ChanceRow())) {
        // Each cell costs one draw, won or not, so a run can win none or several. Wins are not
        // recorded, and the same cell can win again in the next run.
        if (cell.Probability >= Stream().NextDouble()) {
            rewards.push_back(RewardOf(Description().Pools, cell.PoolKey, cell.RewardKey));
        }
    }
}

bool IAShopGachaOffer::IsPaidInKeys() const {
    auto* price = As<SimpleResourcePrice>(Description().Price.Get());
    return price && price->Resource().Key() == KeysResource;
}

void IAShopGachaOffer::AwardBonusRewards() {
    const int total = Numbers::WrappingAdd(Description().Price->GetAmount(), _keysAmount);
    const int threshold = Description().BonusThreshold();
    const int sector = threshold / BonusRewardsCount;
    // With a threshold of 50 a cell takes 10 keys: 23 keys unlock 2 cells, and 53 unlock all 5
    // through the cap. A threshold below 5 makes the sector 0, which must not be divided by.
    const int unlocked = sector == 0 ? 0 : std::min(total / sector, BonusRewardsCount);

    std::vector<Ref<IReward>> rewards;
    for (int cell = 0; cell < unlocked; ++cell) {
        const std::string poolKey = std::to_string(cell);
        const std::string& rewardKey = At(_bonusRewards, cell);
        // A row of fewer pools, or a pool with nothing to draw, leaves its cell empty: it grants nothing.
        if (rewardKey.empty() || IsBonusRewardReceived(poolKey, rewardKey)) continue;
        rewards.push_back(RewardOf(Description().BonusPools, poolKey, rewardKey));
        // Later runs skip this cell although it stays unlocked, and the redraw below leaves the
        // key out.
        _receivedBonusRewards.At(poolKey).push_back(rewardKey);
    }

    // The surplus carries over: 53 keys of 50 start the next row at 3, while 23 stay 23.
    _keysAmount = total < threshold ? total : total - threshold;
    // Precedes the awards as in Buy, so draws for the new row come before those a reward may make.
    if (total >= threshold) GenerateBonusRewards();
    if (!rewards.empty()) Call(Categories().BonusReward, Award(std::move(rewards)));
}

std::vector<IAShopGachaOffer::Cell> IAShopGachaOffer::GetRow(int row) const {
    const std::vector<std::string>& pools = At(Description().Map, row);
    const std::vector<double>& probabilities = At(Description().Probabilities, row);
    std::vector<Cell> cells;
    for (int column = 0; column < CountOf(pools); ++column) {
        // The map, the board and the probabilities are parallel tables, where one row and column
        // describe one cell.
        cells.push_back({At(pools, column), At(At(_rewards, row), column), At(probabilities, column)});
    }
    return cells;
}

std::vector<IAShopGachaOffer::Cell> IAShopGachaOffer::GetOpenCells() const {
    std::vector<Cell> open;
    // Stops short of the chance row. The board order of the result matters, because it decides
    // which cell a weighted draw lands on.
    for (int row = 0; row < ChanceRow(); ++row) {
        for (const Cell& cell : GetRow(row)) {
            if (!IsRewardReceived(cell.PoolKey, cell.RewardKey)) open.push_back(cell);
        }
    }
    return open;
}

IRandom& IAShopGachaOffer::Stream() const {
    return PathUtil::GetModel<IRandom>(GetContext(), "random.shop");
}

Json IAShopGachaOffer::Serialize() {
    JsonArray board;
    for (const RewardKeys& row : _rewards) board.push_back(SerializeUtil::List(row));
    // These keys must match the ones that OnInitialize, LoadBoard and the initializer of
    // _keysAmount read.
    return SerializeUtil::SetArgs({{"r", std::move(board)},
                                   {"rr", SaveReceived(_receivedRewards)},
                                   {"br", SerializeUtil::List(_bonusRewards)},
                                   {"rbr", SaveReceived(_receivedBonusRewards)},
                                   {"k", _keysAmount}});
}

} // namespace Saltwake::Models
