#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"

namespace Saltwake::BL {

/// A model that is bound to a game-data description: the untyped root of ReferentialModelBase.
class ReferentialModel : public ModelBase {
public:
    /// Takes its key from the description.
    ReferentialModel(const RawNode& initNode, IDescription& description, IContext& context);

    /// Whether path selectors may pick this model.
    bool Selectable() const { return _selectable; }
    IDescription& GetDescriptionBase() const { return _description; }

protected:
    ReferentialModel(std::string key, const RawNode& initNode, IDescription& description, bool selectable,
                     IContext& context);

private:
    IDescription& _description;
    bool _selectable;
};

/// Gives a model its typed `Description()` and `Categories()`.
///
/// `TBase` puts the model under another class: an abstract one derived from ReferentialModel, or a finished
/// model, of which this is then a kind with a narrower description.
template <class TCategories, class TDescription, class TBase = ReferentialModel>
class ReferentialModelBase : public TBase {
    static constexpr bool IsKind = requires(TBase& base) { base.Categories(); };

public:
    ReferentialModelBase(const RawNode& initNode, TCategories& categories, TDescription& description,
                         IContext& context)
        requires(!IsKind)
        : TBase(initNode, description, context), _categories(categories), _description(description) {}

    ReferentialModelBase(const RawNode& initNode, TCategories& categories, TDescription& description,
                         IContext& context)
        requires IsKind
        : TBase(initNode, categories, description, context), _categories(categories),
          _description(description) {}

    TCategories& Categories() const { return _categories; }
    TDescription& Description() const { return _description; }

private:
    TCategories& _categories;
    TDescription& _description;
};

} // namespace Saltwake::BL
