/*
 * Splits a shader's source into shared code, vertex code and passes, and builds programs from them
 * on demand. Directives fill the tables of properties while parsing, and all other lines go to
 * whichever section is open. A variant is a set of bits saying which properties a material leaves
 * at their defaults: `VariantOf` works it out, `Uniforms` turns it into constants, and `Program`
 * keeps one program for each pass, variant and use of the light map. Since directives look up
 * properties by name, a property has to be declared before `#tint`, `#carry` or `#rest` names it.
 */
#include "Engine/Render/Shader.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ShaderProgram.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

constexpr std::string_view Folder = "Shaders/";

// Holds plain pointers and owns none of them: the constructor adds a shader and the destructor
// takes it out. Being local to the function, the list exists before the first shader asks for it.
std::vector<Shader*>& LoadedShaders() {
    static std::vector<Shader*> shaders;
    return shaders;
}

std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words = Strings::Split(Strings::Trim(line), ' ');
    // Several spaces in a row split into empty words, which would shift the positions that the
    // directives read by.
    std::erase(words, "");
    return words;
}

ShaderProperty ParseProperty(const std::vector<std::string>& words) {
    ShaderProperty property{.Name = At(words, 1), .Kind = ParseEnum<PropertyKind>(At(words, 2))};
    if (property.Kind == PropertyKind::Texture) {
        property.Fallback = ParseEnum<PlainTexture>(At(words, 3));
        return property;
    }
    // The default starts at the fourth word: a float reads one number there, while colours and
    // vectors need all four.
    const int count = property.Kind == PropertyKind::Float ? 1 : 4;
    for (int index = 0; index < count; ++index)
        property.Default[index] = Numbers::ParseFloat(At(words, 3 + index));
    return property;
}

std::string_view GlslTypeOf(PropertyKind kind) {
    return kind == PropertyKind::Float ? "float" : kind == PropertyKind::Texture ? "sampler2D" : "vec4";
}

} // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(fmt::format("{}{}", Folder, name));
}

Shader::Shader(std::string_view source) {
    Parse(source);
    if (_passes.empty()) throw FormatError("A shader needs at least one #pass");
    // Comes last because a constructor that throws runs no destructor, and the list would keep a
    // pointer to a dead shader.
    LoadedShaders().push_back(this);
}

Shader::~Shader() {
    std::erase(LoadedShaders(), this);
}

// The span looks straight into the list, so it must not be held while shaders are made or
// destroyed.
std::span<Shader* const> Shader::Loaded() {
    return LoadedShaders();
}

void Shader::BuildLikelyPrograms() {
    std::uint32_t atRest = _tintIndex >= 0 ? 1 : 0;
    for (std::size_t which = 0; which < _resting.size(); ++which) atRest |= std::uint32_t{2} << which;
    // The program for every material only where it is the one that they draw with: otherwise a material
    // waits for its own program rather than for that one (`Gpu`), and each program that the driver keeps
    // holds about a megabyte.
    std::vector<std::uint32_t> variants{atRest};
    // With a tint and two resting properties `atRest` is 7, and clearing one property at a time
    // adds 5 and 3: materials that set just one of them.
    for (std::size_t which = 0; which < _resting.size(); ++which)
        variants.push_back(atRest & ~(std::uint32_t{2} << which));
    std::ranges::sort(variants);
    variants.erase(std::ranges::unique(variants).begin(), variants.end());
    for (int pass = 0; pass < PassCount(); ++pass) {
        for (const std::uint32_t variant : variants) Program(pass, _lit, variant).UseOnceBuilt(_properties);
    }
}

void Shader::Parse(std::string_view source) {
    for (const std::string& line : Strings::Split(source, '\n')) {
        try {
            // Only a `#` in the first column can start a directive of ours. The section is looked
            // up for each line, because the line before may have opened another.
            if (!line.starts_with('#') || !ParseDirective(WordsOf(line))) OpenSection() += line + '\n';
        } catch (const Error& error) {
            throw FormatError(fmt::format("\"{}\": {}", line, error.what()));
        }
    }
}

