/*
 * Collects what the features add to the game and hands it out again. Register makes a feature's
 * entry, and the returned FeatureRegistration fills the entry's lists through chained calls. The
 * readers then walk the entries in registration order: some return copies of a list, others call
 * the stored functions, several of them inside Guarded with the feature's name in the message. All
 * of it rests on one process-wide list that takes no lock, so changes to it must not overlap with
 * readers.
 */
#include "app/feature/feature_registry.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/log.h"

#include <algorithm>

namespace Pourwell
{
namespace
{
// Entries are held by pointer, so they stay at their address while the list grows and a
// registration can go on filling its own after another feature is registered.
std::vector<std::unique_ptr<FeatureEntries>>& AllFeatures()
{
    static std::vector<std::unique_ptr<FeatureEntries>> features;
    return features;
}

// Joins one list of every feature, chosen by the member pointer, in registration order and then in
// the order of adding. The elements are copies, so a caller may sort, erase or move from them.
template <typename T, typename Member>
std::vector<T> Gathered(Member member)
{
    std::vector<T> gathered;
    for (const auto& feature : AllFeatures())
        std::ranges::copy((*feature).*member, std::back_inserter(gathered));
    return gathered;
}
} // namespace

FeatureRegistration& FeatureRegistration::StageMode(Game::StageMode mode)
{
    _entries.stageModes.push_back(std::move(mode));
    return *this;
}

FeatureRegistration& FeatureRegistration::LobbyPresence(std::function<Lobby::LobbyPresence()> make)
{
    _entries.lobbyPresences.push_back(std::move(make));
    return *this;
}

FeatureRegistration& FeatureRegistration::PurchaseHandler(Pourwell::PurchaseHandler handler)
{
    _entries.purchaseHandlers.push_back(std::move(handler));
    return *this;
}

FeatureRegistration& FeatureRegistration::DevSection(DevSectionEntry section)
{
    _entries.devSections.push_back(std::move(section));
    return *this;
}

FeatureRegistration& FeatureRegistration::DataReset(std::function<void()> reset)
{
    _entries.dataResets.push_back(std::move(reset));
    return *this;
}

FeatureRegistration& FeatureRegistration::RemoteConfig(RemoteConfigEntry entry)
{
    _entries.remoteConfigs.push_back(std::move(entry));
    return *this;
}

FeatureRegistration& FeatureRegistration::ServerFileReload(std::function<void()> reload)
{
    _entries.serverFileReloads.push_back(std::move(reload));
    return *this;
}

FeatureRegistration& FeatureRegistration::LiveStart(std::function<void()> start)
{
    _entries.liveStarts.push_back(std::move(start));
    return *this;
}

FeatureRegistration& FeatureRegistration::HeartRefillExtra(Pourwell::HeartRefillExtra extra)
{
    _entries.heartRefillExtras.push_back(std::move(extra));
    return *this;
}

FeatureRegistration& FeatureRegistration::ProfileItemOffer(Pourwell::ProfileItemOffer offer)
{
    _entries.profileItemOffers.push_back(std::move(offer));
    return *this;
}

FeatureRegistration& FeatureRegistration::StoreOfferBanner(Pourwell::StoreOfferBanner banner)
{
    _entries.storeOfferBanners.push_back(std::move(banner));
    return *this;
}

FeatureRegistration& FeatureRegistration::InterruptedRunRecorder(Pourwell::InterruptedRunRecorder recorder)
{
    _entries.interruptedRunRecorders.push_back(std::move(recorder));
    return *this;
}

FeatureRegistration& FeatureRegistration::Pictures(FeaturePictures pictures)
{
    _entries.pictures.push_back(std::move(pictures));
    return *this;
}

FeatureRegistration& FeatureRegistration::TestStageTable(Core::TestStageTable table)
{
    // Copied before the table is moved away on the next line; Unregister needs the name to remove
    // the table again.
    _entries.testStageTables.push_back(table.installedName);
    Core::TestStageTables::Add(std::move(table));
    return *this;
}

// The feature being registered is in the list already, so two of its own parts clash as well. Two
// ordinary parts at place 3 throw, while a spare room part takes no place and may keep the default
// 0 beside an ordinary part at 0. The check comes before the adding, so a refused part leaves the
// entry unchanged.
void FeatureRegistration::AddCloudPart(CloudRecordPart part)
{
    for (const auto& feature : AllFeatures())
    {
        for (const CloudRecordPart& other : feature->cloudParts)
        {
            if (part.spareRoom && other.spareRoom)
            {
                throw InvalidOperationError(Format("The cloud's spare room is taken by {0} already, as {1} asks for it",
                                                   feature->name, _entries.name));
            }
            if (!part.spareRoom && !other.spareRoom && other.place == part.place)
                throw InvalidOperationError(Format("The cloud's place {0} is taken by {1} already, as {2} asks for it",
                                                   part.place, feature->name, _entries.name));
        }
    }
    _entries.cloudParts.push_back(std::move(part));
}

FeatureRegistration FeatureRegistry::Register(std::string name)
{
    if (IsRegistered(name))
        throw InvalidOperationError(Format("The feature {0} is registered already", name));
    AllFeatures().push_back(std::make_unique<FeatureEntries>(FeatureEntries{.name = std::move(name)}));
    return FeatureRegistration(*AllFeatures().back());
}

void FeatureRegistry::Unregister(std::string_view name)
{
    for (const auto& feature : AllFeatures())
    {
        if (feature->name != name)
            continue;
        // The tables live outside the entry, and their names are known only from it, so they go
        // before it is erased. Erasing also ends any pointer that ActiveStageMode gave to one of
        // its modes.
        for (const std::string& table : feature->testStageTables)
            Core::TestStageTables::Remove(table);
    }
    std::erase_if(AllFeatures(), [&](const auto& feature) { return feature->name == name; });
}

bool FeatureRegistry::IsRegistered(std::string_view name)
{
    return std::ranges::any_of(AllFeatures(), [&](const auto& feature) { return feature->name == name; });
}

const std::vector<std::unique_ptr<FeatureEntries>>& FeatureRegistry::Features()
{
    return AllFeatures();
}

// Each call makes new participants, which the caller owns.
std::vector<std::unique_ptr<Game::StageParticipant>> FeatureRegistry::MakeStageParticipants()
{
    std::vector<std::unique_ptr<Game::StageParticipant>> participants;
    for (const auto& feature : AllFeatures())
    {
        for (const auto& make : feature->stageParticipants)
            participants.push_back(make());
    }
    return participants;
}

const Game::StageMode* FeatureRegistry::ActiveStageMode()
{
    for (const auto& feature : AllFeatures())
    {
        for (const Game::StageMode& mode : feature->stageModes)
        {
            // Set only once the check has returned, so a check that throws, or a mode that has
            // none, counts as not active. The first active mode in registration order wins.
            bool active = false;
            Guarded(Format("[FeatureRegistry] {0} stage mode check failed", feature->name),
                    [&] { active = mode.isActive && mode.isActive(); });
            if (active)
                return &mode;
        }
    }
    return nullptr;
}

void FeatureRegistry::EndStageModes()
{
    // Ends the modes of all features without asking which one is active, so an end function must
    // bear being called for a mode that is not running.
    for (const auto& feature : AllFeatures())
    {
        for (const Game::StageMode& mode : feature->stageModes)
        {
            if (mode.end)
                Guarded(Format("[FeatureRegistry] {0} stage mode end failed", feature->name), mode.end);
        }
    }
}

// The lowest cap that any mode sets, or 0 for no cap. Caps of 30, 0 and 12 give 30, then still 30,
// then 12: a cap of 0 or less is passed over, and the first real one replaces the starting 0.
int FeatureRegistry::MainStageCap()
{
    int lowest = 0;
    for (const auto& feature : AllFeatures())
    {
        for (const Game::StageMode& mode : feature->stageModes)
        {
            const int cap = mode.mainStageCap ? mode.mainStageCap() : 0;
            if (cap > 0 && (lowest == 0 || cap < lowest))
                lowest = cap;
        }
    }
    return lowest;
}

std::vector<Lobby::LobbyPresence> FeatureRegistry::MakeLobbyPresences()
{
    std::vector<Lobby::LobbyPresence> presences;
    for (const auto& feature : AllFeatures())
    {
        for (const auto& make : feature->lobbyPresences)
        {
            // The presence is added after make returns, so one that throws leaves no half-made
            // element in the list.
            Guarded(Format("[FeatureRegistry] {0} lobby presence skipped", feature->name),
                    [&] { presences.push_back(make()); });
        }
    }
    return presences;
}

std::vector<CloudRecordPart> FeatureRegistry::CloudParts()
{
    std::vector<CloudRecordPart> parts = Gathered<CloudRecordPart>(&FeatureEntries::cloudParts);
    // The spare room's part does not stand in the events field, and its place means nothing there.
    // The others are sorted by place, so that parts registered at 4, 1 and 2 come out as 1, 2 and
    // 4 whatever the registration order.
    std::erase_if(parts, [](const CloudRecordPart& part) { return part.spareRoom; });
    std::ranges::stable_sort(parts, {}, &CloudRecordPart::place);
    return parts;
}

std::optional<CloudRecordPart> FeatureRegistry::SpareRoomPart()
{
    for (CloudRecordPart& part : Gathered<CloudRecordPart>(&FeatureEntries::cloudParts))
    {
        // Moves out of the gathered copy, not out of the feature's entry. AddCloudPart lets in one
        // such part at most, so the first found is the one.
        if (part.spareRoom)
            return std::move(part);
    }
    return std::nullopt;
}

std::vector<PurchaseHandler> FeatureRegistry::PurchaseHandlers()
{
    return Gathered<PurchaseHandler>(&FeatureEntries::purchaseHandlers);
}

std::vector<DevSectionEntry> FeatureRegistry::DevSections()
{
    return Gathered<DevSectionEntry>(&FeatureEntries::devSections);
}

void FeatureRegistry::ResetForDataReset()
{
    for (const auto& feature : AllFeatures())
    {
        // Each reset has a Guarded call of its own, so that a failure is reported under its
        // feature's name.
        for (const auto& reset : feature->dataResets)
            Guarded(Format("[LocalDataReset] {0} reset failed", feature->name), reset);
    }
}

std::vector<RemoteConfigEntry> FeatureRegistry::RemoteConfigs()
{
    return Gathered<RemoteConfigEntry>(&FeatureEntries::remoteConfigs);
}

void FeatureRegistry::ReloadServerFiles()
{
    for (const auto& feature : AllFeatures())
    {
        for (const auto& reload : feature->serverFileReloads)
            Guarded(Format("[FeatureRegistry] {0} server files were not read again", feature->name), reload);
    }
}

void FeatureRegistry::StartLiveFeatures()
{
    for (const auto& feature : AllFeatures())
    {
        // Nothing records that a start has run: a second call runs them all again.
        for (const auto& start : feature->liveStarts)
            Guarded(Format("[FeatureRegistry] {0} start failed", feature->name), start);
    }
}

std::vector<HeartRefillExtra> FeatureRegistry::HeartRefillExtras()
{
    return Gathered<HeartRefillExtra>(&FeatureEntries::heartRefillExtras);
}

std::optional<ProfileItemOffer> FeatureRegistry::ProfileItemOfferFor(const Profile::ProfileItemDefinition& item)
{
    for (const ProfileItemOffer& offer : Gathered<ProfileItemOffer>(&FeatureEntries::profileItemOffers))
    {
        // The first offer that unlocks the item wins, so registration order decides between two.
        // An offer must set unlocks, since calling an empty function throws.
        if (offer.unlocks(item))
            return offer;
    }
    return std::nullopt;
}

std::vector<StoreOfferBanner> FeatureRegistry::StoreOfferBanners()
{
    return Gathered<StoreOfferBanner>(&FeatureEntries::storeOfferBanners);
}

std::function<void(int level)> FeatureRegistry::InterruptedRunRecorderFor(std::string_view flag)
{
    for (const InterruptedRunRecorder& recorder :
         Gathered<InterruptedRunRecorder>(&FeatureEntries::interruptedRunRecorders))
    {
        if (recorder.flag == flag)
            return recorder.record;
    }
    // An unknown flag gives an empty function, which the caller must test before calling.
    return {};
}

std::vector<FeaturePictures> FeatureRegistry::Pictures()
{
    return Gathered<FeaturePictures>(&FeatureEntries::pictures);
}
} // namespace Pourwell
