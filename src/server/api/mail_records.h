#pragma once

#include "base/json.h"

// The wire records of mail.
namespace Pourwell::Server
{
struct Reward;
struct MailEntry;

/// For records of which null must not read as an empty one: a hole in a list of rewards is a bad answer.
template <typename Record>
struct NeverNullConverter
{
    static Json Write(Record record, const JsonOptions& options)
    {
        Json json = Json::Object();
        JsonFields fields(nullptr, &json, options);
        record.Fields(fields);
        return json;
    }

    static void Read(const Json& json, Record& record, const JsonOptions& options)
    {
        if (!json.IsObject())
            throw JsonError("A mail or a reward is no object.");
        JsonFields fields(&json, nullptr, options);
        record.Fields(fields);
    }
};
} // namespace Pourwell::Server

template <>
struct Pourwell::JsonConverter<Pourwell::Server::Reward> : Server::NeverNullConverter<Server::Reward>
{
};

template <>
struct Pourwell::JsonConverter<Pourwell::Server::MailEntry> : Server::NeverNullConverter<Server::MailEntry>
{
};

namespace Pourwell::Server
{
struct Reward
{
    int item = 0;
    int value = 0;

    POURWELL_JSON_FIELDS(item, value)
};

using RewardList = std::vector<Reward>;

struct MailEntry
{
    std::string id;
    std::string title;
    std::string body;
    std::optional<RewardList> rewards;
    std::int64_t at = 0;
    /// 0 or less is never.
    std::int64_t expireAt = 0;
    bool received = false;
    bool personal = false;

    POURWELL_JSON_FIELDS(id, title, body, rewards, at, expireAt, received, personal)
};

struct ClaimResponse
{
    std::string id;
    std::optional<RewardList> rewards;

    POURWELL_JSON_FIELDS(id, rewards)
};

/// With ids, the claim takes only the mail among them, so that it takes nothing that the client has not seen. Without,
/// it takes all that can be claimed.
struct ClaimAllRequest
{
    std::optional<std::vector<std::string>> ids;

    POURWELL_JSON_FIELDS(ids)
};

struct ClaimAllResponse
{
    std::optional<std::vector<std::string>> claimed;
    std::optional<RewardList> rewards;

    POURWELL_JSON_FIELDS(claimed, rewards)
};
} // namespace Pourwell::Server
