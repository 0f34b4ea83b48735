/*
 * Builds a GL program from a material's shader and feeds it the material's values. The constructor
 * puts the shader behind the preamble, links it with the fixed vertex stage and lets ListUniforms
 * note the active uniforms. Use then walks that list, taking numbers from ValueOf and binding
 * textures through the uploader. The GL context has to be current for all of this, the destructor
 * included.
 */
#include "engine/render/gl/shader_program.h"

#include "base/log.h"
#include "engine/render/gl/texture_uploader.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

#include <GLES3/gl3.h>
#include <array>

namespace Pourwell
{
namespace
{
constexpr int MessageCapacity = 2048;

// Positions arrive in pixels from the lower left: x 1440 on a screen 1920 wide becomes 0.75 * 2 -
// 1 = 0.5. The colour is premultiplied here, as the texels are by the uploader.
constexpr std::string_view VertexStage = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 data;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vData;
void main()
{
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vData = data;
    gl_Position = vec4(position / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bias keeps the sharper mipmap until it would be drawn at nearly half its size.
constexpr std::string_view FragmentPreamble = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uScreenSize;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
in vec4 vData;
out vec4 result;
vec4 Texel(vec2 uv) { return texture(uTexture, uv, -0.4); }
vec4 Shade();
void main() { result = Shade(); }
#line 1
)";

constexpr std::string_view PlainShader = "vec4 Shade() { return Texel(vUv) * vColor; }";

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const GLint length = CountOf(source);
    // The length is passed because a string_view need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    std::array<char, MessageCapacity> message{};
    glGetShaderInfoLog(shader, MessageCapacity, nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, and frees it with the
    // program.
    glDeleteShader(shader);
    return message.data();
}

Vec4 ValueOf(const Material& material, const std::string& name)
{
    if (name == "uScreenSize")
        return {Screen::Size().x, Screen::Size().y};
    if (name == "uTime")
        return {Time::UnscaledNow()};
    // A material's own value wins over a global one of the same name. The two names above are
    // looked up in neither.
    const auto global = Material::Globals().find(name);
    const bool useGlobal = global != Material::Globals().end() && !material.AllValues().contains(name);
    return useGlobal ? global->second : material.Get(name);
}

void SetUniform(GLint location, GLenum type, Vec4 value)
{
    if (type == GL_FLOAT)
        glUniform1f(location, value.x);
    else if (type == GL_FLOAT_VEC2)
        glUniform2f(location, value.x, value.y);
    else if (type == GL_FLOAT_VEC3)
        glUniform3f(location, value.x, value.y, value.z);
    else if (type == GL_FLOAT_VEC4)
        glUniform4f(location, value.x, value.y, value.z, value.w);
}
} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view shader) : _handle(glCreateProgram())
{
    // The preamble's main calls Shade, so a material's shader has to define it. The preamble's
    // last line makes the compiler count lines from the start of that shader.
    const std::string fragmentStage = std::string(FragmentPreamble).append(shader.empty() ? PlainShader : shader);
    AttachStage(_handle, GL_VERTEX_SHADER, VertexStage);
    const std::string compilerMessage = AttachStage(_handle, GL_FRAGMENT_SHADER, fragmentStage);
    glLinkProgram(_handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
    {
        ListUniforms();
        return;
    }
    std::array<char, MessageCapacity> message{};
    glGetProgramInfoLog(_handle, MessageCapacity, nullptr, message.data());
    Log::Error("[Renderer] The shader of {0} does not compile: {1}", name, compilerMessage + message.data());
    glDeleteProgram(_handle);
    // Zero makes IsUsable false, and glDeleteProgram ignores it in the destructor.
    _handle = 0;
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(_handle);
}

void ShaderProgram::Use(const Material& material, TextureUploader& textures) const
{
    // Comes first because the glUniform calls below act on the program in use.
    glUseProgram(_handle);
    int unit = 0;
    for (const Uniform& uniform : _uniforms)
    {
        if (uniform.type != GL_SAMPLER_2D)
        {
            SetUniform(uniform.location, uniform.type, ValueOf(material, uniform.name));
            continue;
        }
        const auto found = material.AllTextures().find(uniform.name);
        const bool isSet = found != material.AllTextures().end() && found->second;
        // Counts up before binding, so the first sampler gets unit 1 and the second unit 2. A null
        // texture in the material counts as unset.
        textures.Bind(isSet ? found->second : Texture::White(), ++unit);
        glUniform1i(uniform.location, unit);
    }
}

void ShaderProgram::ListUniforms()
{
    GLint count = 0;
    // Uniforms that the linked program does not use are not active, so Use spends nothing on them.
    glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        std::array<char, MessageCapacity> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_handle, index, MessageCapacity, nullptr, &size, &type, name.data());
        // The batch's own texture stays on unit 0, where every sampler starts.
        if (std::string_view(name.data()) != "uTexture")
            _uniforms.push_back({name.data(), glGetUniformLocation(_handle, name.data()), type});
    }
}
} // namespace Pourwell
