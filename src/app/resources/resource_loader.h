#pragma once

#include "app/resources/resource_catalog.h"
#include "engine/tasks/task.h"

namespace Pourwell
{
struct Sprite;
struct Template;

/// A sound, by the name that Audio plays it under.
struct AudioClip
{
    std::string name;
};

template <typename T>
inline constexpr AssetKind KindOfAsset = std::is_same_v<T, Template> ? AssetKind::Template
                                         : std::is_same_v<T, Sprite> ? AssetKind::Sprite
                                                                     : AssetKind::AudioClip;

/// A Template, a Sprite or an AudioClip, as its kind says, or nothing.
struct Asset
{
    std::string name;
    std::shared_ptr<const void> object;

    explicit operator bool() const { return object != nullptr; }
};

/// Reads assets by their path.
class IResourceLoader
{
public:
    virtual ~IResourceLoader() = default;

    virtual Asset Load(const std::string& path, AssetKind kind) = 0;
    /// All of that kind in a folder or a sheet.
    virtual std::vector<Asset> LoadAll(const std::string& path, AssetKind kind) = 0;
    /// For a sheet, any one of its sprites.
    virtual Task<Asset> LoadAsync(const std::string& path, AssetKind kind) = 0;
};

/// The engine's templates, baked art and sounds. It has them at hand, so no load has to wait.
class EngineResourceLoader final : public IResourceLoader
{
public:
    static EngineResourceLoader& Instance();

    Asset Load(const std::string& path, AssetKind kind) override;
    std::vector<Asset> LoadAll(const std::string& path, AssetKind kind) override;
    Task<Asset> LoadAsync(const std::string& path, AssetKind kind) override;
};
} // namespace Pourwell
