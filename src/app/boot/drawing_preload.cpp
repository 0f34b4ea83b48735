#include "app/boot/drawing_preload.h"

#include "app/feature/feature_registry.h"
#include "app/feature/lobby_presence.h"
#include "app/frame_work_budget.h"
#include "app/letters_in_frames.h"
#include "app/player/player_data.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/render/preload.h"
#include "engine/scene/scenes.h"
#include "engine/system/engine_state.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "engine/text/text_layout.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "localization/text_table.h"
#include "ui/scenes/scene_loader.h"
#include "ui/scenes/ui_diru_transition.h"

#include <array>
#include <malloc.h>
#include <set>

namespace Pourwell::DrawingPreload
{
namespace
{
/// The folders of drawings that the popups over the lobby and the stage are made of: the stage's result popups also
/// show the rewards app's bills and the weekly room's medals.
constexpr std::array PopupFolders{"common",    "store",   "store/backdrop", "profile",    "hud",
                                  "particles", "mailbox", "freecash",       "leaderboard"};
/// How long the features' pictures wait, once read or let go, before the features are asked again whether they want
/// them: an event's start or end, or a team joined or left, is seen in the next frame that the player does not see
/// after it.
constexpr double WantedPicturesCheckSeconds = 1.0;
/// The folder of the tables of names.
constexpr std::string_view NameTables = "TextAsset";
/// Letters laid out at a time.
constexpr std::size_t GlyphsPerStep = 4;

void AskForShaders()
{
    for (const std::string& name : Resources::List("shaders"))
        RenderPreload::Shader(Material::Load(name));
    RenderPreload::Shader(Material::Additive());
    RenderPreload::Shader(TextLayout::GlyphMaterial(), TextLayout::GlyphTexture());
    RenderPreload::MipmapMaking();
}

/// Whether the loading screen or the curtain of a change of scene covers what the player would see.
bool IsCovered()
{
    const auto isLoading = [](const Ref<Scene>& scene) { return scene->Name() == EnumName(SceneName::LoadingScene); };
    return std::ranges::any_of(Scenes::Loaded(), isLoading) || UI_DiruTransition::HoldsBoard();
}

/// Whether a frame may upload a picture: one that the player does not see, behind the loading screen or the curtain of
/// a change of scene, or one of the lobby's idle frames.
bool MayUploadAhead()
{
    if (IsCovered())
        return true;
    return Lobby::LobbyControls::Current().IsHomeIdleNow();
}

/// Blocks at least this large, a picture's pixels as it is read, come from the system and go back to it when freed. The
/// allocator would otherwise raise this bound as such blocks are freed, and keep what they leave for blocks to come.
constexpr int LargeBlockBytes = 8 * 1024 * 1024;
/// The free memory at the heap's end that the allocator keeps for what comes next, within a scene: a vacuum's launch
/// frees its pellets' room and takes as much again, which would otherwise be given back and asked of the system anew
/// each time. Behind each change of scene's curtain all of it goes back.
constexpr int KeptFreeBytes = 8 * 1024 * 1024;

void KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
#endif
}

/// Returns to the system the free pages that the allocator holds.
void GiveBackFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// The end of the next frame that the player does not see; false once the preload is called off.
Task<bool> NextUnseenFrameEnd(std::stop_token cancel)
{
    do
    {
        co_await Wait::NextFrame();
        co_await Wait::EndOfFrame();
        if (cancel.stop_requested())
            co_return false;
    } while (!MayUploadAhead());
    co_return true;
}

/// Which features want their pictures, asked anew in frames that the player does not see, and which no longer do.
class WantedPictures
{
public:
    /// Asks every registered feature, once the player's record is open, and returns the folders of those that want
    /// their pictures.
    std::vector<std::string> Ask()
    {
        _wanted.clear();
        for (const auto& feature : FeatureRegistry::Features())
        {
            for (const FeaturePictures& pictures : feature->pictures)
            {
                if (IsWanted(feature->name, pictures))
                    _wanted.insert(pictures.folders.begin(), pictures.folders.end());
            }
        }
        _held.insert(_wanted.begin(), _wanted.end());
        return {_wanted.begin(), _wanted.end()};
    }

    /// The folders that were wanted once and are not at the last question, which are held no longer. A folder that two
    /// features share is kept while either wants it.
    std::vector<std::string> TakeUnwanted()
    {
        std::vector<std::string> unwanted;
        std::ranges::set_difference(_held, _wanted, std::back_inserter(unwanted));
        for (const std::string& folder : unwanted)
            _held.erase(folder);
        return unwanted;
    }

private:
    /// A feature whose question throws wants none, and is logged once.
    bool IsWanted(const std::string& feature, const FeaturePictures& pictures)
    {
        if (!PlayerData::IsInitialized())
            return false;
        try
        {
            return pictures.isWanted();
        }
        catch (const std::exception& error)
        {
            if (_failed.insert(feature).second)
                Log::Warning("[DrawingPreload] {0} could not say whether it wants its pictures: {1}", feature, error);
            return false;
        }
    }

    std::set<std::string> _wanted;
    std::set<std::string> _held;
    std::set<std::string> _failed;
};

/// Gives back to the system the memory that the allocator keeps free after a change of scene, at the end of the frame
/// after the new scene was built, while its curtain or the loading screen still covers it: the leaving scene's boards
/// and the pictures' pixels, freed once uploaded, leave pages that would otherwise stay with the game.
class FreedMemoryReturn : public Tracked
{
public:
    FreedMemoryReturn() { Scenes::SceneLoaded().Add(this, &FreedMemoryReturn::GiveBackAfterBuilding); }
    ~FreedMemoryReturn() { _stop.request_stop(); }

private:
    void GiveBackAfterBuilding(Scene&) { GiveBackAsync(_stop.get_token()); }

