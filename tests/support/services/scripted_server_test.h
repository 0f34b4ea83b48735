#pragma once

#include "engine/net/http.h"
#include "server/game_server.h"
#include "support/services/services_test.h"

#include <deque>
#include <map>

namespace Pourwell
{
/// For tests that log in.
class LoggingInTest : public ServicesTest
{
protected:
    /// The refusal that a call ends with. Fails the test when it succeeds.
    template <typename T>
    Server::ApiException RefusalOf(Task<T> call)
    {
        try
        {
            Await(call);
        }
        catch (const Server::ApiException& error)
        {
            return error;
        }
        ADD_FAILURE() << "The call succeeded.";
        return {"", "", 0};
    }
};

/// The game server's place is taken by answers that the test writes. A call is named as in "POST /auth/login"; one
/// without an answer gets {"ok":true}, and a login the user "u1".
class ScriptedServerTest : public LoggingInTest
{
protected:
    ScriptedServerTest();

    void LogIn() { Await(Server::GameServer::Initialized()); }
    /// Each answer is used once, in order.
    void Answer(const std::string& call, HttpResponse response);
    void Answer(const std::string& call, std::string body) { Answer(call, HttpResponse::Answer(200, std::move(body))); }
    void Refuse(const std::string& call, int status, const std::string& code);
    /// The call stays under way until the source is given its answer.
    CompletionSource<HttpResponse> Hold(const std::string& call);
    const std::vector<HttpRequest>& Sent(const std::string& call) { return _sent[call]; }

private:
    Task<HttpResponse> Exchange(HttpRequest request);

    std::map<std::string, std::deque<Task<HttpResponse>>> _answers;
    std::map<std::string, std::vector<HttpRequest>> _sent;
};
} // namespace Pourwell
