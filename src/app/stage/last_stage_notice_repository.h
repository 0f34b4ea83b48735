/*
 * Keeps one pending level number in the preferences, so that the notice survives a restart between
 * the clear and the lobby. MarkPending writes it, TryGetPendingLevel reads it without using it up,
 * and Clear removes it.
 */
#pragma once

#include "engine/system/preferences.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Pourwell::Game
{
/// Remembers that the last playable level was cleared, until the lobby has said so.
class LastStageNoticeRepository
{
public:
    static constexpr std::string_view PendingLevelPrefsKey = "Pourwell.LastStageNotice.PendingLevel";

    static void MarkPending(int clearedLevel)
    {
        // At least 1, since the reader takes 0 or less as nothing pending.
        Preferences::SetInt(PendingLevelPrefsKey, std::max(1, clearedLevel));
        Preferences::Save();
    }

    static std::optional<int> TryGetPendingLevel()
    {
        const int level = Preferences::GetInt(PendingLevelPrefsKey);
        return level > 0 ? std::optional(level) : std::nullopt;
    }

    static void Clear()
    {
        // Spares a save when there is nothing to delete.
        if (!Preferences::HasKey(PendingLevelPrefsKey))
            return;
        Preferences::DeleteKey(PendingLevelPrefsKey);
        Preferences::Save();
    }
};
} // namespace Pourwell::Game
