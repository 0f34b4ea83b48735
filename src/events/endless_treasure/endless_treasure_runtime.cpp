#include "events/endless_treasure/endless_treasure_runtime.h"

#include "app/player/player_data.h"
#include "events/common/feature_config.h"
#include "events/common/lazy_runtime.h"
#include "events/endless_treasure/endless_treasure_offer.h"
#include "platform/segments/game_segments.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
constexpr std::string_view FeatureName = "Zazezid Azozizur";

EndlessTreasureConfig LoadConfig()
{
    PlayerData::Initialized();
    EndlessTreasureConfig config =
        RequireSettings<EndlessTreasureConfigSO>(FeatureName, EndlessTreasureRuntime::ConfigResourcePath).Build();
    RequireValidConfig(FeatureName, config.Validate());
    return config;
}

EndlessTreasureLadderKind PlayersKind()
{
    return EndlessTreasureSegment::KindOf(Platform::GameSegments::LadderSegment());
}

struct Parts
{
    std::shared_ptr<EndlessTreasureService> service =
        std::make_shared<EndlessTreasureService>(LoadConfig(), PlayersKind);
};
} // namespace

EndlessTreasureService& EndlessTreasureRuntime::Service()
{
    return *LazyRuntime<Parts>::Get().service;
}

bool EndlessTreasureRuntime::ApplyPurchase(Store::IAPProductID productId)
{
    return EndlessTreasureOffer::IsProduct(productId) &&
           Service().ApplyPurchase(PlayerData::Feature<EndlessTreasure::EndlessTreasureSaveData>(), productId);
}

PurchaseHandler EndlessTreasureRuntime::PurchaseHandler()
{
    return {.owns = EndlessTreasureOffer::IsProduct, .record = [](Store::IAPProductID id) { ApplyPurchase(id); }};
}

EndlessTreasureDevActions EndlessTreasureRuntime::CreateDevActions()
{
    return EndlessTreasureDevActions(LazyRuntime<Parts>::Get().service);
}

void EndlessTreasureRuntime::ResetForDataReset()
{
    LazyRuntime<Parts>::Reset();
}
} // namespace Pourwell::EndlessTreasure
