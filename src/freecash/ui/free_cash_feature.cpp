#include "freecash/ui/free_cash_feature.h"

#include "app/feature/feature_registry.h"
#include "freecash/free_cash_cloud_record.h"
#include "freecash/free_cash_save_data.h"

namespace Pourwell::FreeCash
{
void RegisterFreeCashFeature()
{
    FeatureRegistry::Register("FreeCash").SaveRecord<FreeCashSaveData>(FreeCashCloudParts());
}
} // namespace Pourwell::FreeCash
