/*
 * Wipes the local progress and restarts the game scene in two halves. Restart refuses or begins
 * the scene change, and ResetDuringLoading does the wipe behind the loading screen. A flag in the
 * engine state joins them, so that a second reset cannot begin before the first is over.
 */
#include "app/boot/dev_app_reset.h"

#include "account/cloud/cloud_save_service.h"
#include "app/boot/initializer.h"
#include "app/boot/local_data_reset.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"
#include "mailbox/mailbox_runtime.h"

namespace Pourwell
{
namespace
{
struct DevAppResetState
{
    bool restarting = false;
};

Task<> ResetDuringLoading(SceneLoader::ReportProgress reportProgress)
{
    constexpr float ResetBegun = 0.2f;
    // Gives the loading screen a frame before the wipe, which runs without a pause.
    co_await Wait::NextFrame();
    Guarded("[DevMenu] 데이터 초기화 실패", [&] {
        reportProgress(ResetBegun);
        LocalDataReset::Run(LocalResetScope::KeepAccount);
        reportProgress(1.0f);
    });
    // Cleared outside the guarded part, so a failed wipe does not block the next try.
    EngineState<DevAppResetState>().restarting = false;
}
} // namespace

DevActionResult DevAppReset::Restart()
{
    bool& restarting = EngineState<DevAppResetState>().restarting;
    if (restarting)
        return DevActionResult::Fail("초기화가 진행 중입니다.");
    if (!Initializer::Instance() || !PlayerData::IsInitialized())
        return DevActionResult::Fail("앱 초기화가 완료된 후 사용해 주세요.");
    if (Account::CloudSaveService::Instance().IsUploading())
        return DevActionResult::Fail("클라우드 저장이 끝난 후 다시 시도해 주세요.");
    if (const std::optional<std::string> refusal = Mailbox::MailboxRuntime::AskToDiscardEconomy())
        return DevActionResult::Fail(*refusal);

    // Set only after the checks, so a refusal locks nothing.
    restarting = true;
    Time::SetScale(1.0f);
    // Open screens outlive their scene, and would lie over the next one.
    GameServices::Clear();
    Initializer::Instance()->SetAppFirstOpen(false);
    SceneLoader::LoadSceneWithLoading(SceneName::GameScene, {}, ResetDuringLoading, {});
    // Reports that the restart has begun; the wipe itself is still to come.
    return DevActionResult::Done("데이터를 초기화하고 처음부터 시작합니다.");
}
} // namespace Pourwell
