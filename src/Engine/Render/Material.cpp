/*
 * Builds materials from a shader or from JSON, reads and sets their values by property name, and
 * judges whether two of them can share a draw call. Values lie in the order of the shader's
 * properties, so an index from the shader serves for both lists. A change to a value ends in
 * Revise, which takes the next number from one counter that all materials share. LooksLike relies
 * on this to reuse its last answer while both revisions stand.
 */
#include "Engine/Render/Material.h"

#include "Base/Json.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace Saltwake::Engine {
namespace {

/// Materials, like all assets, are made and changed on the main thread.
std::uint64_t lastRevision = 0;

/// Bit for bit, so that a zero turning negative counts as a change: a shader can tell them apart.
bool IsSame(const Vector4& left, const Vector4& right) {
    // A NaN also equals itself here when the bits match, so setting the same one again takes no
    // new revision.
    return std::memcmp(&left, &right, sizeof left) == 0;
}

Vector4 VectorOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Material::Value ReadValue(const ShaderProperty& property, const Json& json) {
    if (property.Kind == PropertyKind::Texture) return {.Picture = Assets::Load<Texture>(json.AsString())};
    if (property.Kind == PropertyKind::Float) return {{json.AsFloat(), 0, 0, 0}};
    // Textures and floats are settled above, so for whatever kind is left a string is read as a
    // colour.
    if (json.IsString()) return {VectorOf(Color::Parse(json.AsString()))};

    const JsonArray& numbers = json.AsArray();
    if (numbers.size() > 4) throw FormatError("More than four numbers");
    // Numbers left out keep these: [1, 0.5, 0] becomes an opaque colour for a colour property, and
    // a vector ending in 0 for another.
    Vector4 vector(0, 0, 0, property.Kind == PropertyKind::Color ? 1 : 0);
    for (int index = 0; const Json& number : numbers) vector[index++] = number.AsFloat();
    return {vector};
}

} // namespace

Ref<Material> Material::Create(std::string_view shaderName) {
    return New<Material>(Shader::Find(shaderName));
}

Ref<Material> Material::Parse(const Json& json) {
    if (!json["Shader"].IsString()) throw FormatError("A material needs the name of its \"Shader\"");
    const Ref<Material> material = Create(json["Shader"].AsString());
    const Shader& shader = material->GetShader();
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "Shader") continue;
        try {
            const int index = shader.IndexOf(key);
            // The setters pass over an unknown name in silence, but in written material it is an
            // error, so that a misspelt property comes to light.
            if (index < 0) throw KeyNotFoundError("The shader has no such property");
            material->_values[index] = ReadValue(shader.Properties()[index], value);
            material->Revise();
        } catch (const Error& error) {
            throw FormatError(fmt::format("\"{}\": {}", key, error.what()));
        }
    }
    return material;
}

Material::Material(Ref<Shader> shader) : _shader(std::move(shader)) {
    // One value for each property, so that an index found by the shader is valid in this list too.
    for (const ShaderProperty& property : _shader->Properties()) _values.push_back({property.Default});
    Revise();
}

Material::~Material() = default;

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = New<Material>(_shader);
    copy->_values = _values;
    // The constructor took a revision for the shader's defaults; the values have changed since, so
    // the copy needs another.
    copy->Revise();
    return copy;
}

bool Material::Has(std::string_view property) const {
    return _shader->IndexOf(property) >= 0;
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Vector4 Material::GetVector(std::string_view property) const {
    const int index = _shader->IndexOf(property);
    return index < 0 ? Vector4() : _values[index].Numbers;
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    const int index = _shader->IndexOf(property);
    return index < 0 ? nullptr : _values[index].Picture;
}

void Material::SetColor(std::string_view property, Color value) {
    SetVector(property, VectorOf(value));
}

void Material::SetVector(std::string_view property, Vector4 value) {
    const int index = _shader->IndexOf(property);
    // Setting an equal value keeps the revision, and with it whatever was worked out from the
    // values.
    if (index < 0 || IsSame(_values[index].Numbers, value)) return;
    _values[index].Numbers = value;
    Revise();
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    const int index = _shader->IndexOf(property);
    if (index < 0 || _values[index].Picture == texture) return;
    _values[index].Picture = std::move(texture);
    Revise();
}

void Material::Revise() {
    _revision = ++lastRevision;
}

bool Material::LooksLike(const Material& other) const {
    if (this == &other) return true;
    if (_shader != other._shader) return false;
    // Their values lie apart from both, and reading them again would find what it found the last time.
    if (_weighed.Other == &other && _weighed.OtherRevision == other._revision &&
        _weighed.Revision == _revision)
        return _weighed.Alike;
    const auto alike = [&] {
        // The tint is passed over only if both materials fold it. When one has a component of 1.5,
        // which the vertices cannot hold, the tints are compared like other values.
        const int tint = FoldsTint() && other.FoldsTint() ? _shader->TintIndex() : -1;
        // Both have the same shader by now, so the two lists match in length and order.
        for (std::size_t index = 0; index < _values.size(); ++index) {
            const Value& mine = _values[index];
            const Value& theirs = other._values[index];
            if (static_cast<int>(index) == tint || _shader->Carries(static_cast<int>(index))) continue;
            if (mine.Numbers != theirs.Numbers || mine.Picture != theirs.Picture) return false;
        }
        return true;
    };
    // There is one slot, so weighing a third material replaces the answer. The other material
    // learns nothing of it and weighs anew when asked in turn.
    _weighed = {&other, other._revision, _revision, alike()};
    return _weighed.Alike;
}

bool Material::FoldsTint() const {
    const int index = _shader->TintIndex();
    if (index < 0) return false;
    const Vector4& tint = _values[index].Numbers;
    // Both ends count as within range. A NaN fails these comparisons, so such a tint is not
    // folded.
    return glm::all(glm::greaterThanEqual(tint, Vector4(0))) &&
           glm::all(glm::lessThanEqual(tint, Vector4(1)));
}

Color Material::Tint() const {
    // Check FoldsTint first: for a shader without a tint the index is negative, and `at` throws.
    const Vector4& tint = _values.at(_shader->TintIndex()).Numbers;
    // A tint of (1, 0.5, 0, 0.5) gives (0.5, 0.25, 0, 0.5).
    return {tint.x * tint.w, tint.y * tint.w, tint.z * tint.w, tint.w};
}

MaterialField MaterialField::FromJson(const Json& json) {
    // Null leaves the field without a material; a string is taken as an address, and anything else
    // is parsed in place.
    if (json.IsNull()) return {};
    return {json.IsString() ? Assets::Load<Material>(json.AsString()) : Material::Parse(json)};
}

} // namespace Saltwake::Engine
