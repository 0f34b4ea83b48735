// Any text must end in a level or in InvalidLevelException, and a level that passes must read back as it was written,
// and must build a session that steps.

#include "base/bytes.h"
#include "base/json.h"
#include "levels/model/invalid_level_exception.h"
#include "levels/model/level_json.h"
#include "levels/model/level_repository.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"
#include "support/puzzle/level_builder.h"

#include <random>
#include <stdexcept>

namespace Pourwell::Core
{
namespace
{
// Bounds how far a short input can grow, since two characters become 16,384 pixels. Marks beyond
// the sixth stay as they are.
constexpr int MaxPictures = 6;

std::string PixelList(const std::vector<std::string>& rows)
{
    return ToJsonText(TestPicture(rows).Pixels);
}

/// A picture has 16,384 pixels, and nearly every mutation would fall among them. So in an input "@" and a letter
/// stand for a whole list of pixels.
std::string ExpandPictures(std::string_view input)
{
    static const std::map<char, std::string> pictures{{'R', PixelList({"R"})},        {'B', PixelList({"B"})},
                                                      {'Y', PixelList({"Y"})},        {'G', PixelList({"G"})},
                                                      {'S', PixelList({"RB", "RB"})}, {'L', PixelList({"R.", "RB"})}};

    std::string text;
    int expanded = 0;
    for (std::size_t i = 0; i < input.size(); ++i)
    {
        // An "@" at the very end, or before a letter that names no picture, is ordinary text:
        // "@R,@X" becomes the list for R followed by ",@X".
        const bool isPicture = input[i] == '@' && i + 1 < input.size() && pictures.contains(input[i + 1]);
        // The count grows only for real pictures, because the test stops at isPicture. The
        // increment of i in the next line steps over the letter.
        if (isPicture && expanded++ < MaxPictures)
            text += pictures.at(input[++i]);
        else
            text += input[i];
    }
    return text;
}

// Turns only InvalidLevelException into an empty result. Any other exception leaves the fuzz
// target and counts as a finding.
std::optional<LevelData> TryParse(const LevelRepository& levels, const std::string& text)
{
    try
    {
        return levels.Parse(text, "Input");
    }
    catch (const InvalidLevelException&)
    {
        return std::nullopt;
    }
}

/// Gives one number of the text another value, which unlike most byte changes leaves it a document.
void ChangeNumber(std::string& text, std::minstd_rand& random)
{
    static const std::vector<std::string> values{"-2147483648", "-1", "0",  "1",  "2",   "3",   "4",     "7",
                                                 "13",          "16", "32", "33", "128", "256", "65536", "2147483647"};
    constexpr const char* NumberCharacters = "-0123456789";

    // The text must not be empty, or the remainder divides by zero. The search runs from a random
    // place to the end and does not wrap round.
    const std::size_t inside = text.find_first_of(NumberCharacters, random() % text.size());
    if (inside == std::string::npos)
        return;
    // Goes back to the number's first character, so that landing on the 2 of 128 replaces all of
    // 128. If the number opens the text, nothing is found and npos + 1 wraps to 0.
    const std::size_t start = text.find_last_not_of(NumberCharacters, inside) + 1;
    text.replace(start, text.find_first_not_of(NumberCharacters, inside) - start, values[random() % values.size()]);
}

void Check(std::string_view input)
{
    static const LevelRepository levels([](const std::string&) { return TestShapeCatalogText(); });
    const auto level = TryParse(levels, ExpandPictures(input));
    if (!level)
        return;
    // Compares two written forms, not the input, which may be spaced or ordered differently. The
    // second parse has no handler, so a refusal of our own text is a finding too.
    const std::string written = LevelJson::Write(*level).Dump();
    if (LevelJson::Write(levels.Parse(written, "Rewritten input")).Dump() != written)
        throw std::logic_error("A level reads back different from what was written: " + written);
    for (int index = 0; index < level->BoardCount(); ++index)
    {
        const LevelData board = level->ResolveBoard(index);
        GameSession session(board, TestShapes(), StageFrameFactory::Create(board, 1), 1);
        session.StartGame();
        // The answer is ignored, since a refused vacuum is as good as a started one. The session
        // only has to get through these calls.
        session.TryStartVacuum(0, GameSession::FixedTick);
        session.Update(GameSession::MaxCatchUpSeconds);
    }
}
} // namespace
} // namespace Pourwell::Core

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pourwell::Core::Check(Pourwell::AsText({data, size}));
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr unsigned ByteMutationOdds = 4;

    std::minstd_rand random(seed);
    // An empty input goes to the library's mutator, as ChangeNumber needs text. Of the others
    // about one in four does, so that the document's structure changes too.
    if (size == 0 || random() % ByteMutationOdds == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(Pourwell::AsText({data, size}));
    Pourwell::Core::ChangeNumber(text, random);
    // Returns the number of bytes copied, which is the new size. A longer number can push the text
    // past maxSize, and then its end is cut off.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
