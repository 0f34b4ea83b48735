/*
 * Keeps the test device ids in the preferences and renews them with a conditional HTTP request.
 * The date of the last download is stored beside the list and sent along, so an unchanged list
 * need not be transferred again.
 */
#include "platform/ads/mediation_test_devices.h"

#include "base/strings.h"
#include "engine/net/http.h"
#include "engine/system/preferences.h"
#include "server/resources/server_resource_manager.h"

namespace Pourwell::Platform
{
namespace
{
constexpr int TimeoutSeconds = 2;
constexpr int StatusOk = 200;
constexpr int StatusNotModified = 304;

/// The last field of each line after the header.
std::vector<std::string> ParseIds(std::string_view csv)
{
    std::vector<std::string> ids;
    const std::vector<std::string> lines = Split(csv, '\n');
    // Starts at 1 to pass over the header. For the lines "name,id", "p1,a1" and "p2," the result
    // is just a1, as an empty last field is dropped.
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        if (std::string id = Trim(Split(lines[i], ',').back()); !id.empty())
            ids.push_back(std::move(id));
    }
    return ids;
}
} // namespace

std::string MediationTestDevices::Url()
{
    return Server::ServerResourceDefine::BaseUrl() + "resource/MaxTestKey/MaxTestKey.csv";
}

Task<std::vector<std::string>> MediationTestDevices::Load(std::vector<std::string> fallback)
{
    if (Preferences::HasKey(IdsKey))
    {
        // Read before Refresh starts, because Refresh may overwrite the stored list; it is not
        // awaited, so the caller gets the list without a network delay.
        std::vector<std::string> saved = Saved();
        Refresh();
        co_return saved;
    }
    const bool refreshed = co_await Refresh();
    co_return refreshed ? Saved() : fallback;
}

Task<bool> MediationTestDevices::Refresh()
{
    HttpRequest request{.url = Url(), .timeoutSeconds = TimeoutSeconds};
    if (const std::string date = Preferences::GetString(DateKey); !date.empty())
        request.headers.emplace_back("If-Modified-Since", date);

    const HttpResponse response = co_await Http::Send(request);
    // A 304 means that the stored list is still current, so it counts as success and nothing is
    // written. Other failures answer false and also leave the stored list alone.
    if (!response.IsSuccess() || response.status != StatusOk)
        co_return response.status == StatusNotModified;
    // The list and its date are replaced together, since a later 304 for this date vouches for
    // this list.
    Preferences::SetString(IdsKey, Join(ParseIds(response.body), "\n"));
    Preferences::SetString(DateKey, response.Header("Last-Modified").value_or(""));
    Preferences::Save();
    co_return true;
}

std::vector<std::string> MediationTestDevices::Saved()
{
    std::vector<std::string> ids = Split(Preferences::GetString(IdsKey), '\n');
    std::erase(ids, "");
    return ids;
}
} // namespace Pourwell::Platform
