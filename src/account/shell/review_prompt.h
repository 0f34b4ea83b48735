#pragma once

#include "base/event.h"

namespace Pourwell::Account
{
namespace ReviewPromptPolicy
{
inline constexpr const char* PromptedPrefKey = "Pourwell.ReviewPrompted";
inline constexpr int DefaultPromptLevel = 10;
/// What the preference holds once the prompt has been shown.
inline constexpr int PromptGeneration = 2;
inline constexpr int MaxRating = 5;
inline constexpr int StoreReviewMinRating = 4;

inline bool IsPrompted(int storedGeneration)
{
    return storedGeneration >= PromptGeneration;
}

inline bool ShouldAutoOpen(int clearLevel, int promptLevel, bool alreadyPrompted)
{
    return !alreadyPrompted && clearLevel >= promptLevel;
}

inline bool SendsToStore(int rating)
{
    return rating >= StoreReviewMinRating;
}
} // namespace ReviewPromptPolicy

/// Shows the store's review sheet.
class IReviewProvider
{
public:
    virtual ~IReviewProvider() = default;

    /// Follows each request, at once or later, whether or not a sheet was shown.
    Event<> OnFinished;

    virtual void RequestReview() = 0;
};

namespace ReviewProviders
{
/// One that shows nothing, where the device has no review service.
std::shared_ptr<IReviewProvider> Create();
} // namespace ReviewProviders
} // namespace Pourwell::Account
