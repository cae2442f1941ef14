/*
 * Picks a position with a chance in proportion to its weight, by laying the weights end to end and
 * seeing where one draw lands.
 */
#include "Model/Game.Models/Common/ProportionChoice.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"

#include <numeric>

namespace Saltwake::Models::ProportionChoice {

int GetMax(const std::vector<int>& props) {
    return std::accumulate(props.begin(), props.end(), 0);
}

int GetPropIdx(const std::vector<int>& props, int max, IRandom& random) {
    const int draw = random.Range(0, max);
    int start = 0;
    for (int i = 0; i < CountOf(props); ++i) {
        // With {2, 0, 3}, draws 0 and 1 give position 0, and draws 2 to 4 give position 2.
        const int end = start + At(props, i);
        if (start <= draw && draw < end) return i;
        start = end;
    }
    throw InvalidOperationError("nothing selected");
}

} // namespace Saltwake::Models::ProportionChoice
