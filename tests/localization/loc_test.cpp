/*
 * Checks the built-in text table against its header of key constants, and how labels and lookups
 * pick a language. Before the initializer runs, lookups answer in English; it then takes the
 * language from the device or from an earlier run, and labels bound to a key change with it. Where
 * a translation, its format or the provider is missing or broken, English is what remains.
 */
#include "base/files.h"
#include "base/strings.h"
#include "engine/canvas/label.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "localization/loc.h"
#include "localization/loc_text.h"
#include "localization/localize_provider.h"
#include "localization/text_table.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
class LocTest : public EngineTest
{
protected:
    static void StartIn(const std::string& deviceLanguage)
    {
        // The language has to be in place first, because starting is what reads it.
        Device::Facts().languageCode = deviceLanguage;
        LocalizeInitializer::Initialized();
    }

    static Label& BoundLabel(const char* key)
    {
        SceneObject& object = SceneObject::Create("Label");
        Label& label = object.Add<Label>();
        object.Add<LocText>(key);
        return label;
    }
};

/// Has one text, whose hole is broken.
class BrokenSource : public ILocTextSource
{
    std::optional<std::string> Find(std::string_view key) const override
    {
        // The brace is left open, so formatting this text fails and the lookup has to use English.
        return key == LocKey::Common_LevelN ? std::optional<std::string>("레벨 {") : std::nullopt;
    }
};

TEST_F(LocTest, EveryKeyHasAConstantAndThreeTextsWithTheSameHoles)
{
    const std::string constants = Files::Read(Resources::SourceFolder() / "../src/localization/loc_key.h");
    const auto& entries = TextTable::BuiltIn().Entries();
    EXPECT_GE(entries.size(), 575u);
    // Counts the equals signs in the header, so one there that does not belong to a key would
    // upset the match.
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(constants, '=')), entries.size());
    for (const TextTable::Entry& entry : entries)
    {
        EXPECT_TRUE(Contains(constants, Format("{0} = \"{0}\"", entry.key))) << entry.key;
        for (const char* language : {"en", "ko", "ja"})
        {
            const std::string text = entry.texts.GetOr(language);
            EXPECT_FALSE(Format(text, 1, 2).empty()) << entry.key << " " << language;
            for (const char* hole : {"{0}", "{1}"})
                EXPECT_EQ(Contains(text, hole), Contains(entry.texts.At("en"), hole)) << entry.key << " " << language;
        }
    }
}

TEST_F(LocTest, IsEnglishUntilStartedExceptForTheLoadingLabel)
{
    Device::Facts().languageCode = "ko";
    const Label& ok = BoundLabel(LocKey::Common_OK);
    // Already Korean before the start: this key follows the device, while the OK label waits for
    // the initializer and then changes by itself.
    EXPECT_EQ(BoundLabel(LocKey::Common_Loading).Text(), "로딩 중...");
    EXPECT_EQ(ok.Text(), "OK");
    EXPECT_EQ(Loc::Get(LocKey::Common_LevelN, 12), "Level 12");
    EXPECT_EQ(Loc::Get("No_SuchKey"), "No_SuchKey");

    LocalizeInitializer::Initialized();
    EXPECT_EQ(ok.Text(), "확인");
    EXPECT_EQ(Loc::FromEnglish("Wand"), "마법봉");
    EXPECT_EQ(Loc::FromEnglish("Not in the table"), "Not in the table");
    EXPECT_EQ(*TextTable::BuiltIn().KeyOfEnglish("Wand"), LocKey::Item_SplitName);
    EXPECT_EQ(*TextTable::BuiltIn().KeyOfEnglish("Delete"), LocKey::Mail_Delete);
}

TEST_F(LocTest, TheFirstRunsLanguageIsKept)
{
    StartIn("ja");
    RestartEngine();
    StartIn("ko");
    // With three languages, 3 is just past the last index and -1 lies before the first; both are
    // ignored, and the Japanese of the first run outlasts the device's change to Korean.
    LocalizeProvider::ChangeLocale(3);
    LocalizeProvider::ChangeLocale(-1);
    EXPECT_EQ(LocalizeProvider::CurrentLanguage(), "ja");
    EXPECT_EQ(LocalizeProvider::GetString("No_SuchKey"), "Doesn't have Key : No_SuchKey");
}

TEST_F(LocTest, MissingAndBrokenTranslationsFallBackToEnglish)
{
    StartIn("ko");
    const Label& label = BoundLabel(LocKey::Common_Cancel);
    // No text is found for this language, so the bound label goes from Korean to English.
    LocalizeProvider::ApplyLocale("fr");
    EXPECT_EQ(label.Text(), "Cancel");

    Loc::SetSource(std::make_unique<BrokenSource>());
    EXPECT_EQ(Loc::Get(LocKey::Common_LevelN, 3), "Level 3");
}

TEST_F(LocTest, AMissingProviderLeavesTheGameInEnglish)
{
    Resources::Override("SettingSO/LocalizeProvider", std::nullopt);
    StartIn("ko");
    EXPECT_TRUE(TakeError("[Localized] LocalizeProvider Resources Load Fail!"));
    EXPECT_TRUE(LocalizeInitializer::IsInitialized());
    EXPECT_EQ(Loc::Get(LocKey::Common_OK), "OK");
}
} // namespace
} // namespace Pourwell
