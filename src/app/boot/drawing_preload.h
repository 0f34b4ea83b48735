#pragma once

#include "engine/tasks/task.h"

#include <functional>
#include <string>
#include <vector>

namespace Pourwell::DrawingPreload
{
/// Reads the pictures that the lobby's popups share and has every shader compiled, a little in each frame, so that a
/// popup's first frame costs no more than its others. It ends when all is read; the renderer uploads as it draws.
Task<> PicturesAsync(std::stop_token cancel);
/// Renders these letters a few at the end of each frame in which they may be rendered: never more than a few in one
/// frame, also on the driver's clock, which a budget cannot measure.
Task<> FrameEndLettersAsync(std::u32string letters, std::function<bool()> mayRender, std::stop_token cancel);
/// From the boot on, reads the pictures of each feature that wants them (the live events' and the team's, as each
/// registered them) on another thread, and has them uploaded, one a frame, behind the loading screen or a change of
/// scene's curtain and in the lobby's idle frames; behind the loading screen or a curtain it lets go of those of a
/// feature that no longer wants them. A run of stages does not need them, and the boot does not wait for them.
Task<> LiveFeaturePicturesAsync(std::stop_token cancel);
/// Renders the letters of the shipped tables of names, which the rankings' rivals show in every language, a few at the
/// end of each frame in which the lobby is idle.
Task<> NameLettersAsync(std::function<bool()> isIdle, std::stop_token cancel);
/// Renders the letters of the current language's texts, a little in each frame. Start it once the language is known.
Task<> GlyphsAsync(std::stop_token cancel);
/// Renders these letters, a little in each frame: those of texts that no table holds, which a screen will show.
Task<> LettersAsync(std::u32string letters, std::stop_token cancel);
/// The same for the texts of these keys, in the player's language, for a screen that opens before the boot renders the
/// letters of all texts. It starts the localization if the boot has not yet, and ends in a frame after the letters'.
Task<> TextLettersAsync(std::vector<std::string> keys, std::stop_token cancel);
/// Each letter of the texts that draws something, once.
std::u32string DistinctLetters(std::string_view texts);
/// From now on, renders the letters of each language that the player changes to, a little in each frame.
void FollowLanguage();
/// From now on, gives the pictures' pixels back to the system as soon as they are freed, and after each change of
/// scene, behind its curtain, the memory that the leaving scene and the pictures uploaded meanwhile freed. Call it at
/// the start of the boot, before pictures are read.
void ReturnFreedMemory();
} // namespace Pourwell::DrawingPreload
