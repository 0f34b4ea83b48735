#pragma once

#include "analytics/analytics_event_hub.h"
#include "analytics/analytics_events.h"
#include "app/application_event_system.h"
#include "desktop/stand_ins/stand_in_files.h"
#include "desktop/stand_ins/stand_in_script.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/system/application.h"
#include "platform/startup/platform_startup.h"
#include "support/services/scripted_server_test.h"

#include <gmock/gmock.h>

namespace Pourwell
{
/// The platform's stand-ins and start-up hooks over a scripted server. No service has been started yet.
class StandInsTest : public ScriptedServerTest
{
protected:
    using Call = Desktop::StandInCall;
    using Outcome = Desktop::Outcome;
    using Script = Desktop::StandInScript;

    StandInsTest() { Launch(); }
    ~StandInsTest() override { Analytics::AnalyticsEvents::SetOutlet({}); }

    void KillAndLaunch()
    {
        Restart();
        Http::SetTransport([](HttpRequest, std::stop_token) {
            return Task<HttpResponse>::Completed(HttpResponse::ConnectionFailure("No server."));
        });
        Launch();
    }

    static void LeaveAndReturn()
    {
        Application::SetFocused(false);
        Application::SetFocused(true);
    }

    /// The properties of each event of that name that a service was given.
    static std::vector<Json> Recorded(const std::string& journal, std::string_view eventName)
    {
        std::vector<Json> found;
        for (const Json& entry : Desktop::EventJournal(journal).Read())
        {
            if (entry["event"].AsString() == eventName)
                found.push_back(entry["properties"]);
        }
        return found;
    }

    /// One property of each of them.
    static std::vector<Json> Recorded(const std::string& journal, std::string_view eventName, std::string_view key)
    {
        std::vector<Json> values = Recorded(journal, eventName);
        for (Json& value : values)
            value = Json(value[key]);
        return values;
    }

    /// From now on the game's own events end here, and not at the hub.
    void CaptureEvents()
    {
        Analytics::AnalyticsEvents::SetOutlet(
            [this](auto, const std::string& name, const Json& properties) { captured[name].push_back(properties); });
    }

    std::map<std::string, std::vector<Json>> captured;

private:
    static void Launch()
    {
        Desktop::InstallPlatformStandIns(false);
        ApplicationEventSystem::Bootstrap();
        Platform::InstallStartUpHooks();
    }
};
} // namespace Pourwell
