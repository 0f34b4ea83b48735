#pragma once

#include "base/json.h"

#include <memory>
#include <string>

namespace Pourwell
{
/// A record of the local save. It lists its fields as any JSON record does.
class ISaveObject
{
public:
    virtual ~ISaveObject() = default;

    /// Called just before the record's text is produced.
    virtual void Flush() {}
};

/// How the save makes, reads and writes the records of one class.
struct SaveObjectType
{
    std::shared_ptr<ISaveObject> (*create)() = nullptr;
    void (*read)(const Json& json, ISaveObject& record) = nullptr;
    std::string (*write)(const ISaveObject& record) = nullptr;

    template <std::derived_from<ISaveObject> T>
    static SaveObjectType Of()
    {
        SaveObjectType type;
        type.create = []() -> std::shared_ptr<ISaveObject> { return std::make_shared<T>(); };
        // Lenient, so that one odd value does not cost the player the whole record.
        type.read = [](const Json& json, ISaveObject& record) {
            ReadJson(json, static_cast<T&>(record), {.lenient = true});
        };
        type.write = [](const ISaveObject& record) { return ToJsonText(static_cast<const T&>(record)); };
        return type;
    }
};
} // namespace Pourwell
