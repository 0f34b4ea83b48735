#include "engine/system/preferences.h"

#include "base/files.h"
#include "base/json_value.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
Files::Path StoreFile()
{
    return Application::DataFolder() / "preferences.json";
}

/// The file as it was before the last save, which holds the account should the file be damaged.
Files::Path KeptFile()
{
    return Files::Path(StoreFile()).concat(".bak");
}

Files::Path TempFile()
{
    return Files::Path(StoreFile()).concat(".tmp");
}

Files::Path DamagedFile()
{
    return Files::Path(StoreFile()).concat(".damaged");
}

std::optional<Json> TryLoad(const Files::Path& path)
{
    const std::optional<std::string> text = Files::TryRead(path);
    std::optional<Json> values = text ? Json::TryParse(*text) : std::nullopt;
    return values && values->IsObject() ? values : std::nullopt;
}

/// The file; else the copy kept at the last save; else nothing, once the damaged file has been set aside. A damaged
/// file is set aside before anything is saved, so that the next save cannot put it in the kept copy's place.
Json LoadValues()
{
    if (std::optional<Json> values = TryLoad(StoreFile()))
        return *values;
    if (Files::Exists(StoreFile()))
    {
        Log::Warning("[Preferences] The file is unreadable; it is set aside.");
        Guarded("[Preferences] Setting the file aside failed", [] { Files::Rename(StoreFile(), DamagedFile()); });
    }
    if (std::optional<Json> kept = TryLoad(KeptFile()))
    {
        Log::Warning("[Preferences] They are taken from the copy kept at the last save.");
        return *kept;
    }
    if (Files::Exists(KeptFile()))
        Log::Error("[Preferences] The kept copy is unreadable as well; they start afresh.");
    return Json::Object();
}

/// Through a synced file beside it, which takes the place of the file once that has become the kept copy.
void WriteValues(const Json& values)
{
    Files::WriteSynced(TempFile(), values.Dump(1));
    if (Files::Exists(StoreFile()))
        Files::Rename(StoreFile(), KeptFile());
    Files::Rename(TempFile(), StoreFile());
}

struct Store
{
    std::optional<Json> values;
    bool dirty = false;
};

Json& Values()
{
    Store& store = EngineState<Store>();
    if (!store.values)
        store.values = LoadValues();
    return *store.values;
}

void MarkDirty()
{
    EngineState<Store>().dirty = true;
}

void Set(std::string_view key, Json value)
{
    if (Values()[key] == value)
        return;
    Values().Set(key, std::move(value));
    MarkDirty();
}
} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Values()[key].IntOr(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const Json& value = Values()[key];
    return value.IsInteger() ? fallback : static_cast<float>(value.DoubleOr(fallback));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Values()[key].StringOr(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

bool Preferences::HasKey(std::string_view key)
{
    return Values().Has(key);
}

std::vector<std::string> Preferences::Keys()
{
    std::vector<std::string> keys;
    for (const JsonMember& member : Values().Members())
        keys.push_back(member.key);
    return keys;
}

void Preferences::DeleteKey(std::string_view key)
{
    if (Values().Remove(key))
        MarkDirty();
}

void Preferences::DeleteAll()
{
    Values() = Json::Object();
    MarkDirty();
}

bool Preferences::Save()
{
    Store& store = EngineState<Store>();
    if (store.dirty)
        store.dirty = !Guarded("[Preferences] Saving failed", [] { WriteValues(Values()); });
    return !store.dirty;
}
} // namespace Pourwell
