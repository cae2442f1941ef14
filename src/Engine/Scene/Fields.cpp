/*
 * Lists and copies declared fields, and keeps the table that leads from an original object to its
 * twin. ListFields and CopyFields turn a describe function into calls to a callback through
 * FieldVisitor. In Twins, Seal sorts the walked pairs by original, which the binary search in Find
 * relies on.
 */
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace Saltwake::Engine {
namespace {

class FieldVisitor final : public Fields {
public:
    explicit FieldVisitor(FunctionRef<void(const Field&)> visit) : _visit(visit) {}

    void Visit(const Field& field) override { _visit(field); }

private:
    FunctionRef<void(const Field&)> _visit;
};

void ForEachField(FunctionRef<void(Fields&)> describe, FunctionRef<void(const Field&)> visit) {
    FieldVisitor visitor(visit);
    describe(visitor);
}

} // namespace

void Twins::Diverge(std::size_t step) {
    _same = false;
    _walk.clear();
    for (std::size_t index = 0; index < step; ++index) _walk.push_back(_sorted[_order[index]]);
}

void Twins::Seal() {
    // A walk that matched the kept order to its end needs no new sort; one that stopped short is
    // first turned back into its own list of steps.
    if (_same && _count == _order.size()) return;
    if (_same) Diverge(_count);
    _order.resize(_walk.size());
    for (std::uint32_t index = 0; index < _order.size(); ++index) _order[index] = index;
    std::ranges::sort(_order, {}, [&](std::uint32_t index) { return _walk[index].Original; });
    _sorted.resize(_walk.size());
    for (std::uint32_t place = 0; place < _order.size(); ++place) _sorted[place] = _walk[_order[place]];
    // From place by original to place in the walk's order: where each step's original lies.
    std::vector<std::uint32_t>& places = _order;
    // Originals walked as C, A, B sort to the steps 1, 2, 0; inverted, that is 2, 0, 1, so step 0
    // finds C at place 2.
    std::vector<std::uint32_t> inverse(places.size());
    for (std::uint32_t place = 0; place < places.size(); ++place) inverse[places[place]] = place;
    places = std::move(inverse);
    _walk.clear();
    _same = true;
}

Object* Twins::Find(const Object* original) const {
    const auto found = std::ranges::lower_bound(_sorted, original, std::less<>{}, &Pair::Original);
    return found != _sorted.end() && found->Original == original ? found->Twin : nullptr;
}

std::vector<Field> ListFields(FunctionRef<void(Fields&)> describe) {
    constexpr size_t UsualCount = 16;
    std::vector<Field> fields;
    fields.reserve(UsualCount);
    ForEachField(describe, [&](const Field& field) { fields.push_back(field); });
    return fields;
}

void CopyFields(FunctionRef<void(Fields&)> describeSource, FunctionRef<void(Fields&)> describeTarget,
                const Twins& twins) {
    // A list for each level of records within records, kept from one copy to the next: every copy of
    // a template lists the fields of each of its components.
    thread_local std::deque<std::vector<Field>> lists;
    thread_local std::size_t depth = 0;
    // Growing a deque at its end does not move its elements, so the references that outer levels
    // hold to their lists stay valid.
    if (lists.size() <= depth) lists.emplace_back().reserve(16);
    std::vector<Field>& sources = lists[depth];
    sources.clear();
    ForEachField(describeSource, [&](const Field& field) { sources.push_back(field); });
    // Raised before copying, since the copy of a nested record may come back here and must not
    // clear this level's list. Leave lowers it even when a copy throws.
    ++depth;
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    size_t index = 0;
    ForEachField(describeTarget, [&](const Field& target) {
        // Fields are paired by position, not by name, so both sides must declare them in the same
        // order.
        const Field& source = At(sources, static_cast<long long>(index++));
        if (&source.Type != &target.Type) {
            throw InvalidOperationError("Two records of one class declare different fields");
        }
        target.Type.Copy(source.Value, target.Value, twins);
    });
}

} // namespace Saltwake::Engine
