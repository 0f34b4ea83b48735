#include "engine/render/material.h"

#include "engine/system/engine_state.h"
#include "engine/system/failed_lookups.h"
#include "engine/system/resources.h"

namespace Pourwell
{
namespace
{
struct MaterialLibrary
{
    std::map<std::string, MaterialPtr, std::less<>> loaded;
    Material::Values globals;
};

BlendMode BlendOf(std::string_view shader)
{
    if (shader.find("#pragma blend additive") != std::string_view::npos)
        return BlendMode::Additive;
    return shader.find("#pragma blend multiply") != std::string_view::npos ? BlendMode::Multiply : BlendMode::Normal;
}
} // namespace

Material::Material(std::string name, std::string shader, BlendMode blend)
    : _name(std::move(name)), _shader(std::move(shader)), _blend(blend)
{
}

MaterialPtr Material::Load(std::string_view path)
{
    const std::string name(path.substr(path.rfind('/') + 1));
    MaterialPtr& material = EngineState<MaterialLibrary>().loaded[name];
    if (material)
        return material;
    if (const std::optional<std::string> shader = Resources::TryReadText("shaders/" + name + ".frag"))
        material = std::make_shared<Material>(name, *shader, BlendOf(*shader));
    else
        FailedLookups::Record("material", path);
    return material;
}

const MaterialPtr& Material::Additive()
{
    static const MaterialPtr additive = std::make_shared<Material>("Additive", "", BlendMode::Additive);
    return additive;
}

void Material::SetGlobal(std::string_view name, float value)
{
    EngineState<MaterialLibrary>().globals[std::string(name)] = {value};
}

const Material::Values& Material::Globals()
{
    return EngineState<MaterialLibrary>().globals;
}

MaterialPtr Material::Copy() const
{
    return std::make_shared<Material>(*this);
}

void Material::Set(std::string_view name, Vec4 value)
{
    _values[std::string(name)] = value;
}

void Material::Set(std::string_view name, TexturePtr texture)
{
    _textures[std::string(name)] = std::move(texture);
}

Vec4 Material::Get(std::string_view name) const
{
    const auto found = _values.find(name);
    return found != _values.end() ? found->second : Vec4{};
}
} // namespace Pourwell
