#include "freecash/ui/free_cash_feature.h"

#include "app/feature/feature_registry.h"
#include "freecash/free_cash_save_data.h"

namespace Pourwell::FreeCash
{
void RegisterFreeCashFeature()
{
    FeatureRegistry::Register("FreeCash").SaveRecord<FreeCashSaveData>();
}
} // namespace Pourwell::FreeCash
