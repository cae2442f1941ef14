#include "Shell/Game/Common/GameLayers.h"

namespace Saltwake::Game::LayerUtil {

uint32_t GetLayerMask(const std::vector<GameLayers>& layers) {
    uint32_t mask = 0;
    for (const GameLayers layer : layers) mask |= GetLayerMask(layer);
    return mask;
}

uint32_t XORLayerMask(uint32_t layerMask, const std::vector<GameLayers>& layers) {
    return layerMask & ~GetLayerMask(layers);
}

int ParseLayer(std::string_view layer) {
    // ParseEnum would also take numbers, which may lie outside the engine's layers.
    for (const GameLayers candidate : EnumValues<GameLayers>()) {
        if (EnumName(candidate) == layer) return GetLayer(candidate);
    }
    throw ArgumentError("\"" + std::string(layer) + "\" is no game layer");
}

} // namespace Saltwake::Game::LayerUtil
