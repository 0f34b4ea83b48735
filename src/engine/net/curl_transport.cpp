/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. Each request
 * becomes a Transfer held by the shared Client, and the caller gets its task at once. Pump lets
 * curl move bytes, gathers them in the Transfer and notes which ones ended. Deliver later reports
 * progress and settles the tasks, so listeners run there and not inside curl's callbacks.
 */
#include "engine/net/curl_transport.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/net/connection.h"
#include "engine/system/engine_state.h"

#include <curl/curl.h>

namespace Pourwell
{
namespace
{
constexpr long MaxRedirects = 10;
constexpr std::size_t MaxBodyBytes = 256u * 1024 * 1024;

/// One request under way.
class Transfer
{
public:
    Transfer(CURLM* multi, HttpRequest request, std::stop_token cancel)
        : _multi(multi), _request(std::move(request)), _cancel(std::move(cancel))
    {
        Configure();
        SetMethodAndBody();
        SetHeaders();
        curl_multi_add_handle(_multi, _handle);
    }

    // Curl holds this object's address for its callbacks and a pointer into the request's body, so
    // a transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list is freed last because the handle refers to it.
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_sentHeaders);
    }

    Task<HttpResponse> GetTask() const { return _answer.GetTask(); }
    // A cancelled transfer is over at once, even if curl is still working on it; the destructor
    // then takes it away from curl.
    bool IsOver() const { return _code || _cancel.stop_requested(); }

    void NoteEnd(const CURLMsg& message)
    {
        // The client shows each message to every transfer, and the one that owns the handle picks
        // it up.
        if (message.easy_handle == _handle)
            _code = message.data.result;
    }

    void ReportProgress() const
    {
        curl_off_t total = 0;
        curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Curl gives -1 for an unknown length, so an answer without a stated length reports no
        // progress. With 50 of 200 bytes here, the listener gets 0.25.
        if (!_request.onProgress || total <= 0 || _cancel.stop_requested())
            return;
        const float progress = static_cast<float>(_body.size()) / static_cast<float>(total);
        Guarded("[Http] A progress listener failed", [&] { _request.onProgress(progress); });
    }

