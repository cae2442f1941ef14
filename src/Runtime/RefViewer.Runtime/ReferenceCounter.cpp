/*
 * Keeps the number of live objects for each class and a link from each class to its direct base,
 * both under one mutex. Tally members call Add as objects come and go, and Counted calls Declare
 * while statics are initialised.
 */
#include "Runtime/RefViewer.Runtime/ReferenceCounter.h"

#include <mutex>
#include <unordered_map>

namespace Saltwake::RefViewer {
namespace {

struct Census {
    std::mutex mutex;
    std::unordered_map<std::type_index, int> references;
    std::unordered_map<std::type_index, std::type_index> bases;
};

// Never destroyed, so that static objects can be counted too.
Census& TheCensus() {
    // Made on first use, so a Declare from a static initialiser of another source finds it ready,
    // whatever the order.
    static Census& census = *new Census;
    return census;
}

} // namespace

int ReferenceCounter::GetCount(std::type_index type) {
    Census& census = TheCensus();
    const std::scoped_lock lock(census.mutex);
    const auto found = census.references.find(type);
    return found == census.references.end() ? 0 : found->second;
}

std::vector<std::type_index> ReferenceCounter::GetBaseTypes(std::type_index type) {
    Census& census = TheCensus();
    const std::scoped_lock lock(census.mutex);
    std::vector<std::type_index> ancestors;
    // For Sloop the links lead to Ship, then to ReferenceCounter, which has no link of its own and
    // ends the walk. An undeclared type gives an empty list.
    for (auto link = census.bases.find(type); link != census.bases.end();
         link = census.bases.find(link->second)) {
        ancestors.push_back(link->second);
    }
    return ancestors;
}

void ReferenceCounter::Add(std::type_index type, int change) {
    Census& census = TheCensus();
    const std::scoped_lock lock(census.mutex);
    // A type seen for the first time starts from 0.
    census.references[type] += change;
}

bool ReferenceCounter::Declare(std::type_index type, std::type_index base) {
    Census& census = TheCensus();
    const std::scoped_lock lock(census.mutex);
    return census.bases.emplace(type, base).second;
}

} // namespace Saltwake::RefViewer
