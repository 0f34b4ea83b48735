#pragma once

// The pieces that screens are built from: all that a layout file needs to include. See docs/screens.md.

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_groups.h"
#include "ui/kit/basics.h"
#include "ui/kit/controls.h"
#include "ui/kit/frames.h"
#include "ui/kit/indicators.h"
