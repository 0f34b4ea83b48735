#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_feature.h"

#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_dev_section.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Ruruzuza Zirur", .sync = [] {
                const auto sync = [] { RuruzuzaZirurRuntime::Service().SyncForLobby(); };
                Guarded("[UI_LobbyScene] Ruruzuza Zirur lobby sync skipped", sync, LogLevel::Warning);
            }};
}
} // namespace

void RegisterRuruzuzaZirurFeature()
{
    FeatureRegistry::Register("RuruzuzaZirur")
        .SaveRecord<RuruzuzaZirurSaveData>()
        .StageParticipant<RuruzuzaZirurStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .DevSection(DevSectionOf<RuruzuzaZirurDevSection>("Ruruzuza Zirur"));
}
} // namespace Pourwell::RuruzuzaZirur
