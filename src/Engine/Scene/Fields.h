#pragma once

#include "Engine/Scene/FieldReader.h"
#include "Engine/Scene/SceneObject.h"

#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Saltwake::Engine {

/// Leads each object and component of a subtree that is being cloned to its copy. The originals
/// come in the order of the walk that copies them, and are looked up among themselves sorted. Kept
/// from one copy of a subtree to the next, it sorts nothing again while the walk meets the same
/// originals in the same order, and only writes their copies in.
class Twins {
public:
    /// Begins a walk.
    void Clear() {
        _count = 0;
        _same = true;
    }
    /// The next original of the walk, and its copy.
    void Add(const Object* original, Object* twin) {
        const std::size_t step = _count++;
        if (_same && step < _order.size() && _sorted[_order[step]].Original == original) {
            _sorted[_order[step]].Twin = twin;
            return;
        }
        if (_same) Diverge(step);
        _walk.push_back({original, twin});
    }
    /// Ends a walk: from here on `Find` answers.
    void Seal();
    /// The copy of `original`, or null where it lies outside the subtree.
    Object* Find(const Object* original) const;

private:
    struct Pair {
        const Object* Original;
        Object* Twin;
    };

    /// Keeps the pairs that the walk has met so far, in its order, to be sorted anew.
    void Diverge(std::size_t step);

    std::vector<Pair> _sorted;
    /// Where each original of the walk lies in `_sorted`.
    std::vector<std::uint32_t> _order;
    /// The pairs of a walk that differs from the last one, in its order.
    std::vector<Pair> _walk;
    std::size_t _count = 0;
    bool _same = true;
};

/// The operations on one C++ type of field, with the type erased.
struct FieldType {
    const std::type_info& Class;
    void (*Read)(const Json& json, void* value, FieldReader& reader);
    /// Finds a value for a field that the JSON leaves out; false when there is none to find.
    bool (*Guess)(std::string_view name, bool required, void* value, FieldReader& reader);
    void (*Copy)(const void* source, void* target, const Twins& twins);
    /// Does nothing unless the type is a record.
    void (*Describe)(void* value, Fields& fields);
};

struct Field {
    std::string_view Name;
    void* Value;
    const FieldType& Type;
    bool IsRequired;
    Meaning Means;
};

template <class T>
const FieldType& FieldTypeOf();

/// Receives the declarations that a `Describe` method makes. Loading, cloning, clip animation and
/// the content checker are each one way of listening to them.
///
/// A field may be a bool, a number, a string, a named enumeration, a vector, a `Color` or a `Json`;
/// a `Weak` or `Ref` to a scene object or a component; a `Ref` to an asset; a record, which is any
/// struct with `Describe`; any type with a static `FromJson(const Json&[, FieldReader&])`; and a
/// `std::optional`, a `std::vector` or an `OrderedMap` by string of any of these.
class Fields {
public:
    /// The template must set it or, for a reference, hold a descendant of that name.
    template <class T>
    void Required(std::string_view name, T& value, Meaning meaning = Meaning::Plain) {
        Visit({name, &value, FieldTypeOf<T>(), true, meaning});
    }

    /// Keeps its value when the template has nothing for it.
    template <class T>
    void Optional(std::string_view name, T& value, Meaning meaning = Meaning::Plain) {
        Visit({name, &value, FieldTypeOf<T>(), false, meaning});
    }

    /// True while JSON is being read. Each field is read as it is declared, so one may go on to
    /// set the defaults of those after it.
    virtual bool IsLoading() const { return false; }
    virtual void Visit(const Field& field) = 0;

protected:
    ~Fields() = default;
};

/// The fields that a `Describe` declares, in order.
std::vector<Field> ListFields(FunctionRef<void(Fields&)> describe);

/// Copies the declared fields between two records of one class.
void CopyFields(FunctionRef<void(Fields&)> describeSource, FunctionRef<void(Fields&)> describeTarget,
                const Twins& twins);