/// False for the directives of GLSL itself.
bool Shader::ParseDirective(const std::vector<std::string>& words) {
    const std::string& directive = words.front();
    if (directive == "#property") _properties.push_back(ParseProperty(words));
    else if (directive == "#include") Include(At(words, 1));
    else if (directive == "#lit") _lit = true;
    else if (directive == "#plain") _plain = true;
    else if (directive == "#tint") SetTint(At(words, 1));
    else if (directive == "#carry") {
        if (words.size() < 2) throw FormatError("#carry names the properties that the vertices carry");
        for (std::size_t word = 1; word < words.size(); ++word) AddCarried(words[word]);
    } else if (directive == "#rest") {
        if (words.size() < 2) throw FormatError("#rest names the properties that may rest");
        for (std::size_t word = 1; word < words.size(); ++word) AddResting(words[word]);
    } else if (directive == "#vertex") _inVertexSection = true;
    else if (directive == "#pass") _passes.push_back({.Blending = ParseEnum<Blend>(At(words, 1))});
    else return false;
    return true;
}

void Shader::SetTint(const std::string& property) {
    _tintIndex = IndexOf(property);
    if (_tintIndex < 0 || _properties[_tintIndex].Kind != PropertyKind::Color)
        throw KeyNotFoundError("The tint must be a colour property declared above it");
}

void Shader::AddCarried(const std::string& property) {
    const int index = IndexOf(property);
    if (index < 0 || _properties[index].Kind == PropertyKind::Texture)
        throw KeyNotFoundError(
            "What the vertices carry must be a number, colour or vector declared above it");
    if (Carries(index)) throw FormatError(fmt::format("\"{}\" is carried twice", property));
    // Lanes are handed out in order of naming: two floats get lanes 0 and 1, after which a colour
    // would need 2 + 4 and is refused.
    const int lanes = _properties[index].Kind == PropertyKind::Float ? 1 : 4;
    if (_carriedLanes + lanes > 4)
        throw FormatError("The vertices carry four numbers at most: a colour or vector takes all four");
    _carried.push_back({.Index = index, .Lane = _carriedLanes});
    _carriedLanes += lanes;
}

void Shader::AddResting(const std::string& property) {
    const int index = IndexOf(property);
    if (index < 0) throw KeyNotFoundError("What rests must be a property declared above it");
    if (Carries(index) || index == _tintIndex)
        throw FormatError(fmt::format("\"{}\" reaches the shader otherwise and cannot rest", property));
    if (Contains(_resting, index)) return;
    // A variant's bits, with the light map's beside them, name its program in 32 bits: one for the tint and
    // one for the light map leave 30.
    if (_resting.size() == 30) throw FormatError("At most 30 properties rest");
    // The position in this list, not the index of the property, decides the bit in a variant.
    _resting.push_back(index);
}

// Bit 0 stands for a folded tint, and bit 1 + n for the nth resting property. A folded tint with
// only the second property at rest gives 1 + 4 = 5.
std::uint32_t Shader::VariantOf(const Material& material) const {
    std::uint32_t variant = material.FoldsTint() ? 1 : 0;
    for (std::size_t which = 0; which < _resting.size(); ++which) {
        const int index = _resting[which];
        const Material::Value& value = material.Values()[index];
        const ShaderProperty& property = _properties[index];
        // A texture rests when no picture is set. Numbers must equal the default exactly, since
        // the program will have that default written into it.
        const bool rests = property.Kind == PropertyKind::Texture ? !value.Picture
                           : property.Kind == PropertyKind::Float ? value.Numbers.x == property.Default.x
                                                                  : value.Numbers == property.Default;
        if (rests) variant |= std::uint32_t{2} << which;
    }
    return variant;
}

bool Shader::Carries(int index) const {
    return std::ranges::any_of(_carried, [index](const CarriedProperty& one) { return one.Index == index; });
}

void Shader::Include(const std::string& name) {
    if (Contains(_included, name)) return;
    // Noted before its text is parsed, so that files which include each other come to an end.
    _included.push_back(name);
    const std::optional<std::string> source = Assets::ReadText(fmt::format("{}{}", Folder, name));
    if (!source) throw KeyNotFoundError("No such file");
    // The included lines go through the same parser, so they may declare properties, and their
    // code lands in the section open at the `#include`.
    Parse(*source);
}