    static Task<> GiveBackAsync(std::stop_token cancel)
    {
        // What the old scene destroyed goes at the end of this frame.
        co_await Wait::NextFrame();
        co_await Wait::EndOfFrame();
        if (!cancel.stop_requested())
            GiveBackFreePages();
    }

    std::stop_source _stop;
};

std::u32string Shown(const std::set<char32_t>& letters)
{
    std::u32string shown;
    std::ranges::copy_if(letters, std::back_inserter(shown),
                         [](char32_t letter) { return !IsWhiteSpace(letter) && !IsControl(letter); });
    return shown;
}

std::u32string LettersOf(const std::string& languageCode)
{
    std::set<char32_t> letters;
    for (const TextTable::Entry& entry : TextTable::BuiltIn().Entries())
    {
        const std::string* text = entry.texts.Find(languageCode);
        for (const char32_t letter : text ? ToCodePoints(*text) : std::u32string())
            letters.insert(letter);
    }
    return Shown(letters);
}

/// The letters of the shipped tables of names, which the rankings' rivals are given whatever the player's language.
std::u32string NameTableLetters()
{
    std::string names;
    for (const std::string& table : Resources::List(NameTables))
        names += Resources::ReadText(Format("{0}/{1}", NameTables, table)).value_or("");
    return DistinctLetters(names);
}

/// Renders the letters of each language that the player changes to, in the frames after the change.
class LanguageFollower : public Tracked
{
public:
    LanguageFollower()
    {
        _language = LocalizeProvider::CurrentLanguage();
        LocalizeProvider::OnLanguageChanged.Add(this, &LanguageFollower::Follow);
    }

    ~LanguageFollower() { _warming.request_stop(); }

private:
    void Follow()
    {
        if (LocalizeProvider::CurrentLanguage() == _language)
            return;
        _language = LocalizeProvider::CurrentLanguage();
        // A language left before its letters were all rendered leaves the rest to its texts' first drawing.
        _warming.request_stop();
        _warming = {};
        GlyphsAsync(_warming.get_token());
    }

    std::string _language;
    std::stop_source _warming;
};
} // namespace

Task<> PicturesAsync(std::stop_token cancel)
{
    AskForShaders();
    for (const char* folder : PopupFolders)
        RenderPreload::Folder(folder);
    FrameWorkBudget budget;
    for (bool loadedOne = true; loadedOne;)
    {
        co_await budget.BeforeWorkAsync(cancel);
        const FrameWorkBudget::Scope measured = budget.Measure();
        loadedOne = RenderPreload::LoadNext();
    }
}

Task<> LiveFeaturePicturesAsync(std::stop_token cancel)
{
    WantedPictures features;
    while (co_await NextUnseenFrameEnd(cancel))
    {
        const std::vector<std::string> wanted = features.Ask();
        // Only what no screen shows is let go: the lobby's idle frames may show a feature's icon.
        if (IsCovered())
            RenderPreload::LetGo(features.TakeUnwanted());
        // What is read already, the preload passes over.
        co_await RenderPreload::InBackgroundAsync(wanted, MayUploadAhead, cancel);
        co_await Wait::UnscaledSeconds(WantedPicturesCheckSeconds);
    }
}

Task<> NameLettersAsync(std::function<bool()> isIdle, std::stop_token cancel)
{
    return FrameEndLettersAsync(NameTableLetters(), std::move(isIdle), std::move(cancel));
}

Task<> FrameEndLettersAsync(std::u32string letters, std::function<bool()> mayRender, std::stop_token cancel)
{
    for (std::size_t first = 0; first < letters.size(); first += GlyphsPerStep)
    {
        // At the end of a frame, after what opened in it, and a few in each frame whatever clock the game runs on.
        do
        {
            co_await Wait::NextFrame(cancel);
            co_await Wait::EndOfFrame(cancel);
        } while (!mayRender());
        TextLayout::RenderGlyphs(std::u32string_view(letters).substr(first, GlyphsPerStep));
    }
}

Task<> GlyphsAsync(std::stop_token cancel)
{
    return LettersAsync(LettersOf(LocalizeProvider::CurrentLanguage()), std::move(cancel));
}

Task<> LettersAsync(std::u32string letters, std::stop_token cancel)
{
    return RenderLettersInFramesAsync(std::move(letters), GlyphsPerStep, std::move(cancel));
}

Task<> TextLettersAsync(std::vector<std::string> keys, std::stop_token cancel)
{
    LocalizeInitializer::Initialized();
    std::string texts;
    for (const std::string& key : keys)
        texts += Loc::Get(key);
    co_await LettersAsync(DistinctLetters(texts), cancel);
    co_await Wait::NextFrame(cancel);
}

std::u32string DistinctLetters(std::string_view texts)
{
    const std::u32string letters = ToCodePoints(texts);
    return Shown({letters.begin(), letters.end()});
}

void FollowLanguage()
{
    EngineState<LanguageFollower>();
}

void ReturnFreedMemory()
{
    KeepLargeBlocksApart();
    EngineState<FreedMemoryReturn>();
}
} // namespace Pourwell::DrawingPreload
