#include "Engine/Scene/Fields.h"

#include <deque>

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
    if (lists.size() <= depth) lists.emplace_back().reserve(16);
    std::vector<Field>& sources = lists[depth];
    sources.clear();
    ForEachField(describeSource, [&](const Field& field) { sources.push_back(field); });
    ++depth;
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    size_t index = 0;
    ForEachField(describeTarget, [&](const Field& target) {
        const Field& source = At(sources, static_cast<long long>(index++));
        if (&source.Type != &target.Type) {
            throw InvalidOperationError("Two records of one class declare different fields");
        }
        target.Type.Copy(source.Value, target.Value, twins);
    });
}

} // namespace Saltwake::Engine
