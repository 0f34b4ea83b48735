#pragma once

#include "mailbox/mailbox_service.h"

namespace Pourwell::Mailbox
{
/// The game's way to the mailbox. It builds the service, resumes an unfinished claim when an account becomes ready,
/// and must be asked before the economy is replaced or the account changed.
class MailboxRuntime
{
public:
    static constexpr bool EnabledByDefault = true;

    /// While one lives, the mailbox is not ready. When the last one ends, recovery starts.
    class [[nodiscard]] Transition
    {
    public:
        Transition();
        Transition(const Transition&) = delete;
        Transition& operator=(const Transition&) = delete;
        ~Transition() { Dispose(); }

        /// Ends it early.
        void Dispose();

    private:
        /// Of the runtime that counts it.
        Lifetime _lifetime;
    };

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    /// Built on first use. Null when it is disabled and was never built.
    static MailboxService* Service();
    static MailboxSaveData& Data();
    /// Empty for an empty user id.
    static std::string AccountKey(std::string_view userId);

    /// Ready once the login, the clock and the cloud save have all settled.
    static MailboxSession RawSession();
    /// Ready only when, beyond that, the account owns the local economy and is not being changed.
    static MailboxSession CurrentSession();
    /// For the cloud save, after it has reconciled: the account adopts the economy, and its claim is resumed.
    static Task<> OnAccountReadyAsync();

    // The refusals are texts for the player; nothing means that it may be done.
    static std::optional<std::string> ReplaceEconomyRefusal();
    static bool CanReplaceEconomy() { return !ReplaceEconomyRefusal(); }
    /// The same, for a flow that the player asked for: an unfinished claim that refuses it is also taken up again,
    /// so that asking once more can pass within the run.
    static std::optional<std::string> AskToReplaceEconomy();
    /// The same for a data reset or an account deletion, which the player must always be able to make: a claim that
    /// has stopped for good, to wait for support, does not refuse them.
    static std::optional<std::string> DiscardEconomyRefusal();
    static std::optional<std::string> AskToDiscardEconomy();
    static std::optional<std::string> SelectAccountRefusal(std::string_view userId);
    static bool CanSelectAccount(std::string_view userId) { return !SelectAccountRefusal(userId); }

    static Transition BeginAccountTransition() { return {}; }
    /// Only for its ReplaceEconomy, which NotifyEconomyReplaced must follow.
    static PlayerDataMailboxRewardRepository ReplacementRepository();
    /// Throws InvalidOperationError when that is not the economy's owner.
    static void NotifyEconomyReplaced(const std::string& ownerAccountKey);

    /// The journal as text, for a mail to support.
    static std::string BuildSupportContext();
};
} // namespace Pourwell::Mailbox
