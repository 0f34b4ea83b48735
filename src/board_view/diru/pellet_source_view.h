#pragma once

#include "levels/model/cell_pos.h"

namespace Pourwell::View
{
/// A view of diru that pellets start from.
class IPelletSourceView
{
public:
    virtual float GrainWorldSize() const = 0;
    /// The centre of a grain of its grid.
    virtual Vec2 GrainToWorld(Core::CellPos grain) const = 0;

protected:
    ~IPelletSourceView() = default;
};
} // namespace Pourwell::View
