#include "engine/render/renderer.h"

#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/texture_uploader.h"
#include "engine/render/preload.h"
#include "engine/render/screen.h"

#include <GLES3/gl3.h>

namespace Pourwell
{
namespace
{
constexpr GLuint AllStencilBits = 0xFF;

constexpr std::string_view MaskShader = R"(
uniform float cutoff;
vec4 Shade()
{
    if (Texel(vUv).a < cutoff)
        discard;
    return vec4(0.0);
}
)";

const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <typename T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& items)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// A texel's worth of triangle in the corner, which the clear that follows wipes out.
void FillWarmingTriangle(GLuint vertexBuffer, GLuint indexBuffer)
{
    constexpr float Side = 2.0f;
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, std::vector<Vertex>{{{0, 0}}, {{Side, 0}}, {{0, Side}}});
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::vector<std::uint32_t>{0, 1, 2});
}

void ClearFrame(Color background)
{
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(AllStencilBits);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ApplyBlend(BlendMode blend)
{
    glEnable(GL_BLEND);
    if (blend == BlendMode::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(blend == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyClip(const std::optional<Rect>& clip)
{
    if (!clip)
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect visible = clip->Intersection(Rect::FromMinMax({}, Screen::Size()));
    const int left = RoundToInt(visible.x);
    const int bottom = RoundToInt(visible.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, RoundToInt(visible.XMax()) - left, RoundToInt(visible.YMax()) - bottom);
}

void ApplyStencil(const DrawList::State& state)
{
    const bool writes = state.writtenBit != 0;
    glColorMask(!writes, !writes, !writes, !writes);
    if (!writes && state.testedBits == 0)
    {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(state.writtenBit);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    if (writes)
        glStencilFunc(GL_ALWAYS, state.setsBit ? state.writtenBit : 0, AllStencilBits);
    else
        glStencilFunc(GL_EQUAL, state.expectedBits, state.testedBits);
}
} // namespace

/// What the renderer holds in the graphics context.
struct Renderer::Device
{
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    TextureUploader textures;
    /// By shader text, so that copies of a material share one.
    std::unordered_map<std::string, ShaderProgram> programs;
    Material plain{"Plain"};
    Material mask{"Mask", std::string(MaskShader)};

    const Material& MaterialFor(const DrawList::State& state)
    {
        if (state.writtenBit == 0)
            return state.material ? *state.material : plain;
        mask.Set("cutoff", state.alphaCutoff);
        return mask;
    }

    bool Prepare(const DrawList::State& state)
    {
        const Material& material = MaterialFor(state);
        const ShaderProgram& program =
            programs.try_emplace(material.Shader(), material.Name(), material.Shader()).first->second;
        if (!program.IsUsable())
            return false;
        program.Use(material, textures);
        textures.Bind(state.texture, 0);
        ApplyBlend(material.Blend());
        ApplyClip(state.clip);
        ApplyStencil(state);
        return true;
    }

    /// Frees the copies of what the preload lets go. Uploads what the preload has read, and compiles and draws once
    /// with what it asks for, so that the rasteriser has built its code for them before a frame needs it.
    void Warm()
    {
        for (const TexturePtr& texture : RenderPreload::TakeLetGo())
            textures.Release(*texture);
        const std::vector<RenderPreload::Warming> ready = RenderPreload::TakeReady();
        if (ready.empty())
            return;
        FillWarmingTriangle(vertexBuffer, indexBuffer);
        for (const RenderPreload::Warming& warming : ready)
        {
            if (!Prepare({.texture = warming.texture, .material = warming.material}))
                continue;
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, BufferOffset(0));
        }
    }
};

Renderer::Renderer() : _device(std::make_unique<Device>())
{
    glGenVertexArrays(1, &_device->vertexArray);
    glGenBuffers(1, &_device->vertexBuffer);
    glGenBuffers(1, &_device->indexBuffer);
    glBindVertexArray(_device->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _device->vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, data));
    glDisable(GL_DITHER);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &_device->indexBuffer);
    glDeleteBuffers(1, &_device->vertexBuffer);
    glDeleteVertexArrays(1, &_device->vertexArray);
}

void Renderer::Draw(const DrawList& list)
{
    _stats = {};
    _device->textures.BeginFrame();
    glBindVertexArray(_device->vertexArray);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    _device->Warm();
    ClearFrame(list.Background());
    FillBuffer(GL_ARRAY_BUFFER, _device->vertexBuffer, list.Triangles().vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _device->indexBuffer, list.Triangles().indices);

    for (const DrawList::Batch& batch : list.Batches())
    {
        if (!_device->Prepare(batch.state))
            continue;
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++_stats.drawCalls;
        _stats.triangles += batch.indexCount / 3;
    }
    _stats.textureUploads = _device->textures.UploadCount();
}

void Renderer::SetArtScale(float scale)
{
    _device->textures.SetArtScale(scale);
}

void Renderer::Finish() const
{
    glFinish();
}

Bitmap Renderer::ReadPixels() const
{
    Bitmap frame(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, frame.Width(), frame.Height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.Pixels().data());
    for (Color32& pixel : frame.Pixels())
        pixel.a = std::numeric_limits<std::uint8_t>::max();
    return frame;
}
} // namespace Pourwell
