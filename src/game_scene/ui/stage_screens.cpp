/*
 * Hands the nine screen types of a stage to RegisterScreens as one list of template arguments; a
 * further stage screen needs its header included here and its name in that list.
 */
#include "game_scene/ui/stage_screens.h"

#include "game_scene/ui/exit/game_exit_confirm_popup.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "game_scene/ui/popups/item_purchase_popup.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "game_scene/ui/popups/stage_cleared_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::Game
{
void RegisterStageScreens()
{
    RegisterScreens<UI_GameHUD, StageClearedPopup, StageFailedPopup, GameExitConfirmPopup, HeartRefillPopup,
                    ItemPurchasePopup, ItemUnlockPopup, GimmickTutorialPopup, LastStageNoticePopup>();
}
} // namespace Pourwell::Game