std::string& Shader::OpenSection() {
    if (!_passes.empty()) return _passes.back().Code;
    return _inVertexSection ? _vertexCode : _sharedCode;
}

int Shader::IndexOf(std::string_view property) const {
    for (int index = 0; index < std::ssize(_properties); ++index) {
        if (_properties[index].Name == property) return index;
    }
    return -1;
}

std::string Shader::Uniforms(std::uint32_t variant) const {
    const auto constant = [](const ShaderProperty& property) {
        const Vector4& value = property.Default;
        // Nine significant digits bring a float back unchanged. The `float()` around it matters
        // because 1 is written without a decimal point.
        if (property.Kind == PropertyKind::Float) return fmt::format("float({:.9g})", value.x);
        return fmt::format("vec4({:.9g}, {:.9g}, {:.9g}, {:.9g})", value.x, value.y, value.z, value.w);
    };
    std::string uniforms;
    for (int index = 0; index < std::ssize(_properties); ++index) {
        const ShaderProperty& property = _properties[index];
        const auto resting = std::ranges::find(_resting, index);
        const bool rests = resting != _resting.end() && (variant >> (1 + (resting - _resting.begin()))) & 1;
        // A name for the code to test, then the default in place of the uniform: a picture is still bound.
        if (rests) uniforms += fmt::format("#define AT_REST{}\n", property.Name);
        // A folded tint becomes white, so multiplying by it changes nothing.
        if (index == _tintIndex && (variant & 1))
            uniforms += fmt::format("#define {} vec4(1.0)\n", property.Name);
        else if (rests && property.Kind != PropertyKind::Texture)
            uniforms += fmt::format("#define {} {}\n", property.Name, constant(property));
        else if (!Carries(index))
            uniforms += fmt::format("uniform {} {};\n", GlslTypeOf(property.Kind), property.Name);
    }
    return uniforms;
}

ShaderProgram& Shader::Program(int pass, bool withLightMap, std::uint32_t variant) {
    Pass& chosen = At(_passes, pass);
    // Variant 0, the program that fits every material, has a fixed slot with and without the light
    // map; the others are searched for by key.
    std::unique_ptr<ShaderProgram>* found = &chosen.Programs[withLightMap];
    if (variant) {
        // The light map takes the lowest bit, so variant 5 with it has the key 11 and without it
        // 10.
        const std::uint32_t key = variant << 1 | static_cast<std::uint32_t>(withLightMap);
        auto kept = std::ranges::find(chosen.Variants, key, [](const auto& one) { return one.first; });
        if (kept == chosen.Variants.end()) kept = chosen.Variants.emplace(kept, key, nullptr);
        found = &kept->second;
    }
    std::unique_ptr<ShaderProgram>& program = *found;
    // Built on first request. If building throws, the slot stays empty and the next call tries
    // again.
    if (!program) {
        const std::string shared = Uniforms(variant) + _sharedCode;
        std::vector<ShaderProgram::CarriedName> carried;
        for (const CarriedProperty& one : _carried) {
            const bool number = _properties[one.Index].Kind == PropertyKind::Float;
            // A float is read from its own lane, so one in lane 1 is given as "y".
            carried.push_back({.Name = _properties[one.Index].Name,
                               .Lanes = number ? std::string(1, "xyzw"[one.Lane]) : "xyzw"});
        }
        // `LIGHT_MAP` is defined ahead of the shared code, so that code can test it too, but only
        // in the fragment stage.
        program = std::make_unique<ShaderProgram>(ShaderProgram::Source{
            .Name = variant
                        ? fmt::format("Pass {} of the shader \"{}\", variant {}", pass, Address(), variant)
                        : fmt::format("Pass {} of the shader \"{}\"", pass, Address()),
            .Vertex = _vertexCode.empty() ? "" : shared + _vertexCode,
            .Fragment = (withLightMap ? "#define LIGHT_MAP\n" : "") + shared + _passes[pass].Code,
            .Carried = std::move(carried)});
    }
    // The program is held by pointer, so this reference stays good when more variants are added.
    return *program;
}

} // namespace Saltwake::Engine
