#include "events/endless_treasure/ui/endless_treasure_feature.h"

#include "app/feature/feature_registry.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/endless_treasure/ui/endless_treasure_dev_section.h"

namespace Pourwell::EndlessTreasure
{
void RegisterEndlessTreasureFeature()
{
    FeatureRegistry::Register("EndlessTreasure")
        .SaveRecord<EndlessTreasureSaveData>()
        .PurchaseHandler(EndlessTreasureRuntime::PurchaseHandler())
        .DevSection(DevSectionOf<EndlessTreasureDevSection>("Zazezid Azozizur"));
}
} // namespace Pourwell::EndlessTreasure
