#pragma once

#include "Base/Color.h"
#include "Base/Enum.h"
#include "Base/FunctionRef.h"
#include "Base/Json.h"
#include "Base/Math.h"
#include "Base/Signal.h"
#include "Engine/Assets/Asset.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Saltwake::Engine {

class Fields;

/// What a text field stands for, so that the content checker can verify it.
enum class Meaning { Plain, LocaleKey, Address };

/// The class of object that a reference field wants.
struct ReferenceKind {
    const std::type_info& Class;
    bool (*Accepts)(const Object&);
};

/// Finds the targets of references for the component that a template is setting up.
class ReferenceScope {
public:
    /// These two throw when the path leads nowhere.
    virtual Object& Follow(std::string_view path, const ReferenceKind& kind) = 0;
    virtual std::vector<Object*> FollowAll(std::string_view pattern, const ReferenceKind& kind) = 0;
    /// These two stand in for a field that the template leaves out; they may find nothing.
    virtual Object* Guess(std::string_view field, bool required, const ReferenceKind& kind) = 0;
    virtual std::vector<Object*> GuessAll(std::string_view field, bool required,
                                          const ReferenceKind& kind) = 0;

protected:
    ~ReferenceScope() = default;
};

/// Turns JSON into the values of declared fields, keeping track of where it is so that every error
/// can say so. Include Fields.h to use it.
class FieldReader {
public:
    /// Raised for every locale key and address read: its meaning, its text, and where it stands.
    static Signal<Meaning, const std::string&, const std::string&>& Mentioned();

    /// `where` opens every error, and starts with the file's name.
    explicit FieldReader(std::string where, ReferenceScope* scope = nullptr);

    /// Reads any type that a field may have, a record with `Describe` included.
    template <class T>
    void Read(const Json& json, T& value);

    /// Reads the fields that `describe` declares. A value that is no object sets the first field.
    void ReadRecord(const Json& json, FunctionRef<void(Fields&)> describe);

    void Mention(Meaning meaning, const std::string& text) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // The building blocks of `Read`.
    void ReadPlain(const Json& json, bool& value) const;
    void ReadPlain(const Json& json, float& value) const;
    void ReadPlain(const Json& json, double& value) const;
    void ReadPlain(const Json& json, std::string& value) const;
    /// One number stands for all components; a `Vector3` given two keeps its z.
    void ReadPlain(const Json& json, Vector2& value) const;
    void ReadPlain(const Json& json, Vector3& value) const;
    void ReadPlain(const Json& json, Vector4& value) const;
    void ReadPlain(const Json& json, Vector2Int& value) const;
    /// "#rrggbb", "#rrggbbaa" and their short forms, or three or four numbers.
    void ReadPlain(const Json& json, Color& value) const;
    void ReadPlain(const Json& json, Json& value) const;
    int64_t ReadInteger(const Json& json, int64_t min, int64_t max) const;
    int ReadEnum(const Json& json, const EnumTable& table) const;
    Ref<Asset> ReadAsset(const Json& json, const ReferenceKind& kind) const;
    /// Throws unless a template is being read.
    ReferenceScope& Scope() const;
    bool HasScope() const { return _scope != nullptr; }
    /// Runs `read` one step further in, and gives whatever it throws its place.
    void Within(std::string_view step, FunctionRef<void()> read);

private:
    friend class RecordReading;

    std::string _where;
    ReferenceScope* _scope;
    Meaning _meaning = Meaning::Plain;
};

} // namespace Saltwake::Engine
