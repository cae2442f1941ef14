/*
 * Ties each Object to its Lifetime and keeps a census of live objects per type. New fetches the
 * type's counter once and adopts the object after construction; the destructor expires the handles
 * and takes the object off the counter again.
 */
#include "Base/Object.h"

#include "Base/TypeName.h"

#include <fmt/format.h>
#include <mutex>

namespace Saltwake {
namespace {

struct Census {
    std::mutex mutex;
    std::map<const std::type_info*, std::atomic<int>> counts;
};

// Never destroyed, because objects may still be freed while the process exits.
Census& GetCensus() {
    static auto* census = new Census;
    return *census;
}

} // namespace

// The constructor's own hold on the Lifetime is given up once, by Adopt or, without adoption, by
// the destructor.
Object::Object() : _lifetime(new Lifetime(*this)) {}

Object::~Object() {
    _lifetime->_object = nullptr;
    _lifetime->_isExpired = true;
    if (_instanceCount) --*_instanceCount;
    else _lifetime->Release(); // Never adopted: its constructor threw, or it was not made with New.
}

void Object::Collect() {
    Lifetime::CollectQueued();
}

std::map<std::string, int> Object::LiveInstances() {
    Census& census = GetCensus();
    const std::scoped_lock lock(census.mutex);
    std::map<std::string, int> counts;
    for (const auto& [type, count] : census.counts) {
        if (count > 0) counts[TypeName(*type)] += count;
    }
    return counts;
}

Object::InstanceCount& Object::InstanceCountOf(const std::type_info& type) {
    Census& census = GetCensus();
    const std::scoped_lock lock(census.mutex);
    // The lock guards only the map. Map nodes never move, so the returned reference stays valid as
    // types are added, and the atomic counter needs no lock.
    return census.counts[&type];
}

void Object::Adopt(InstanceCount& count) {
    _instanceCount = &count;
    ++count;
    // New already holds a Ref here, so this is not the last hold.
    _lifetime->Release();
}

void Detail::ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
    throw InvalidCastError(fmt::format("Cannot cast {} to {}", TypeName(from), TypeName(to)));
}

} // namespace Saltwake
