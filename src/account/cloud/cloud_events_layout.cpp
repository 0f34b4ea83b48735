#include "account/cloud/cloud_field_layouts.h"
#include "app/feature/feature_registry.h"

namespace Pourwell::Account::CloudFieldLayouts
{
// The events field is the features' parts one after the other, in the order of their places.

Bytes WriteEvents(const PlayerDataSave& save)
{
    FieldWriter writer;
    for (const CloudRecordPart& part : FeatureRegistry::CloudParts())
        part.write(writer, save);
    return writer.Written();
}

void ReadEvents(FieldReader reader, int version, PlayerDataSave& save)
{
    for (const CloudRecordPart& part : FeatureRegistry::CloudParts())
        part.read(reader, version, save);
}
} // namespace Pourwell::Account::CloudFieldLayouts
