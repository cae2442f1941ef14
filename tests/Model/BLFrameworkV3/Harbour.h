/*
 * Defines the models, descriptions and event categories that the framework tests share, and the
 * fixture that loads them. SetUp loads GameData, and Populate registers the barrel and sailor
 * collections with their data sources. The accessors look their model up on each call, so they
 * still work after a test loads again.
 */
#pragma once

#include "tests/Model/Support/ModelTest.h"

/// A small game on the framework: barrels that hold an amount, and numbered sailors of several ranks.
namespace Saltwake::BL {

struct BarrelDescription : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override {
        ++Initializations;
        Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
    }

    // Read during construction, whereas Price waits for Initialize; an absent limit gives 100.
    const int Limit = Node().GetInt("limit", 100);
    Ref<IPrice> Price;
    int Initializations = 0;
};

struct BarrelHandlerArgs {
    int OldAmount = 0;
    int NewAmount = 0;
};

struct BarrelCategories {
    EventCategoryOf<BarrelHandlerArgs> Changed;
    EventCategory Knocked;
};

class Barrel : public ReferentialModelBase<BarrelCategories, BarrelDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    int GetAmount() const { return _amount; }
    void SetAmount(int amount) {
        // The new amount is stored before the event goes out, so handlers see it through
        // GetAmount, and it stays even if one of them throws.
        const int oldAmount = std::exchange(_amount, amount);
        Call(Categories().Changed, {.OldAmount = oldAmount, .NewAmount = amount});
    }

    bool CheckAvailable() override { return !InitNode().GetBool("sealed"); }
    Json Serialize() override {
        // An empty barrel writes null, which takes its entry out of the collection's saved state.
        return _amount != 0 ? SerializeUtil::SetArgs({{"amount", _amount}}) : Json();
    }

private:
    int _amount = InitNode().GetInt("amount");
};

using BarrelDataSource = DataSourceOf<BarrelDescription>;
using BarrelCollection = ReferentialCollectionOf<Barrel, BarrelCategories, BarrelDescription>;

struct SailorCategories {
    EventCategory Shouted;
    CategoryVariants Variants;
};

class Sailor : public ReferentialModelBase<SailorCategories, DescriptionBase> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    Json Serialize() override {
        // Writes the name and nothing else: other saved members of a sailor survive just as long
        // as that sailor hasn't been built.
        return SerializeUtil::SetArgs({{"name", InitNode().GetOptionalString("name")}});
    }

    Link<Sailor> Mate;
};

using SailorInstances = InstanceCollectionOf<Sailor, SailorCategories, DescriptionBase>;
using SailorCollection = ReferentialCollectionOf<SailorInstances, SailorCategories, DescriptionBase>;

class HarbourTest : public ModelTest {
protected:
    // Tar is capitalised to show that sorting ignores case, and untyped has no type, so no stream
    // can be reached there.
    static constexpr std::string_view GameData = R"({
        "random": {"dice": {"type": "fast"}, "untyped": {}},
        "barrels": {"rum": {}, "Tar": {}, "ale": {}, "hidden": {"selectable": false}},
        "sailors": {"cook": {}, "mate": {}}})";

    void SetUp() override { Load(GameData); }
    void Populate(IContext& context) override {
        context.AddCollection<BarrelCollection, BarrelDataSource>("barrels");
        context.AddCollection<SailorCollection, DataSourceOf<DescriptionBase>>("sailors");
    }

    BarrelCollection& Barrels() const { return Child<BarrelCollection>("barrels"); }
    SailorInstances& Cooks() const { return ModelAt<SailorInstances>("sailors.cook"); }
    IRandom& Dice() const { return ModelAt<IRandom>("random.dice"); }
};

template <class TModels>
std::string KeysOf(const TModels& models) {
    std::string keys;
    for (const auto& model : models) keys += (keys.empty() ? "" : " ") + model.Key();
    return keys;
}

} // namespace Saltwake::BL
