#pragma once

#include "app/managers/manager.h"
#include "app/resources/resource_loader.h"

namespace Pourwell
{
/// Templates, sprites and clips by key: Get<Sprite>("Tutorial_Pointer"). Loaded assets outlast every scene.
class ResourceManager final : public CoreManager
{
public:
    bool Initialize() override;

    /// Null, with an error logged, for an unknown key.
    template <typename T>
    std::shared_ptr<const T> Get(const std::string& key) const
    {
        return std::static_pointer_cast<const T>(Get(KindOfAsset<T>, key).object);
    }

    template <typename T>
    std::vector<std::shared_ptr<const T>> GetAll() const
    {
        std::vector<std::shared_ptr<const T>> objects;
        for (const Asset& asset : GetAll(KindOfAsset<T>))
            objects.push_back(std::static_pointer_cast<const T>(asset.object));
        return objects;
    }

    template <typename T>
    bool IsExist(const std::string& key) const
    {
        return IsExist(KindOfAsset<T>, key);
    }

private:
    static Asset Get(AssetKind kind, const std::string& key);
    static std::vector<Asset> GetAll(AssetKind kind);
    static bool IsExist(AssetKind kind, const std::string& key);
};
} // namespace Pourwell
