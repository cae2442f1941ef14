#include "Engine/Render/Shader.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Engine/Render/ShaderProgram.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

constexpr std::string_view Folder = "Shaders/";

std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words = Strings::Split(Strings::Trim(line), ' ');
    std::erase(words, "");
    return words;
}

ShaderProperty ParseProperty(const std::vector<std::string>& words) {
    ShaderProperty property{.Name = At(words, 1), .Kind = ParseEnum<PropertyKind>(At(words, 2))};
    if (property.Kind == PropertyKind::Texture) {
        property.Fallback = ParseEnum<PlainTexture>(At(words, 3));
        return property;
    }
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
}

Shader::~Shader() = default;

void Shader::Parse(std::string_view source) {
    for (const std::string& line : Strings::Split(source, '\n')) {
        try {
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
    const int lanes = _properties[index].Kind == PropertyKind::Float ? 1 : 4;
    if (_carriedLanes + lanes > 4)
        throw FormatError("The vertices carry four numbers at most: a colour or vector takes all four");
    _carried.push_back({.Index = index, .Lane = _carriedLanes});
    _carriedLanes += lanes;
}

bool Shader::Carries(int index) const {
    return std::ranges::any_of(_carried, [index](const CarriedProperty& one) { return one.Index == index; });
}

void Shader::Include(const std::string& name) {
    if (Contains(_included, name)) return;
    _included.push_back(name);
    const std::optional<std::string> source = Assets::ReadText(fmt::format("{}{}", Folder, name));
    if (!source) throw KeyNotFoundError("No such file");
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

std::string Shader::Uniforms() const {
    std::string uniforms;
    for (int index = 0; index < std::ssize(_properties); ++index) {
        const ShaderProperty& property = _properties[index];
        if (!Carries(index))
            uniforms += fmt::format("uniform {} {};\n", GlslTypeOf(property.Kind), property.Name);
    }
    return uniforms;
}

ShaderProgram& Shader::Program(int pass, bool withLightMap) {
    std::unique_ptr<ShaderProgram>& program = At(_passes, pass).Programs[withLightMap];
    if (!program) {
        const std::string shared = Uniforms() + _sharedCode;
        std::vector<ShaderProgram::CarriedName> carried;
        for (const CarriedProperty& one : _carried) {
            const bool number = _properties[one.Index].Kind == PropertyKind::Float;
            carried.push_back({.Name = _properties[one.Index].Name,
                               .Lanes = number ? std::string(1, "xyzw"[one.Lane]) : "xyzw"});
        }
        program = std::make_unique<ShaderProgram>(ShaderProgram::Source{
            .Name = fmt::format("Pass {} of the shader \"{}\"", pass, Address()),
            .Vertex = _vertexCode.empty() ? "" : shared + _vertexCode,
            .Fragment = (withLightMap ? "#define LIGHT_MAP\n" : "") + shared + _passes[pass].Code,
            .Carried = std::move(carried)});
    }
    return *program;
}

} // namespace Saltwake::Engine