template <class T>
concept DescribesFields = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
const ReferenceKind& ReferenceKindOf() {
    static constexpr ReferenceKind kind{
        typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    return kind;
}

/// How a type is read, guessed and copied. This general form serves plain values and records.
template <class T>
struct FieldTraits {
    static constexpr bool ParsesWithReader =
        requires(const Json& json, FieldReader& reader) { T::FromJson(json, reader); };
    static constexpr bool Parses = requires(const Json& json) { T::FromJson(json); };
    static constexpr bool IsRecord = DescribesFields<T> && !Parses && !ParsesWithReader;

    static void Read(const Json& json, T& value, FieldReader& reader) {
        if constexpr (ParsesWithReader) value = T::FromJson(json, reader);
        else if constexpr (Parses) value = T::FromJson(json);
        else if constexpr (IsRecord) reader.ReadRecord(json, [&](Fields& fields) { value.Describe(fields); });
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(reader.ReadEnum(json, EnumTableOf(value)));
        else if constexpr (std::integral<T> && !std::same_as<T, bool>) value = ReadInteger(json, reader);
        else reader.ReadPlain(json, value);
    }

    /// A required record may be left out when its own fields can all be guessed.
    static bool Guess(std::string_view, bool required, T& value, FieldReader& reader) {
        if (IsRecord && required) Read(JsonObject{}, value, reader);
        return IsRecord && required;
    }

    static void Copy(const T& source, T& target, const Twins& twins) {
        if constexpr (IsRecord) {
            CopyFields([&](Fields& fields) { const_cast<T&>(source).Describe(fields); },
                       [&](Fields& fields) { target.Describe(fields); }, twins);
        } else {
            target = source;
        }
    }

private:
    static auto ReadInteger(const Json& json, FieldReader& reader) {
        using Limits = std::numeric_limits<T>;
        constexpr auto max = static_cast<int64_t>(std::min<uint64_t>(Limits::max(), INT64_MAX));
        return static_cast<T>(reader.ReadInteger(json, Limits::min(), max));
    }
};

/// A `Ref` or `Weak` to an asset, a scene object or a component.
template <class Handle, class T>
struct HandleTraits {
    static constexpr bool IsAsset = std::derived_from<T, Asset>;
    using Target = T;

    static void Read(const Json& json, Handle& value, FieldReader& reader) {
        if (json.IsNull()) value = nullptr;
        else if (IsAsset) value = dynamic_cast<T*>(reader.ReadAsset(json, ReferenceKindOf<T>()).Get());
        else value = dynamic_cast<T*>(&reader.Scope().Follow(json.AsString(), ReferenceKindOf<T>()));
    }

    static bool Guess(std::string_view name, bool required, Handle& value, FieldReader& reader) {
        if (IsAsset || !reader.HasScope()) return false;
        Object* found = reader.Scope().Guess(name, required, ReferenceKindOf<T>());
        if (found) value = dynamic_cast<T*>(found);
        return found != nullptr;
    }

    static void Copy(const Handle& source, Handle& target, const Twins& twins) {
        Object* const twin = IsAsset ? nullptr : twins.Find(dynamic_cast<const Object*>(source.Get()));
        target = twin ? Handle(dynamic_cast<T*>(twin)) : source;
    }
};

template <class T>
struct FieldTraits<Ref<T>> : HandleTraits<Ref<T>, T> {};

template <class T>
struct FieldTraits<Weak<T>> : HandleTraits<Weak<T>, T> {};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, FieldReader& reader) {
        if (json.IsNull()) value.reset();
        else FieldTraits<T>::Read(json, value.emplace(), reader);
    }

    static bool Guess(std::string_view, bool, std::optional<T>&, FieldReader&) { return false; }

    static void Copy(const std::optional<T>& source, std::optional<T>& target, const Twins& twins) {
        if (source) FieldTraits<T>::Copy(*source, target.emplace(), twins);
        else target.reset();
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool PointsIntoTree = requires { requires !FieldTraits<T>::IsAsset; };

    static void Read(const Json& json, std::vector<T>& list, FieldReader& reader) {
        if constexpr (PointsIntoTree) {
            if (json.IsString()) return Assign(reader.Scope().FollowAll(json.AsString(), Kind()), list);
        }
        list.clear();
        for (const Json& entry : json.AsArray()) {
            T element{};
            reader.Within('[' + std::to_string(list.size()) + ']',
                          [&] { FieldTraits<T>::Read(entry, element, reader); });
            list.push_back(std::move(element));
        }
    }

    static bool Guess(std::string_view name, bool required, std::vector<T>& list, FieldReader& reader) {
        if constexpr (PointsIntoTree) {
            if (reader.HasScope()) Assign(reader.Scope().GuessAll(name, required, Kind()), list);
        }
        return PointsIntoTree && !list.empty();
    }

    static void Copy(const std::vector<T>& source, std::vector<T>& target, const Twins& twins) {
        target.clear();
        target.reserve(source.size());
        for (const T& original : source) {
            T element{};
            FieldTraits<T>::Copy(original, element, twins);
            target.push_back(std::move(element));
        }
    }

private:
    static const ReferenceKind& Kind() { return ReferenceKindOf<typename FieldTraits<T>::Target>(); }

    static void Assign(const std::vector<Object*>& targets, std::vector<T>& list) {
        list.clear();
        for (Object* target : targets) list.emplace_back(dynamic_cast<FieldTraits<T>::Target*>(target));
    }
};

template <class T>
struct FieldTraits<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Read(const Json& json, Map& map, FieldReader& reader) {
        map.Clear();
        for (const auto& [key, entry] : json.AsObject()) {
            reader.Within('.' + key, [&] { FieldTraits<T>::Read(entry, map[key], reader); });
        }
    }

    static bool Guess(std::string_view, bool, Map&, FieldReader&) { return false; }

    static void Copy(const Map& source, Map& target, const Twins& twins) {
        target.Clear();
        for (const auto& [key, original] : source) FieldTraits<T>::Copy(original, target[key], twins);
    }
};

template <class T>
const FieldType& FieldTypeOf() {
    using Traits = FieldTraits<T>;
    static constexpr FieldType type{
        typeid(T),
        [](const Json& json, void* value, FieldReader& reader) {
            Traits::Read(json, *static_cast<T*>(value), reader);
        },
        [](std::string_view name, bool required, void* value, FieldReader& reader) {
            return Traits::Guess(name, required, *static_cast<T*>(value), reader);
        },
        [](const void* source, void* target, const Twins& twins) {
            Traits::Copy(*static_cast<const T*>(source), *static_cast<T*>(target), twins);
        },
        []([[maybe_unused]] void* value, [[maybe_unused]] Fields& fields) {
            if constexpr (DescribesFields<T>) static_cast<T*>(value)->Describe(fields);
        }};
    return type;
}

template <class T>
void FieldReader::Read(const Json& json, T& value) {
    Within("", [&] { FieldTraits<T>::Read(json, value, *this); });
}

} // namespace Saltwake::Engine
