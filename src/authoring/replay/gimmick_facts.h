#pragma once

#include "authoring/planner/plan_setup.h"
#include "authoring/replay/diru_regions.h"

namespace Pourwell::Core
{
class GameSession;
} // namespace Pourwell::Core

namespace Pourwell::Authoring
{
/// Reads the gimmicks of a live session into the planner's records.
namespace GimmickFacts
{
PlanContainerFacts OfContainer(const Core::GameSession& session, const Core::ContainerModel& container);
/// Adds the facts of the board's and the frames' gimmicks, and the grains that a printer is just printing.
void AddToSetup(const Core::GameSession& session, const DiruRegions& regions, PlanSetup& setup);
} // namespace GimmickFacts
} // namespace Pourwell::Authoring
