/*
 * Holds the throw that Ref and SceneObject share for dead targets.
 */
#include "engine/scene/ref.h"

namespace Pourwell
{
void ThrowDeadRef()
{
    throw InvalidOperationError("The reference is empty, or its target has been destroyed.");
}
} // namespace Pourwell
