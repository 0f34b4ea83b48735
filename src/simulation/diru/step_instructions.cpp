/*
 * Holds one choice of step instructions for the whole process: wide at first where the processor
 * has them, otherwise plain. The getter and the setter share the same static, and a processor
 * without the wide ones stays on plain whatever is asked.
 */
#include "simulation/diru/step_instructions.h"

namespace Pourwell::Core
{
namespace
{
StepInstructions DefaultStepInstructions()
{
    return HasWideStepInstructions() ? StepInstructions::Wide : StepInstructions::Plain;
}

StepInstructions& StepInstructionsInUse()
{
    static StepInstructions instructions = DefaultStepInstructions();
    return instructions;
}
} // namespace

bool HasWideStepInstructions()
{
#if POURWELL_WIDE_STEP_INSTRUCTIONS
    static const bool has = __builtin_cpu_supports(POURWELL_WIDE_STEP_PROCESSORS) != 0;
    return has;
#else
    return false;
#endif
}

StepInstructions ChosenStepInstructions()
{
    return StepInstructionsInUse();
}

void ChooseStepInstructions(StepInstructions instructions)
{
    StepInstructionsInUse() = HasWideStepInstructions() ? instructions : StepInstructions::Plain;
}
} // namespace Pourwell::Core
