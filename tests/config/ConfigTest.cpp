/*
 * Checks the static helpers of Config, the settings behind AppState and the typed reading of
 * document fields. Most tests are tables of an input and the expected result, run through one
 * helper in a loop. The tests on ConfigTest use the device fixture for its clock, preferences and
 * restarts; the others call pure functions and need no fixture.
 */
#include "config/Config.h"

#include "config/AppState.h"
#include "config/Fields.h"
#include "support/DeviceTest.h"

namespace Zintu::Test {

using namespace std::chrono_literals;
using ConfigTest = DeviceTest;

TEST_F(ConfigTest, TellsHowLongAgo)
{
    using std::chrono::days;
    // Each span is how long ago the moment was, so the negative one lies 400 days ahead and still
    // reads "just now". The pairs 5 and 6 seconds, 30 and 31 days, and 365 and 366 days sit on
    // either side of a change of wording.
    const std::pair<std::chrono::seconds, QString> cases[] = {
        {-days(400), "just now"},
        {5s, "just now"},
        {6s, "about 6 seconds ago"},
        {60s, "about 1 minute ago"},
        {23h + 59min, "about 23 hours ago"},
        {days(1), "about 1 day ago"},
        {days(30), "about 30 days ago"},
        {days(31), "about 1 month ago"},
        {days(60), "about 3 months ago"},
        {days(62), "about 2 months ago"},
        {days(365), "about 13 months ago"},
        {days(366), "about 2 years ago"},
        {days(730), "about 2 years ago"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(Config::TimeAgo(clock.Now().addSecs(-span.count())), text);
}

TEST_F(ConfigTest, GivesAnAgeOnlyForADateInThePast)
{
    const QDate today = clock.Now().toLocalTime().date();
    // The pattern writes day and month without leading zeros, as in 5-3-1999.
    const auto ageOf = [](const QDate& birth) { return Config::GetAgeFromDob(birth.toString("d-M-yyyy")); };
    // Two days either side of the eighteenth birthday: passed gives 18, still to come gives 17. A
    // birth date three years ahead gives 0, not a negative age.
    EXPECT_EQ(ageOf(today.addYears(-18).addDays(-2)), 18);
    EXPECT_EQ(ageOf(today.addYears(-18).addDays(2)), 17);
    EXPECT_EQ(ageOf(today.addYears(3)), 0);
    // Too few parts, too many parts, a day that does not exist, letters and a missing year all
    // give 0.
    for (const char* text : {"", "5-1999", "5-3-1999-1", "31-2-1999", "a-b-c", "5-3-"})
        EXPECT_EQ(Config::GetAgeFromDob(text), 0) << text;
}

// An administrator sees any unpublished story, while a creator needs its id in mystories. A plain
// user is refused even with the id in that list, so the user type is checked as well as the list.
TEST_F(ConfigTest, ShowsAnUnpublishedStoryOnlyToItsCreatorAndToAdministrators)
{
    using enum Config::UserType;
    AppState::mystories = {"mine"};
    EXPECT_TRUE(Config::isAccessable("unpublish", ADMIN, "other"));
    EXPECT_TRUE(Config::isAccessable("unpublish", CREATOR, "mine"));
    EXPECT_FALSE(Config::isAccessable("unpublish", CREATOR, "other"));
    EXPECT_FALSE(Config::isAccessable("unpublish", USER, "mine"));
    EXPECT_TRUE(Config::isAccessable("publish", USER, "other"));
}

TEST_F(ConfigTest, KeepsSettingsAcrossRunsAndNothingElse)
{
    EXPECT_TRUE(AppState::DarkMode());
    AppState::SetFontSize(70);
    // Written past the setter, to store a number that is neither 0 nor 1.
    Preferences::Current().SetInt("dark", 2);
    AppState::age = 40;
    Config::SetUserType("admin");

    // The restart drops what lived in memory only: the age, the user type and the user id are back
    // at their defaults, while the font size comes back from the preferences.
    Restart({"--platform", "editor"});
    EXPECT_EQ(AppState::FontSize(), 70);
    EXPECT_FALSE(AppState::DarkMode()) << "Only 1 is on.";
    EXPECT_EQ(AppState::age, 0);
    EXPECT_EQ(Config::userTypeString, "user");
    EXPECT_EQ(Config::UserID, "0000");
}

TEST(ConfigHelpers, TellTheKindOfAFileByItsExactExtension)
{
    using enum Config::FileType;
    // Case matters for some extensions: clip.mp4 is a video, clip.MP4 is nothing. In a.png/file
    // the dot belongs to a folder, so it gives no type.
    const std::pair<QString, Config::FileType> cases[] = {
        {"a/cover.PNG", IMAGE}, {"a.b.GIF", GIF},   {"clip.mp4", VIDEO},  {"clip.MP4", NONE},
        {"a.mp3", AUDIO},       {"style.txt", TXT}, {"a.png/file", NONE},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(Config::GetFileType(path), type) << path.toStdString();
    // The mark is found in the file's own name whatever its case; a folder called loop does not
    // count.
    EXPECT_TRUE(Config::isLoop("Audio/Rain_LOOP.mp3"));
    EXPECT_FALSE(Config::isLoop("loop/rain.mp3"));
}

TEST(ConfigHelpers, RewriteTexts)
{
    // A colour that is never closed, and a closing mark without a colour, stay as written. Names
    // split at the first space, so " Ada" has an empty first name and "de  Vries" keeps both of
    // its inner spaces.
    const std::pair<QString, QString> cases[] = {
        {Config::ApplyDecoration("[b]B[/b][n][i]i[/i]"), "<b>B</b>\n<i>i</i>"},
        {Config::ApplyDecoration("[ff8800]a[-][00ff00]b[-][ff8800]c"),
         "<color=#ff8800>a</color>[00ff00]b</color><color=#ff8800>c"},
        {Config::ApplyDecoration("[ff8800]open"), "[ff8800]open"},
        {Config::ApplyDecoration("closed[-]"), "closed[-]"},
        {Config::GetNumberWithComma("1234567"), "1,234,567"},
        {Config::GetNumberWithComma("many"), "many"},
        {Config::GetFirstName(" Ada"), ""},
        {Config::GetLastName("Ada"), ""},
        {Config::GetLastName("Ada de  Vries"), "de  Vries"},
        {Config::CleanString("Story-1 na_me"), "Storyna_me"},
        {Config::DictionaryToString(QVariantMap{{"a", 1}, {"b", "x, "}}), "{a : 1, b : x}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Fields, AreReadThroughTheirTextForm)
{
    // The same few keys are read as several types below, to show which conversions succeed and
    // which give nothing.
    const DocumentMap map{{"text", "12"},      {"whole", 2e6},   {"half", 0.5},
                          {"wide", 1LL << 40}, {"nan", qQNaN()}, {"null", QVariant()},
                          {"on", true},        {"off", "false"}, {"list", QVariantList{3, "b"}}};
    EXPECT_EQ(Fields::Int(map, "text"), 12);
    EXPECT_EQ(Fields::Int(map, "whole"), 2'000'000);
    EXPECT_EQ(Fields::Int64(map, "wide"), 1LL << 40);
    EXPECT_EQ(Fields::Number(map, "half"), 0.5);
    EXPECT_EQ(Fields::Bool(map, "on"), true);
    EXPECT_EQ(Fields::Bool(map, "off"), false);
    EXPECT_EQ(Fields::StringList(map, "list"), (QStringList{"3", "b"}));
    // A plain text read as a list gives one entry for each character: "12" becomes "1" and "2".
    EXPECT_EQ(Fields::StringList(map, "text"), (QStringList{"1", "2"}));

    // No whole number comes from a fraction, from 2 to the power of 40, which is too large for an
    // int, from null, from a boolean or from a missing key. The answer is nullopt rather than 0,
    // so a caller can tell a stored 0 from no value.
    for (const char* key : {"half", "wide", "null", "on", "absent"})
        EXPECT_EQ(Fields::Int(map, key), std::nullopt) << key;
    EXPECT_EQ(Fields::Number(map, "nan"), std::nullopt);
    EXPECT_EQ(Fields::Bool(map, "text"), std::nullopt);
    EXPECT_EQ(Fields::Text(map, "null"), std::nullopt);
    // A document that is itself absent reads like one without the field.
    EXPECT_EQ(Fields::Text(std::nullopt, "text"), std::nullopt);
}

} // namespace Zintu::Test
