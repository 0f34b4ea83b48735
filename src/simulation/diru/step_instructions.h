#pragma once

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
