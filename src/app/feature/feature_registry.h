#pragma once

#include "app/feature/cloud_record_part.h"
#include "app/feature/dev_section.h"
#include "app/feature/feature_pictures.h"
#include "app/feature/feature_records.h"
#include "app/feature/heart_refill_extra.h"
#include "app/feature/lobby_presence.h"
#include "app/feature/profile_item_offer.h"
#include "app/feature/purchase_handler.h"
#include "app/feature/stage_mode.h"
#include "app/feature/stage_participant.h"
#include "app/feature/store_offer_banner.h"
#include "levels/sources/test_stage_tables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pourwell
{
/// A key of the remote config that a feature reads.
struct RemoteConfigEntry
{
    std::string key;
    /// Given the key's text whenever the remote config brings one that is not blank.
    std::function<void(const std::string& text)> apply;
};

/// How a feature takes the loss that a stage held for it when the app was killed in the middle of it, for its flag on
/// the interrupted-run marker.
struct InterruptedRunRecorder
{
    /// The name of one of the marker's flags, `InterruptedRunMarker::VadiruVidizFlag` for one.
    std::string_view flag;
    /// Given the interrupted stage's level.
    std::function<void(int level)> record;
};

/// One feature's entries, under its name.
struct FeatureEntries
{
    std::string name;
    std::vector<std::string> saveKeys;
    std::vector<CloudRecordPart> cloudParts;
    std::vector<std::function<std::unique_ptr<Game::StageParticipant>()>> stageParticipants;
    std::vector<Game::StageMode> stageModes;
    std::vector<std::function<Lobby::LobbyPresence()>> lobbyPresences;
    std::vector<PurchaseHandler> purchaseHandlers;
    std::vector<DevSectionEntry> devSections;
    std::vector<std::function<void()>> dataResets;
    std::vector<RemoteConfigEntry> remoteConfigs;
    std::vector<std::function<void()>> serverFileReloads;
    std::vector<std::function<void()>> liveStarts;
    std::vector<HeartRefillExtra> heartRefillExtras;
    std::vector<Pourwell::ProfileItemOffer> profileItemOffers;
    std::vector<Pourwell::StoreOfferBanner> storeOfferBanners;
    std::vector<Pourwell::InterruptedRunRecorder> interruptedRunRecorders;
    std::vector<FeaturePictures> pictures;
    /// The installed names of its tables in the package of test stages.
    std::vector<std::string> testStageTables;
};

/// What one feature's registration function adds. Each call returns the registration, so that calls chain.
class FeatureRegistration
{
public:
    explicit FeatureRegistration(FeatureEntries& entries) : _entries(entries) {}

    /// Its record in the player's save. The cloud parts say what of it travels; a record without any stays on the
    /// device, which its feature decides by registering none.
    template <FeatureRecordType T>
    FeatureRegistration& SaveRecord(std::vector<CloudRecordPart> cloudParts = {})
    {
        FeatureRecordKinds::Declare<T>();
        _entries.saveKeys.emplace_back(T::SaveKey);
        for (CloudRecordPart& part : cloudParts)
            AddCloudPart(std::move(part));
        return *this;
    }

    /// Made anew for each stage.
    template <std::derived_from<Game::StageParticipant> T>
    FeatureRegistration& StageParticipant()
    {
        _entries.stageParticipants.emplace_back([] { return std::make_unique<T>(); });
        return *this;
    }

    /// Its own way of playing stages, in place of the main levels.
    FeatureRegistration& StageMode(Game::StageMode mode);
    /// Asked anew for each lobby.
    FeatureRegistration& LobbyPresence(std::function<Lobby::LobbyPresence()> make);
    FeatureRegistration& PurchaseHandler(PurchaseHandler handler);
    FeatureRegistration& DevSection(DevSectionEntry section);
    /// Forgets what the feature holds in memory, after the local data has been reset.
    FeatureRegistration& DataReset(std::function<void()> reset);
    FeatureRegistration& RemoteConfig(RemoteConfigEntry entry);
    /// Reads the feature's files from the server's resources again, before a stage from another source is played.
    FeatureRegistration& ServerFileReload(std::function<void()> reload);
    /// Runs when the live features start, after the player's record is open.
    FeatureRegistration& LiveStart(std::function<void()> start);
    FeatureRegistration& HeartRefillExtra(Pourwell::HeartRefillExtra extra);
    FeatureRegistration& ProfileItemOffer(Pourwell::ProfileItemOffer offer);
    FeatureRegistration& StoreOfferBanner(Pourwell::StoreOfferBanner banner);
    FeatureRegistration& InterruptedRunRecorder(Pourwell::InterruptedRunRecorder recorder);
    /// The folders of drawings of its screens, read ahead while they are wanted and let go after.
    FeatureRegistration& Pictures(FeaturePictures pictures);
    /// A table of its own that a package of test stages may carry, which the levels then take and install.
    FeatureRegistration& TestStageTable(Core::TestStageTable table);

private:
    void AddCloudPart(CloudRecordPart part);

    FeatureEntries& _entries;
};

/// Where every feature plugs into the game: its save record, its part in a stage, its presence in the lobby, the
/// products that it owns and its developer section. The stage, the lobby, the save and the store go through these
/// lists in the order in which the features were registered, and name no feature.
namespace FeatureRegistry
{
/// Opens a feature's registration; a name that is registered already throws.
FeatureRegistration Register(std::string name);
/// Takes a feature out again, as a test does with a feature of its own.
void Unregister(std::string_view name);
bool IsRegistered(std::string_view name);

const std::vector<std::unique_ptr<FeatureEntries>>& Features();

std::vector<std::unique_ptr<Game::StageParticipant>> MakeStageParticipants();
/// The stage mode that plays the next stage, if one is active. One whose question throws is logged and counts as
/// inactive.
const Game::StageMode* ActiveStageMode();
/// Ends every stage mode's run, each under its own guard.
void EndStageModes();
/// The lowest positive cap that the stage modes put on the main levels; 0 for none.
int MainStageCap();
std::vector<Lobby::LobbyPresence> MakeLobbyPresences();
/// The parts of the events field, in the order of their places.
std::vector<CloudRecordPart> CloudParts();
/// The part in the fields' spare room, if a feature has one.
std::optional<CloudRecordPart> SpareRoomPart();
std::vector<PurchaseHandler> PurchaseHandlers();
std::vector<DevSectionEntry> DevSections();
/// Each reset is guarded: one that fails is logged, and the others still run.
void ResetForDataReset();
std::vector<RemoteConfigEntry> RemoteConfigs();
/// Each reload is guarded, as the resets are.
void ReloadServerFiles();
/// Each start is guarded, as the resets are.
void StartLiveFeatures();
std::vector<HeartRefillExtra> HeartRefillExtras();
/// The first offer that unlocks the item; none when no feature's offer does.
std::optional<ProfileItemOffer> ProfileItemOfferFor(const Profile::ProfileItemDefinition& item);
std::vector<StoreOfferBanner> StoreOfferBanners();
/// The first recorder registered for the marker's flag; empty when no feature registered one.
std::function<void(int level)> InterruptedRunRecorderFor(std::string_view flag);
/// Every feature's folders of drawings, with when they are wanted.
std::vector<FeaturePictures> Pictures();
} // namespace FeatureRegistry
} // namespace Pourwell