    void Finish()
    {
        if (_cancel.stop_requested())
            _answer.TrySetCancelled();
        else
            _answer.TrySetResult(TakeResponse());
    }

private:
    void Configure()
    {
        curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps curl from using signals for its time-outs, which would affect the whole process.
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        // A negative time-out becomes 0, which curl takes as no limit.
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, _request.timeoutSeconds)));
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
        // A request that began encrypted must not be redirected to plain HTTP.
        if (StartsWithIgnoreCase(_request.url, "https:"))
            curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A proxy cannot reach a server on this machine.
        if (Contains(_request.url, "://127.0.0.1") || Contains(_request.url, "://localhost"))
            curl_easy_setopt(_handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }

    void SetMethodAndBody()
    {
        // Tells curl to expect no body. Setting just the method's name would leave it waiting for
        // one.
        if (_request.method == "HEAD")
            curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
        if (_request.method == "HEAD" || _request.method == "GET")
            return;
        // Curl does not copy these bytes, so they stay in the request until the transfer is gone.
        // The size is given because a body may contain zero bytes. Setting the fields makes it a
        // POST, and for other methods the custom request replaces that word. A body given with GET
        // or HEAD is not sent.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body.data());
        if (_request.method != "POST")
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }

    void SetHeaders()
    {
        // Headers without a value switch off what the library would add by itself.
        _sentHeaders = curl_slist_append(_sentHeaders, "Expect:");
        // For a body, curl would otherwise claim that it is form data.
        if (!FindHeader(_request.headers, "Content-Type"))
            _sentHeaders = curl_slist_append(_sentHeaders, "Content-Type:");
        // The list copies each string, so the temporary may go.
        for (const auto& [name, value] : _request.headers)
            _sentHeaders = curl_slist_append(_sentHeaders, (name + ": " + value).c_str());
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _sentHeaders);
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // Taking fewer bytes than were offered makes curl stop with a write error, which
        // TakeResponse reports as a DataProcessingError.
        if (body.size() + size > MaxBodyBytes)
            return 0;
        body.append(data, size);
        return size;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* transfer)
    {
        HttpHeaders& headers = static_cast<Transfer*>(transfer)->_headers;
        const std::string_view line(data, size);
        // The first colon splits the line, so "X: 1:2" gives the value "1:2". A line without a
        // colon, such as the blank one that ends the headers, is skipped.
        const std::size_t colon = line.find(':');
        if (line.starts_with("HTTP/"))
            headers.clear(); // Those so far belonged to a redirect.
        else if (colon != std::string_view::npos)
            headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        return size;
    }

    // Call it once, after curl has reported the end: it reads the result code and moves the body
    // and headers out.
    HttpResponse TakeResponse()
    {
        if (_code == CURLE_OPERATION_TIMEDOUT)
            return HttpResponse::Timeout();
        if (_code != CURLE_OK)
        {
            if (NeverSent())
                return HttpResponse::NotSent(curl_easy_strerror(*_code));
            HttpResponse failure = HttpResponse::ConnectionFailure(curl_easy_strerror(*_code));
            if (_code == CURLE_WRITE_ERROR)
                failure.result = HttpResult::DataProcessingError;
            return failure;
        }
        long status = 0;
        // A status such as 404 arrives here too, since to curl it is a completed exchange. Answer
        // turns it into a ProtocolError.
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse::Answer(static_cast<int>(status), std::move(_body), std::move(_headers));
    }

    /// No connection was made, and no byte of the request went out on a connection kept from an earlier one.
    bool NeverSent() const
    {
        const bool unconnected = _code == CURLE_COULDNT_RESOLVE_HOST || _code == CURLE_COULDNT_RESOLVE_PROXY ||
                                 _code == CURLE_COULDNT_CONNECT;
        long sentBytes = 0;
        // Curl adds up the requests of a whole redirect chain. If the first server answered and
        // the redirect's target refuses the connection, the sum is above 0 and the request counts
        // as sent.
        curl_easy_getinfo(_handle, CURLINFO_REQUEST_SIZE, &sentBytes);
        return unconnected && sentBytes == 0;
    }

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _sentHeaders = nullptr;
    HttpRequest _request;
    std::stop_token _cancel;
    CompletionSource<HttpResponse> _answer;
    std::optional<CURLcode> _code;
    HttpHeaders _headers;
    std::string _body;
};

/// All requests under way, which share their connections.
class Client final : public Connection
{
public:
    Task<HttpResponse> Send(HttpRequest request, std::stop_token cancel)
    {
        // This only registers the request; its bytes move in the next Pump.
        _transfers.push_back(std::make_shared<Transfer>(_multi.get(), std::move(request), std::move(cancel)));
        return _transfers.back()->GetTask();
    }

    void Pump() override
    {
        if (_transfers.empty())
            return;
        int ignored = 0;
        curl_multi_perform(_multi.get(), &ignored);
        // A message is valid only for a short time, so its result is copied into the transfer
        // before curl is called again.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &ignored))
        {
            for (const auto& transfer : _transfers)
                transfer->NoteEnd(*message);
        }
    }

    void Deliver() override
    {
        // Works on a copy because a listener or the code awaiting an answer may send a new
        // request, which changes the list. The copy also keeps a transfer alive between its
        // removal and Finish.
        for (const auto& transfer : std::vector(_transfers))
        {
            // Comes before the end is handled, so the last progress is told before the answer.
            transfer->ReportProgress();
            if (!transfer->IsOver())
                continue;
            // Removed first, so that code resumed by Finish finds this request no longer listed.
            std::erase(_transfers, transfer);
            transfer->Finish();
        }
    }

    int InFlight() const override
    {
        // A transfer that has ended but is not delivered yet is not counted, because there is
        // nothing left to wait for on the network.
        return static_cast<int>(std::ranges::count_if(_transfers, [](const auto& each) { return !each->IsOver(); }));
    }

private:
    // Must stay above the transfers: members are destroyed in reverse order, and each transfer's
    // destructor still uses this handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

struct SharedClient
{
    std::shared_ptr<Client> client = std::make_shared<Client>();

    SharedClient() { Connection::Watch(client); }
};
} // namespace

Task<HttpResponse> SendWithCurl(HttpRequest request, std::stop_token cancel)
{
    // Runs once, at the first request and before the client creates its multi handle, as curl
    // requires.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return EngineState<SharedClient>().client->Send(std::move(request), std::move(cancel));
}
} // namespace Pourwell
