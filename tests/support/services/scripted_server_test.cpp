/*
 * Stands in for the game server by replacing the HTTP transport: each request is reduced to its
 * method and path, recorded under that name, and answered from a queue kept for it. Hold adds an
 * open answer to the queue, and Answer and Refuse are Holds that are completed at once.
 */
#include "support/services/scripted_server_test.h"

#include "base/strings.h"
#include "engine/tasks/wait.h"
#include "server/server_config.h"

namespace Pourwell
{
ScriptedServerTest::ScriptedServerTest()
{
    Server::ServerConfig::Load()->baseUrl = "https://game.test";
    Http::SetTransport([this](HttpRequest request, std::stop_token) { return Exchange(std::move(request)); });
}

void ScriptedServerTest::Answer(const std::string& call, HttpResponse response)
{
    Hold(call).TrySetResult(std::move(response));
}

void ScriptedServerTest::Refuse(const std::string& call, int status, const std::string& code)
{
    Answer(call, HttpResponse::Answer(status, Json::Object({{"error", Json::Object({{"code", code}})}}).Dump()));
}

CompletionSource<HttpResponse> ScriptedServerTest::Hold(const std::string& call)
{
    const CompletionSource<HttpResponse> source;
    _answers[call].push_back(source.GetTask());
    return source;
}

Task<HttpResponse> ScriptedServerTest::Exchange(HttpRequest request)
{
    const Server::ServerConfig& config = *Server::ServerConfig::Load();
    const std::string call =
        request.method + " " + ReplaceAll(ReplaceAll(request.url, config.GameBaseUrl(), ""), config.baseUrl, "");
    _sent[call].push_back(request);
    // The default is queued only when nothing waits, so it never comes ahead of a scripted answer.
    if (_answers[call].empty())
        Answer(call, call == "POST /auth/login" ? R"({"token":"secret-token","userId":"u1"})" : R"({"ok":true})");
    // Taken off the queue before the first await, so two calls of the same name under way together
    // get different answers, in the order they were sent.
    const Task<HttpResponse> answer = _answers[call].front();
    _answers[call].pop_front();
    co_await Wait::NextFrame();
    co_return co_await answer;
}
} // namespace Pourwell
