#pragma once

#include "ui/scenes/scene_base.h"

namespace Pourwell
{
/// Starts the scene in which a stage is played.
class GameScene final : public SceneBase
{
public:
    static void Build(Scene& scene);

    bool Initialize() override;

protected:
    void OnStart() override { Initialize(); }
};

/// Starts the lobby.
class LobbyScene final : public SceneBase
{
public:
    static void Build(Scene& scene);

    bool Initialize() override;

protected:
    void OnStart() override { Initialize(); }
};
} // namespace Pourwell
