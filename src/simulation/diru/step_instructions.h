#pragma once

// The processors whose newer bit and shift instructions the wide step is built for.
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define POURWELL_WIDE_STEP_INSTRUCTIONS 1
#define POURWELL_WIDE_STEP_TARGET "arch=x86-64-v3"
#define POURWELL_WIDE_STEP_PROCESSORS "x86-64-v3"
#else
#define POURWELL_WIDE_STEP_INSTRUCTIONS 0
#endif

namespace Pourwell::Core
{
/// The instructions that granular steps run on. A processor with the newer bit and shift instructions steps with them,
/// and any other with the plain ones; both make the same moves and draw the same numbers.
enum class StepInstructions
{
    Plain,
    Wide,
};

/// Whether this processor has the wide instructions.
bool HasWideStepInstructions();

StepInstructions ChosenStepInstructions();

/// Chooses the instructions of every later step. Wide is only taken where the processor has them.
void ChooseStepInstructions(StepInstructions instructions);
} // namespace Pourwell::Core
