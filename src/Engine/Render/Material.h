#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Assets/Assets.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

class Shader;
class Texture;

/// A shader with values for its properties. Setting a property that the shader lacks does nothing,
/// and reading one gives zeros. Materials of equal content are drawn together, so copies are cheap.
class Material final : public Asset {
public:
    struct Value {
        Vector4 Numbers;
        Ref<Texture> Picture;
    };

    static constexpr std::string_view StandardShader = "Sprite/Lit";

    /// A new material of the shader that `Shader::Find` gives for the name.
    static Ref<Material> Create(std::string_view shaderName);
    /// Reads {"Shader": name, "_Property": value, ...}.
    static Ref<Material> Parse(const Json& json);

    explicit Material(Ref<Shader> shader);
    ~Material() override;

    Ref<Material> Clone() const;
    /// Never empty: a material is made with its shader.
    Shader& GetShader() const { return *_shader.Held(); }
    bool Has(std::string_view property) const;

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    Ref<Texture> GetTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vector4 value);
    void SetTexture(std::string_view property, Ref<Texture> texture);

    /// In the order of the shader's properties.
    const std::vector<Value>& Values() const { return _values; }
    /// Taken anew whenever a value changes, and never the same for two materials, nor 0: what was worked
    /// out from a material's values holds for as long as its revision stays, and one revision compared
    /// tells that without reading them.
    std::uint64_t Revision() const { return _revision; }
    /// Equal in all that is set once for a draw call: the tint that the vertices hold and the property
    /// that they carry aside. Main thread only: the answer for the last material weighed is kept while
    /// both revisions hold, as the parts of a figure are weighed against one another in every frame.
    bool LooksLike(const Material& other) const;
    /// True when the shader's tint lies within what a vertex colour can hold, so that it is drawn
    /// through the vertices: see `Shader::TintIndex`.
    bool FoldsTint() const;
    /// The folded tint, premultiplied.
    Color Tint() const;

private:
    void Revise();

    Ref<Shader> _shader;
    std::vector<Value> _values;
    std::uint64_t _revision = 0;
    /// What `LooksLike` last found, and the revisions that it held for: a revision is never another
    /// material's, so one let go whose place a new one takes is not taken for it.
    struct Weighed {
        const Material* Other = nullptr;
        std::uint64_t OtherRevision = 0;
        std::uint64_t Revision = 0;
        bool Alike = false;
    };
    mutable Weighed _weighed;
};

/// A field that takes a material's address, or a material written out in place.
struct MaterialField {
    Ref<Material> Value;

    static MaterialField FromJson(const Json& json);
};

} // namespace Saltwake::Engine
