#pragma once

#include "local_server/endpoints/call.h"

// What the endpoint families know of a player.
namespace Pourwell::LocalServer
{
/// The owner of a token, who thereby counts as present; empty when it has none.
std::string Authenticate(const Call& call, std::string_view token);
void MarkAway(const Call& call, const std::string& player);

Json PlayerFields(Database& db, const std::string& player);
/// What another player's client shows of a player: the counters and the public save fields that fit their bounds.
Json PublicFields(Database& db, const std::string& player);
Json BestScores(Database& db, const std::string& player);
/// An object with "segments" and "segmentData".
Json SegmentsOf(Database& db, const std::string& player);

/// The body's trimmed "name", for a player or a guild. Refuses one that breaks the rules.
std::string ReadName(const Call& call);
} // namespace Pourwell::LocalServer
