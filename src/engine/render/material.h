#pragma once

#include "base/vectors.h"
#include "engine/render/texture.h"

#include <map>

namespace Pourwell
{
/// Four numbers for a shader.
struct Vec4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const Vec4&) const = default;
};

enum class BlendMode
{
    Normal,
    Additive,
    Multiply
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its uniforms. Wherever a material is asked for, null means plain textured drawing.
class Material
{
public:
    using Values = std::map<std::string, Vec4, std::less<>>;
    using Textures = std::map<std::string, TexturePtr, std::less<>>;

    /// The shader is GLSL that defines `vec4 Shade()`; see docs/drawing.md. An empty one draws plainly.
    explicit Material(std::string name, std::string shader = {}, BlendMode blend = BlendMode::Normal);

    /// The shared material of assets/shaders/<name>.frag. Folders in the path are ignored. Null, and a failed lookup,
    /// when there is none.
    static MaterialPtr Load(std::string_view path);
    /// Shared: plain drawing that adds light.
    static const MaterialPtr& Additive();

    /// A value for every shader that has a uniform of that name.
    static void SetGlobal(std::string_view name, float value);
    static const Values& Globals();

    /// A copy whose values can change without touching this one.
    MaterialPtr Copy() const;

    const std::string& Name() const { return _name; }
    const std::string& Shader() const { return _shader; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

    void Set(std::string_view name, float value) { Set(name, Vec4{value}); }
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4{value.x, value.y}); }
    void Set(std::string_view name, Color value) { Set(name, Vec4{value.r, value.g, value.b, value.a}); }
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, TexturePtr texture);
    /// Zero when it was never set.
    Vec4 Get(std::string_view name) const;
    float GetFloat(std::string_view name) const { return Get(name).x; }

    const Values& AllValues() const { return _values; }
    const Textures& AllTextures() const { return _textures; }

private:
    std::string _name;
    std::string _shader;
    BlendMode _blend;
    Values _values;
    Textures _textures;
};
} // namespace Pourwell
