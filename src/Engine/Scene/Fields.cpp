#include "Engine/Scene/Fields.h"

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
    const std::vector<Field> sources = ListFields(describeSource);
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
