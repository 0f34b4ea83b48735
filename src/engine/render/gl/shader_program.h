#pragma once

#include "engine/render/material.h"

namespace Pourwell
{
class TextureUploader;

/// A material's shader, compiled between the shared vertex stage and a preamble.
class ShaderProgram
{
public:
    /// A shader that does not compile is logged under the name, and the program is then not usable.
    ShaderProgram(std::string_view name, std::string_view shader);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool IsUsable() const { return _handle != 0; }
    /// Each uniform takes the material's value, else the global one, else zero or a white texture.
    void Use(const Material& material, TextureUploader& textures) const;

private:
    struct Uniform
    {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    void ListUniforms();

    unsigned _handle = 0;
    std::vector<Uniform> _uniforms;
};
} // namespace Pourwell
