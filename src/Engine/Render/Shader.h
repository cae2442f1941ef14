#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "Engine/Assets/Assets.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Saltwake::Engine {

class Material;
class ShaderProgram;

enum class Blend : std::uint8_t {
    Replace,
    /// Premultiplied: a colour of no alpha adds light.
    Alpha,
    /// The two halves of drawing a light map: see "Shaders/Engine/Light".
    Light,
    Shadow
};
SALTWAKE_ENUM_NAMES(Blend, Replace, Alpha, Light, Shadow)

/// What a texture property shows until a material sets it.
enum class PlainTexture : std::uint8_t { White, Black, Clear };
SALTWAKE_ENUM_NAMES(PlainTexture, White, Black, Clear)

enum class PropertyKind : std::uint8_t { Float, Color, Vector, Texture };
SALTWAKE_ENUM_NAMES(PropertyKind, Float, Color, Vector, Texture)

struct ShaderProperty {
    std::string Name;
    PropertyKind Kind = PropertyKind::Float;
    Vector4 Default;
    PlainTexture Fallback = PlainTexture::White;
};

/// A property that the vertices carry, and the first of the four numbers of a vertex that it takes.
struct CarriedProperty {
    int Index = 0;
    int Lane = 0;
};

/// One or more passes of GLSL with the properties that materials may set; docs/rendering.md has the
/// format. The text is checked on loading, and each pass is compiled when first drawn.
class Shader final : public Asset {
public:
    /// `name` is the address without its folder, "Shaders/".
    static Ref<Shader> Find(std::string_view name);

    explicit Shader(std::string_view source);
    ~Shader() override;

    const std::vector<ShaderProperty>& Properties() const { return _properties; }
    /// -1 when there is no such property.
    int IndexOf(std::string_view property) const;
    int PassCount() const { return static_cast<int>(_passes.size()); }
    Blend BlendOf(int pass) const { return _passes.at(pass).Blending; }
    bool IsLit() const { return _lit; }
    /// It only tints each texel, by "_Color" among others, wherever in the shape that lies. So clear
    /// parts of a picture may be left out, and opaque ones drawn without blending.
    bool IsPlain() const { return _plain; }
    /// The index of the colour property that only multiplies the vertex colour, or -1. The batcher
    /// moves such a colour into the vertices, so that renderers that differ in it alone share a call.
    int TintIndex() const { return _tintIndex; }
    /// The properties that reach the shader through the vertices rather than as uniforms: four numbers
    /// a vertex, a colour or vector taking all of them and a number one. Renderers that differ in these
    /// alone share a call; each quad keeps its own values.
    const std::vector<CarriedProperty>& Carried() const { return _carried; }
    bool Carries(int index) const;
    /// Its vertex code may move the corners of quads.
    bool Displaces() const { return !_vertexCode.empty(); }

    /// The properties named by `#rest`, which the shader leaves out of its work while they hold their
    /// defaults.
    const std::vector<int>& Resting() const { return _resting; }
    /// What a program can leave out for the material: bit 0 set when its tint is folded into the vertices,
    /// bit 1 + n when the n-th resting property holds its default. 0 for nothing.
    std::uint32_t VariantOf(const Material& material) const;
    /// For the `Gpu`: the program of a pass for a variant. That of variant 0 draws every material.
    ShaderProgram& Program(int pass, bool withLightMap, std::uint32_t variant = 0);

    /// The shaders loaded now, in the order they were loaded.
    static std::span<Shader* const> Loaded();
    /// Has the drawing thread build, without waiting for it, the programs of each pass that its materials
    /// likely draw with: the variant with the tint folded and every resting property at its default, and
    /// each variant with one of those away from it (a figure that dissolves, one recoloured); the one for
    /// every material only where that is what they draw with. What else a material needs is built when it
    /// is first drawn.
    void BuildLikelyPrograms();

private:
    struct Pass {
        Blend Blending = Blend::Alpha;
        std::string Code;
        /// By light map.
        std::array<std::unique_ptr<ShaderProgram>, 2> Programs;
        /// Those of variants other than 0, by variant and light map.
        std::vector<std::pair<std::uint32_t, std::unique_ptr<ShaderProgram>>> Variants;
    };

    void Parse(std::string_view source);
    void Include(const std::string& name);
    void SetTint(const std::string& property);
    void AddCarried(const std::string& property);
    bool ParseDirective(const std::vector<std::string>& words);
    std::string& OpenSection();
    void AddResting(const std::string& property);
    std::string Uniforms(std::uint32_t variant) const;

    std::vector<ShaderProperty> _properties;
    std::vector<std::string> _included;
    std::vector<int> _resting;
    std::string _sharedCode;
    std::string _vertexCode;
    std::vector<Pass> _passes;
    bool _inVertexSection = false;
    bool _lit = false;
    bool _plain = false;
    int _tintIndex = -1;
    std::vector<CarriedProperty> _carried;
    int _carriedLanes = 0;
};

} // namespace Saltwake::Engine
