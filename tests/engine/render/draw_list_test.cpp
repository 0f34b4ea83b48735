#include "base/errors.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
class DrawListTest : public testing::Test
{
protected:
    DrawListTest() { Screen::SetSize(400, 400); }

    /// A square of the given texture, with its lower left corner at the point.
    void Square(const TexturePtr& texture, Vec2 corner, float side = 10.0f)
    {
        Mesh mesh;
        mesh.AddRect({corner.x, corner.y, side, side}, Mesh::WholeTexture, Color32{255, 255, 255, 255});
        _list.Add(mesh, Affine{}, texture);
    }

    /// Which texture each draw call uses, in order: 'a' or 'b', or 'm' for a stencil write.
    std::string Calls() const
    {
        std::string calls;
        for (const DrawList::Batch& batch : _list.Batches())
            calls += batch.state.writtenBit != 0 ? 'm' : batch.state.texture == _a ? 'a' : 'b';
        return calls;
    }

    /// The lower left corner of each square, in the order in which they are drawn.
    std::vector<Vec2> DrawnCorners() const
    {
        std::vector<Vec2> corners;
        const Mesh& triangles = _list.Triangles();
        for (std::size_t first = 0; first < triangles.indices.size(); first += 6)
            corners.push_back(triangles.vertices[triangles.indices[first]].position);
        return corners;
    }

    TexturePtr _a = Texture::Create(Bitmap(2, 2));
    TexturePtr _b = Texture::Create(Bitmap(2, 2));
    DrawList _list;
};

TEST_F(DrawListTest, AMeshIsPlacedOnTheScreenAndTintedOnlyWhenATintIsGiven)
{
    Mesh mesh;
    mesh.AddRect({0.0f, 0.0f, 10.0f, 10.0f}, Mesh::WholeTexture, Color32{200, 100, 50, 255});
    _list.Add(mesh, Affine{.origin = {5.0f, 7.0f}}, _a);
    _list.Add(mesh, Affine{}, _a, {}, Color{0.5f, 1.0f, 0.0f, 1.0f});

    const Mesh& triangles = _list.Triangles();
    ASSERT_EQ(triangles.vertices.size(), 8u);
    ASSERT_EQ(triangles.indices.size(), 12u);
    EXPECT_EQ(triangles.vertices[triangles.indices[0]].position, (Vec2{5.0f, 7.0f}));
    EXPECT_EQ(triangles.vertices[triangles.indices[0]].color, (Color32{200, 100, 50, 255}));
    EXPECT_EQ(triangles.vertices[triangles.indices[6]].position, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(triangles.vertices[triangles.indices[6]].color, (Color32{100, 100, 0, 255}));
}

TEST_F(DrawListTest, AMeshThatNamesAMissingVertexIsRefusedAndAddsNothing)
{
    Square(_a, {0.0f, 0.0f});
    Mesh broken;
    broken.AddRect({20.0f, 0.0f, 10.0f, 10.0f}, Mesh::WholeTexture, Color32{255, 255, 255, 255});
    broken.indices.back() = 4;
    EXPECT_THROW(_list.Add(broken, Affine{}, _a), RangeError);
    Square(_a, {40.0f, 0.0f});

    EXPECT_EQ(Calls(), "a");
    EXPECT_EQ(_list.Triangles().vertices.size(), 8u);
    EXPECT_EQ(DrawnCorners(), (std::vector<Vec2>{{0.0f, 0.0f}, {40.0f, 0.0f}}));
}

TEST_F(DrawListTest, ADrawJoinsTheLatestCallLikeItWhenNothingSinceOverlapsIt)
{
    // A row of buttons, each a frame and a label of another texture: one call for the frames, one for the labels.
    for (float x = 0; x < 100; x += 20)
    {
        Square(_a, {x, 0});
        Square(_b, {x + 2, 2}, 6);
    }
    EXPECT_EQ(Calls(), "ab");

    // The frames are drawn first, left to right; each label still lies over its frame.
    const std::vector<Vec2> corners = DrawnCorners();
    ASSERT_EQ(corners.size(), 10u);
    EXPECT_EQ(corners[0], (Vec2{0, 0}));
    EXPECT_EQ(corners[4], (Vec2{80, 0}));
    EXPECT_EQ(corners[5], (Vec2{2, 2}));
}

TEST_F(DrawListTest, ADrawStaysAboveWhatItOverlaps)
{
    Square(_a, {0, 0});
    Square(_b, {5, 5});
    Square(_a, {8, 8});
    Square(_a, {50, 50});
    EXPECT_EQ(Calls(), "aba");

    // A draw looks back only so far for a call to join.
    _list.Clear();
    Square(_a, {0, 0});
    for (int call = 0; call < 40; ++call)
        Square(Texture::Create(Bitmap(1, 1)), {20.0f + static_cast<float>(call) * 4, 100}, 2);
    Square(_a, {0, 300});
    EXPECT_EQ(_list.Batches().size(), 42u);
}

TEST_F(DrawListTest, NoDrawMovesPastAStencilWrite)
{
    Square(_a, {0, 0});
    Mesh shape;
    shape.AddRect({200, 200, 10, 10}, Mesh::WholeTexture, Color32{255, 255, 255, 255});
    _list.PushMask(MaskShape{.mesh = &shape});
    Square(_a, {300, 300});
    _list.PopMask();
    Square(_a, {100, 0});
    EXPECT_EQ(Calls(), "amama");

    // The wiping draws the shape's triangles again, without setting the bit.
    const std::vector<DrawList::Batch>& batches = _list.Batches();
    EXPECT_TRUE(batches[1].state.setsBit);
    EXPECT_FALSE(batches[3].state.setsBit);
    EXPECT_EQ(batches[3].indexCount, batches[1].indexCount);
}
} // namespace
} // namespace Pourwell
