#pragma once

#include "Model/BLFrameworkV3/Library.h"

#include <string>
#include <vector>

namespace Saltwake::BL {

/// The models from the top of the tree down to one addressed model. It stays as it was made, also when those
/// models are destroyed meanwhile.
class ModelPath {
public:
    void Set(std::vector<Ref<IModel>> models, bool reverse);

    bool IsEmpty() const { return _models.empty(); }
    const std::vector<Ref<IModel>>& GetAll() const { return _models; }

    /// The addressed model. Throws on an empty path, and when the model is no `T`.
    IModel& GetSelf() const;
    template <class T>
    T& GetSelf() const {
        return CastTo<T>(GetSelf());
    }

    /// The uppermost model that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& model : _models) {
            if (T* match = dynamic_cast<T*>(model.Get())) return match;
        }
        return nullptr;
    }

    /// The keys from the top down, joined with dots.
    std::string ToString() const;

private:
    std::vector<Ref<IModel>> _models;
};

} // namespace Saltwake::BL
