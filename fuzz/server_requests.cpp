// Any request to any route either succeeds or is refused with a 4xx; none makes the server fail, and none leaves a
// player's stored fields beyond their bounds. The input is a route byte, then the path's argument up to a newline,
// then the body.

#include "base/files.h"
#include "base/json_value.h"
#include "base/strings.h"
#include "local_server/game_service.h"

#include <unistd.h>

#include <cstdlib>

using namespace Pourwell;
using namespace Pourwell::LocalServer;

namespace
{
// Stands both in the service's options and in each request's path, and the two must agree for a
// request to reach this game.
constexpr const char* GameId = "org.example.pourwell";
constexpr int MaxShownFieldLength = 4096;

struct RouteShape
{
    const char* method;
    const char* path;
};

/// "*" stands for the argument from the input.
constexpr RouteShape Shapes[] = {
    {"POST", "/auth/login"},
    {"POST", "/auth/away"},
    {"GET", "/auth/check"},
    {"PUT", "/player/name"},
    {"GET", "/player/data"},
    {"PUT", "/player/data"},
    {"GET", "/players/*/data"},
    {"POST", "/lb/stage"},
    {"GET", "/lb/stage?*"},
    {"GET", "/mail"},
    {"POST", "/mail/*/claim"},
    {"POST", "/mail/claim-all"},
    {"DELETE", "/mail/*"},
    {"POST", "/purchases"},
    {"POST", "/ads/first"},
    {"POST", "/props"},
    {"GET", "/segments"},
    {"POST", "/guilds"},
    {"GET", "/guilds?q=*"},
    {"GET", "/guilds/*"},
    {"POST", "/guilds/*/join"},
    {"DELETE", "/guilds/*/join"},
    {"GET", "/guild"},
    {"PATCH", "/guild"},
    {"POST", "/guild/leave"},
    {"GET", "/guild/chat"},
    {"POST", "/guild/chat"},
    {"POST", "/guild/hearts/*"},
    {"POST", "/guild/hearts/claim"},
    {"POST", "/guild/requests/*/accept"},
    {"DELETE", "/guild/members/*"},
    {"PUT", "/guild/members/*/role"},
    {"POST", "/external/v2/check"},
    {"POST", "/external/v2/postback"},
    {"GET", "/*"},
};

// One server on a folder of its own, with one guest logged in. It lives as long as the process, so
// what one input stores is still there for the next, and a finding can depend on the inputs before
// it.
class Sandbox
{
public:
    Sandbox()
        : _folder(std::filesystem::temp_directory_path() / ("fuzz_server_" + std::to_string(getpid()))),
          _service(Open(_folder))
    {
        const Reply login =
            _service.Handle({.method = "POST", .target = Target("/auth/login"), .body = R"({"guestId":"fuzz-guest"})"});
        _token = Json::Parse(login.body)["token"].AsString();
        _player = Json::Parse(login.body)["userId"].AsString();
    }

    ~Sandbox() { Files::Remove(_folder); }

    GameService& Service() { return _service; }
    const std::string& Token() const { return _token; }
    const std::string& Player() const { return _player; }

    static std::string Target(std::string_view path) { return "/v1/games/" + std::string(GameId) + std::string(path); }

private:
    // Static because it runs while the members are still being built. It empties the folder first,
    // so that files left under the same process number do not carry over.
    static ServiceOptions Open(const std::filesystem::path& folder)
    {
        Files::Remove(folder);
        Files::CreateFolders(folder);
        return {.database = folder / DatabaseFileName, .gameId = GameId};
    }

    // Declared before _service, which is opened from it: members are built in the order of their
    // declaration.
    std::filesystem::path _folder;
    GameService _service;
    std::string _token;
    std::string _player;
};

std::string Fill(std::string_view path, std::string_view argument)
{
    std::string filled(path);
    if (const std::size_t star = filled.find('*'); star != std::string::npos)
        filled.replace(star, 1, argument);
    return filled;
}

/// What other players are shown of the fuzzed player stays within the bounds of a field.
void CheckShownFields(Sandbox& sandbox)
{
    const Reply shown = sandbox.Service().Handle({.method = "GET",
                                                  .target = Sandbox::Target("/players/" + sandbox.Player() + "/data"),
                                                  .authorization = "Bearer " + sandbox.Token()});
    const Json answer = Json::Parse(shown.body);
    for (const JsonMember& field : answer["data"].Members())
    {
        // These two must not be shown at all, whatever their length. Other fields are measured in
        // UTF-16 units, and only if they are strings.
        const bool isPrivate = field.key == "save_economy" || field.key == "save_events";
        if (isPrivate || (field.value.IsString() && Utf16Length(field.value.AsString()) > MaxShownFieldLength))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Sandbox sandbox;
    if (size == 0)
        return 0;
    // The remainder makes every byte a route: with 35 shapes, byte 36 picks the second. Adding or
    // moving a shape changes which route a stored input reaches.
    const RouteShape& shape = Shapes[data[0] % std::size(Shapes)];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string_view argument = rest.substr(0, newline);
    // Without a newline the argument is the whole rest and the body is empty. The test is needed
    // because npos + 1 wraps to 0, which would make the rest the body as well.
    const std::string_view body = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);

    const Reply reply = sandbox.Service().Handle({.method = shape.method,
                                                  .target = Sandbox::Target(Fill(shape.path, argument)),
                                                  .authorization = "Bearer " + sandbox.Token(),
                                                  .body = std::string(body)});
    // Refusals are held to this too: each reply must have a body that parses as JSON.
    if (static_cast<int>(reply.status) >= 500 || !Json::TryParse(reply.body))
        std::abort();
    // Asked after every request, whatever its route or outcome, so that a bad field is caught at
    // the input that stored it.
    CheckShownFields(sandbox);
    return 0;
}
