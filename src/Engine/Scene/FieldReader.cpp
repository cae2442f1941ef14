/*
 * Sets declared fields from JSON and puts the path at which a failure arose in front of its
 * message. ReadRecord passes a RecordReading to a describe function, which calls Visit field by
 * field; Visit reads the value or asks for a guess, and Finish then reports unknown and unset
 * fields. Within lengthens the one shared path for a nested step. The reader also carries the
 * meaning of the field being read, which the text overload of ReadPlain announces through
 * Mentioned.
 */
#include "Engine/Scene/FieldReader.h"

#include "Base/Strings.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <span>

namespace Saltwake::Engine {
namespace {

/// Already says where it happened, so the steps further out let it pass.
struct PlacedError : ContentError {
    using ContentError::ContentError;
};

void ReadNumbers(const Json& json, std::span<float> numbers, size_t fewest) {
    const JsonArray& given = json.AsArray();
    if (given.size() < fewest || given.size() > numbers.size()) {
        throw FormatError(fmt::format("expected {} numbers, not {}", numbers.size(), given.size()));
    }
    for (size_t i = 0; i < given.size(); ++i) numbers[i] = given[i].AsFloat();
}

template <class Vector>
void ReadVector(const Json& json, Vector& vector, size_t fewest) {
    std::array<float, Vector::length()> numbers;
    // The present values go in first, so a Vector3 at (1, 2, 3) given [5, 6] becomes (5, 6, 3),
    // while the single number 5 makes (5, 5, 5). The vector itself is written last, so a failed
    // read leaves it as it was.
    for (int i = 0; i < Vector::length(); ++i) numbers[i] = json.IsNumber() ? json.AsFloat() : vector[i];
    if (!json.IsNumber()) ReadNumbers(json, numbers, fewest);
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
}

} // namespace

/// One pass of a `Describe` over the JSON that sets its fields.
class RecordReading final : public Fields {
public:
    RecordReading(const Json& json, FieldReader& reader) : _json(json), _reader(reader) {}

    bool IsLoading() const override { return true; }

    void Visit(const Field& field) override {
        // Tested before the name is added below, so only the first field can take a value that is
        // no object.
        const bool takesShorthand = _names.empty() && !_json.IsObject();
        const Json* given = takesShorthand ? &_json : _json.Find(field.Name);
        _names.emplace_back(field.Name);
        // Kept on the reader while the field is read, so that reading its text knows the meaning;
        // a nested record's fields replace it in turn and put it back.
        const Meaning outerMeaning = std::exchange(_reader._meaning, field.Means);
        _reader.Within('.' + _names.back(), [&] {
            if (given && !given->IsNull()) return field.Type.Read(*given, field.Value, _reader);
            // An explicit null reads nothing and also rules out a guess, so a required field given
            // null counts as unset.
            const bool guessed =
                !given && field.Type.Guess(field.Name, field.IsRequired, field.Value, _reader);
            if (field.IsRequired && !guessed && _unset.empty()) _unset = field.Name;
        });
        _reader._meaning = outerMeaning;
    }

    /// A misspelt field is reported first, since it often is why another is missing.
    void Finish() const {
        if (_json.IsObject()) {
            // Needs the complete list of names, so Finish may run only after the describe function
            // has declared its fields.
            for (const auto& [key, value] : _json.AsObject()) RefuseIfUnknown(key);
        } else if (_names.empty()) {
            _reader.Fail("it has no fields; write {}");
        }
        if (!_unset.empty())
            _reader.Fail(fmt::format("the required field \"{}\" is not set or bound", _unset));
    }

private:
    void RefuseIfUnknown(const std::string& key) const {
        if (std::ranges::find(_names, key) != _names.end()) return;
        _reader.Fail(fmt::format("unknown field \"{}\" (it has: {})", key, Strings::Join(_names, ", ")));
    }

