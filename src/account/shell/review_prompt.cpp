/*
 * Provides the store's review sheet through a provider that fetches a token when it is created and
 * spends it on the first request. If the provider cannot be built, one that only logs takes its
 * place. Both raise OnFinished after a request, so callers can carry on the same way.
 */
#include "account/shell/review_prompt.h"

#include "base/log.h"
#include "platform/sdk/device_sdks.h"
#include "platform/sdk/sdk.h"

namespace Pourwell::Account
{
namespace
{
class NoopReviewProvider final : public IReviewProvider
{
public:
    void RequestReview() override
    {
        Log::Info("[Review] 스토어 리뷰 시트를 지원하지 않는 환경 — 요청을 건너뛴다.");
        // Raised inside the call itself, so a handler has to be added before the request.
        OnFinished.Raise();
    }
};

/// Fetches its token ahead, since a sheet that comes late would surprise the player.
class AndroidReviewProvider final : public IReviewProvider, public std::enable_shared_from_this<AndroidReviewProvider>
{
public:
    Task<> FetchTokenAsync()
    {
        try
        {
            // If this throws, the token stays empty and a later request ends with a warning.
            _token = co_await _service.RequestReviewFlow();
        }
        catch (const std::exception& error)
        {
            Log::Warning("[Review] The review token was refused: {0}", error);
        }
    }

    void RequestReview() override { LaunchAsync(); }

private:
    Task<> LaunchAsync()
    {
        try
        {
            // The token is taken out before the launch, so it serves one request; a second one
            // finds none.
            if (const std::optional<std::string> token = std::exchange(_token, std::nullopt))
                co_await _service.LaunchReviewFlow(*token);
            else
                Log::Warning("[Review] There is no token, so the sheet cannot be shown.");
        }
        catch (const std::exception& error)
        {
            Log::Warning("[Review] The sheet failed: {0}", error);
        }
        // Outside the try, so it follows a shown sheet, a missing token and a failure alike.
        OnFinished.Raise();
    }

    Platform::IReviewSdk& _service = Platform::Sdk<Platform::IReviewSdk>::Get();
    std::optional<std::string> _token;
};
} // namespace

std::shared_ptr<IReviewProvider> ReviewProviders::Create()
{
    try
    {
        const auto provider = std::make_shared<AndroidReviewProvider>();
        // Not awaited: the provider is returned while the token may still be on its way, and a
        // request made before it arrives shows no sheet.
        provider->FetchTokenAsync();
        return provider;
    }
    catch (const std::exception& error)
    {
        Log::Error("[Review] 리뷰 프로바이더 생성 실패 — no-op으로 대체: {0}", error);
        return std::make_shared<NoopReviewProvider>();
    }
}
} // namespace Pourwell::Account
