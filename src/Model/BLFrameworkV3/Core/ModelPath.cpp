#include "Model/BLFrameworkV3/Core/ModelPath.h"

#include "Model/BLFrameworkV3/Core/ModelBase.h"

#include <algorithm>

namespace Saltwake::BL {

void ModelPath::Set(std::vector<Ref<IModel>> models, bool reverse) {
    _models = std::move(models);
    if (reverse) std::ranges::reverse(_models);
}

IModel& ModelPath::GetSelf() const {
    if (_models.empty()) throw OutOfRangeError("The model path is empty");
    return *_models.back();
}

std::string ModelPath::ToString() const {
    std::string text;
    for (size_t i = 0; i < _models.size(); ++i) {
        if (i > 0) text += '.';
        text += _models[i]->Key();
    }
    return text;
}

} // namespace Saltwake::BL