    const Json& _json;
    FieldReader& _reader;
    std::vector<std::string> _names;
    std::string _unset;
};

Signal<Meaning, const std::string&, const std::string&>& FieldReader::Mentioned() {
    static Signal<Meaning, const std::string&, const std::string&> signal;
    return signal;
}

FieldReader::FieldReader(std::string where, ReferenceScope* scope)
    : _where(std::move(where)), _scope(scope) {}

void FieldReader::ReadRecord(const Json& json, FunctionRef<void(Fields&)> describe) {
    RecordReading reading(json, *this);
    // The empty step adds nothing to the path; it is there to give errors thrown by the describe
    // function itself their place.
    Within("", [&] { describe(reading); });
    reading.Finish();
}

void FieldReader::Mention(Meaning meaning, const std::string& text) const {
    if (meaning != Meaning::Plain && !text.empty()) Mentioned()(meaning, text, _where);
}

void FieldReader::Fail(std::string_view problem) const {
    throw PlacedError(fmt::format("{}: {}", _where, problem));
}

void FieldReader::Within(std::string_view step, FunctionRef<void()> read) {
    // The length is enough to undo the step once the read returns: "ui.json" has 7 characters,
    // ".Shape" makes it 13, and the resize below brings it back to 7.
    const size_t outerLength = _where.size();
    _where += step;
    try {
        read();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    _where.resize(outerLength);
}

ReferenceScope& FieldReader::Scope() const {
    if (!_scope) Fail("only a template or a scene can refer to objects");
    return *_scope;
}

void FieldReader::ReadPlain(const Json& json, bool& value) const {
    value = json.AsBool();
}

void FieldReader::ReadPlain(const Json& json, float& value) const {
    value = json.AsFloat();
}

void FieldReader::ReadPlain(const Json& json, double& value) const {
    value = json.AsDouble();
}

void FieldReader::ReadPlain(const Json& json, std::string& value) const {
    value = json.AsString();
    Mention(_meaning, value);
}

void FieldReader::ReadPlain(const Json& json, Vector2& value) const {
    ReadVector(json, value, 2);
}

void FieldReader::ReadPlain(const Json& json, Vector3& value) const {
    ReadVector(json, value, 2);
}

void FieldReader::ReadPlain(const Json& json, Vector4& value) const {
    ReadVector(json, value, 4);
}

void FieldReader::ReadPlain(const Json& json, Vector2Int& value) const {
    if (json.AsArray().size() != 2) Fail("expected 2 whole numbers");
    for (int i = 0; i < 2; ++i)
        value[i] = static_cast<int>(ReadInteger(json.AsArray()[i], INT32_MIN, INT32_MAX));
}

void FieldReader::ReadPlain(const Json& json, Color& value) const {
    if (json.IsString()) {
        value = Color::Parse(json.AsString());
        return;
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour, whatever alpha the field had
    // before.
    std::array<float, 4> channels{0, 0, 0, 1};
    ReadNumbers(json, channels, 3);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void FieldReader::ReadPlain(const Json& json, Json& value) const {
    value = json;
}

int64_t FieldReader::ReadInteger(const Json& json, int64_t min, int64_t max) const {
    // Compared as 64 bits, so that a number too large for a narrower target is refused before the
    // caller casts it.
    const int64_t value = json.AsInteger();
    if (value < min || value > max) Fail(fmt::format("{} is not between {} and {}", value, min, max));
    return value;
}

int FieldReader::ReadEnum(const Json& json, const EnumTable& table) const {
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        // A whole number is matched by value and anything else by name. The names gathered on the
        // way are complete only when no entry matched, which is when the message needs them.
        if (json.IsInteger() ? json.AsInteger() == entry.value : json.AsString() == entry.name)
            return entry.value;
        names.push_back(entry.name);
    }
    Fail(fmt::format("{} is none of {}", json.ToText(), Strings::Join(names, ", ")));
}

Ref<Asset> FieldReader::ReadAsset(const Json& json, const ReferenceKind& kind) const {
    Ref<Asset> asset = Assets::Load(json.AsString(), kind.Class);
    if (!kind.Accepts(*asset)) Assets::RefuseKind(json.AsString(), *asset, kind.Class);
    return asset;
}

} // namespace Saltwake::Engine
