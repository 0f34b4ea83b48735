/*
 * Lists the clips that game code can ask for, music in one enum and effects in the other. Setting
 * takes these typed values and hands Audio the enumerator's own name through EnumName, so renaming
 * an entry here changes which sound is requested.
 */
#pragma once

#include "base/enum.h"

// Each enumerator names its recipe in assets/sounds/.
namespace Pourwell
{
POURWELL_ENUM(AudioLibraryMusic, BGM, LobbyBGM);

// The spelling is data: WallBreaker_Swing reaches Audio with its underscore, so an entry and its
// recipe must be renamed together.
POURWELL_ENUM(AudioLibrarySounds, Button, Drop, GameOver, SelectBox, DeselectBox, Diru, IceBreak00, IceBreak01,
              IceBreak02, ContainerClear, ContainerFilled, Coin, Freeze, GameClear, Hammer, Magnet, LockOpen, Dig,
              GlassBreak, HiddenReveal, WallBreaker_Swing, WallBreaker_Hit, Wall_Break, Garage_Open, Vacuum, Barricade,
              GeneratorEmit, GeneratorBreak, LiftOpen, SupplyDrop_Thump, SupplyDrop_Open, SupplyDrop_RewardOut,
              PurchaseComplete_Celebrate, SupplyDrop_Fall, OtterRace_Swim, OtterRace_Overtake, OtterRace_Win,
              OtterRace_Lose, OtterRace_Reward, CoralGarden_Rise, CoralGarden_Sink, CoralGarden_ChestOpen,
              DedOzava_FishJump, DedOzava_Catch, DedOzava_RewardPop, ClearRanking_StarBurst, StageClear_Confetti,
              Small_Reward, TimeBlockClockFly, TimeBlockTimeAdd, ColorGarageTick, RocketDockStep, RocketDockLaunch,
              FloorPipeSink, RopeCut, StoneDrop, StoneReject, PortalEnter, PortalExit, PortalBlocked, PrinterPrint,
              PrinterLampOff, SignalLampOn, VadiruVidiz_Splash, Fight, RocketDockBolt);
} // namespace Pourwell
