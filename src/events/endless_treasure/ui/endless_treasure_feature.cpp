#include "events/endless_treasure/ui/endless_treasure_feature.h"

#include "app/feature/feature_registry.h"
#include "app/root/game_services.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/endless_treasure_save_data.h"
#include "events/endless_treasure/ui/endless_treasure_dev_section.h"
#include "events/endless_treasure/ui/endless_treasure_ladder_presenter.h"
#include "events/endless_treasure/ui/endless_treasure_lobby_icon.h"
#include "events/endless_treasure/ui/endless_treasure_offer_popup.h"
#include "events/endless_treasure/ui/endless_treasure_popup.h"
#include "ui/screen_templates.h"
#include "ui/ui_manager.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Zazezid Azozizur",
            .buildSideIcon = [](UiRect& column) { EndlessTreasureLobbyIcon::Create(column); },
            .popups = {{Lobby::LobbyEntryPopup::EndlessTreasure, EndlessTreasureLobbyIcon::TryAutoOpenForLobbyEntry}},
            .skippedPopupNames = {{Lobby::LobbyEntryPopup::EndlessTreasure, "endless treasure auto entry"}},
            .sync =
                [] {
                    // A new week is started, and saved, where the lobby syncs behind its curtain, rather than in the
                    // frame in which the week's first popup opens; the popup that the entry will open, with its
                    // cells, is built there too.
                    if (EndlessTreasureService& service = EndlessTreasureRuntime::Service(); service.IsUnlocked())
                    {
                        service.Sync();
                        if (service.GetLobbyPopup() != EndlessTreasureLobbyPopup::None)
                            GameServices::UI().Prepare<EndlessTreasurePopup>();
                    }
                    if (const Ref<EndlessTreasureLobbyIcon> icon = EndlessTreasureLobbyIcon::Current())
                        icon->Refresh();
                },
            .syncOnFocus = true};
}
} // namespace

void RegisterEndlessTreasureFeature()
{
    FeatureRegistry::Register("EndlessTreasure")
        .SaveRecord<EndlessTreasureSaveData>()
        .PurchaseHandler(EndlessTreasureRuntime::PurchaseHandler())
        .LobbyPresence(MakeLobbyPresence)
        .Pictures({.folders = {"endless_treasure", "rigs/otter"},
                   .isWanted =
                       [] {
                           // Before the server's time is known, as during the boot, an unlocked ladder counts as live:
                           // the week's first popup opens as soon as the lobby is entered, and its pictures are read by
                           // then.
                           const EndlessTreasureSnapshot snapshot = EndlessTreasureRuntime::Service().Snapshot();
                           return snapshot.IsUnlocked &&
                                  (!snapshot.IsTimeValid || EndlessTreasureIconPresenter::Present(snapshot).Visible);
                       }})
        .DataReset(EndlessTreasureRuntime::ResetForDataReset)
        .DevSection(DevSectionOf<EndlessTreasureDevSection>("Zazezid Azozizur", EndlessTreasureLobbyIcon::OpenLadder));
}

void RegisterEndlessTreasureScreens()
{
    RegisterScreens<EndlessTreasurePopup, EndlessTreasureOfferPopup>();
}
} // namespace Pourwell::EndlessTreasure
