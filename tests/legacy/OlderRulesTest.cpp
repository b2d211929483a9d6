/*
 * Checks the older code's rules on plain values, with no scene or server. The tests follow the
 * data from object keys to a catalogue with its saved form and order, from a page of a listing to
 * its objects, and from a chapter's text to lines and scenes. Colours, avatars and the names and
 * figures of events come last. Most of the cases are odd input, where the expected value shows
 * what is dropped, kept or replaced.
 */
#include "legacy/analytics/Events.h"
#include "legacy/catalogue/Listing.h"
#include "legacy/catalogue/SavedCatalogue.h"
#include "legacy/hub/ChapterMedia.h"
#include "legacy/reader/ChapterText.h"

#include <gtest/gtest.h>

namespace Zintu::Test {

using Legacy::ChapterText;
using Legacy::Events;

namespace {

// Keys that `isValidFile` refuses are left out, as a caller would do before `AddFile`. The token
// goes in with quotes around it and comes out of the JSON without them.
Legacy::Data CatalogueOf(const QStringList& keys)
{
    Legacy::Data data;
    for (const QString& key : keys) {
        if (Legacy::isValidFile(key))
            data.AddFile("Live", key, "7", "\"tag\"");
    }
    return data;
}

QString Names(const Legacy::Data& data)
{
    QStringList names;
    for (const Legacy::Book& book : data.books)
        names.append(book.name);
    return names.join(',');
}

} // namespace

TEST(OlderRules, KeysPlaceTheirFilesAndTheSavedCopyKeepsThem)
{
    const Legacy::Data data =
        CatalogueOf({"Live/readme.txt", "Test/x/Other/a.txt", "Live/x/Meta.txt", "Live/x/../../../evil.txt",
                     "Live/x/Loud/A.PNG", "Live/x/1984 \"Tales\"/My Description.txt",
                     "Live/x/1984 \"Tales\"/Thumbnail_HomeScreen.gif", "Live/x/1984 \"Tales\"/Avatars/Ann.png",
                     "Live/x/1984 \"Tales\"/Avatars/style.txt", "Live/x/1984 \"Tales\"/01 One/text.txt",
                     "Live/x/1984 \"Tales\"/01 One/Assets/car.png", "Live/x/1984 \"Tales\"/01 One/Audio/horn.mp3",
                     "Live/x/1984 \"Tales\"/01 One/Drafts/old.txt", "Live/x/12 /a.txt", "Live/x/notes.txt"});

    // The leading number is dropped from "1984 "Tales"", but "12 " has nothing after its number
    // and keeps it. A file right below the top folder makes a book of its own name. The keys with
    // "..", with the ending PNG in capitals and of the other set make none.
    ASSERT_EQ(Names(data), "\"Tales\",12 ,notes.txt");
    const Legacy::Book& book = data.books[0];
    EXPECT_EQ(book.DescriptionFile.name, "My Description.txt");
    EXPECT_EQ(book.HomescreenImage.name, "Thumbnail_HomeScreen.gif");
    // Empty, because a picture for the home screen does not stand in for the thumbnail.
    EXPECT_EQ(book.ThumbnailImage.name, "");
    EXPECT_EQ(book.Style.name, "style.txt");
    EXPECT_EQ(book.avatars.size(), 1);
    ASSERT_EQ(book.chapters.size(), 1);
    EXPECT_EQ(book.chapters[0].doc.name, "text.txt");
    EXPECT_EQ(book.chapters[0].AssetsList.value(0).name, "car.png");
    EXPECT_EQ(book.chapters[0].AudioList.value(0).name, "horn.mp3");

    const QString json = Legacy::ToJson(data);
    EXPECT_TRUE(json.endsWith(R"("MetaFile":{"name":"Meta.txt","time":"7","token":"tag","URL":"Live/x/Meta.txt"}})"));
    // Equality with the data also means that there was a result. One missing brace, as in the next
    // check, gives none at all.
    EXPECT_TRUE(Legacy::FromJson(json) == data);
    EXPECT_FALSE(Legacy::FromJson(json.chopped(1)));
}

TEST(OlderRules, TheOrderFileSwapsBooksIntoPlace)
{
    // A line's number is the place its book is swapped into. In "none, C" the first line fits no
    // book and the second swaps C with B, giving A, C, B. In the last case A is named for a fourth
    // place, which three books do not have. A lone "B" without a line break changes nothing.
    const std::pair<QString, QString> cases[]{
        {"B", "A,B,C"}, {"B\r\nA", "B,A,C"}, {"none\nC\n", "A,C,B"}, {"x\nx\nx\nA", "A,B,C"}};
    for (const auto& [order, names] : cases) {
        Legacy::Data data = CatalogueOf({"Live/x/A/a.txt", "Live/x/B/a.txt", "Live/x/C/a.txt"});
        data.ApplyOrder(order);
        EXPECT_EQ(Names(data), names);
    }
}

TEST(OlderRules, AListingSkipsUnreadableObjectsAndGoesOnFromItsLastKey)
{
    // The inner `Key` of the owner must not replace the object's own, and "soon" is no number,
    // which makes the second object unreadable.
    const QByteArray xml = "<R xmlns='x'><IsTruncated>true</IsTruncated>"
                           "<Contents><Key>a</Key><Owner><Key>no</Key></Owner><Generation>5</Generation></Contents>"
                           "<Contents><Key>b</Key><Generation>soon</Generation></Contents></R>";
    const auto page = Legacy::ParseListing(xml);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->objects.size(), 1);
    EXPECT_EQ(page->objects[0].key, "a");
    // The marker is the last key even though its object was skipped; going on from "a" would bring
    // "b" again.
    EXPECT_EQ(page->nextMarker, "b");
    // Without the closing tag of four characters the page is refused as a whole, and not read as
    // far as it goes.
    EXPECT_FALSE(Legacy::ParseListing(xml.chopped(4)));
    EXPECT_FALSE(Legacy::ParseListing(""));
}

TEST(OlderRules, EachLineHasOneReading)
{
    // A mood after the name picks the avatar "Ann-sad.png", and a second one is ignored. In the
    // third case `|` and both `**` become bold tags and `[n]` a line break, while a `|` by itself
    // stays. A speaker without words and a bare SCENE are ordinary text.
    const struct {
        QString line, text, avatar;
    } cases[]{{"@Ann#sad#x: I lost it", "I lost it", "Ann-sad.png"},
              {"@Ann : Hi <door.mp3>", "Hi", "Ann .png"},
              {"a|b **c**[n]d", "a<b>b </b>c<b>\nd", ""},
              {"a|b", "a|b", ""},
              {"++big.png", "big.png", ""},
              {"SCENE", "SCENE", ""},
              {"@Ann:", "@Ann:", ""},
              {"@Ann waves", "@Ann waves", ""}};
    for (const auto& [text, shown, avatar] : cases) {
        // The two line breaks stand for an empty header, so the line under test is the first on
        // the first page.
        const ScriptLine line = ChapterText::Parse("\n\n" + text).screensList[0].blocksList[0];
        EXPECT_EQ(line.text, shown);
        EXPECT_EQ(line.avatar, avatar);
    }
}

TEST(OlderRules, AScenesPictureAndSoundCarryOverUntilTheNextScene)
{
    const ChapterText chapter = ChapterText::Parse("Header\r\nEpisode 1\r\n\r\nSCENE forest.png <<rain.mp3>>\nOne\n\n"
                                                   "Two <<wind.mp3>>\nThree\n\nSCENE park.jpg\nFour");
    // Only the number of the line "Episode 1" is kept.
    EXPECT_EQ(chapter.Title + chapter.Episode, "Header1");
    QStringList scenes;
    for (const Legacy::Screen& page : chapter.screensList)
        scenes.append(page.sceneImage + '/' + page.sceneAudio + '/' + page.blocksList.last().sceneAudio);
    // The second page keeps the scene's picture and rain, but its last line has taken over the
    // wind. The new scene ends both sounds, and as its jpg is not taken up, the old picture stays.
    EXPECT_EQ(scenes, QStringList({"forest.png/rain.mp3/rain.mp3", "forest.png/rain.mp3/wind.mp3", "forest.png//"}));
}

TEST(OlderRules, WhatIsUnusableInACastFallsBack)
{
    Legacy::ChapterMedia media;
    // The exclamation mark makes Ann a main character. The spaces around Bob's colon and before
    // Cy's name leave their colours unusable, so both turn grey.
    media.GetAvatarsColors("!Ann:FF8800\r\nBob : 00FF00\n Cy:00FF00");
    EXPECT_TRUE(media.cast.IsMain("Ann"));
    EXPECT_EQ(media.GetCharacterColor("Ann").name(), "#ff8800");
    EXPECT_EQ(media.GetCharacterColor("Bob ").name(), "#808080");
    EXPECT_EQ(media.GetCharacterColor("Cy").name(), "#808080");

    // The widths show which picture was returned. A mood without a picture falls back to Ann's
    // plain one, but one that is there and too small gives no picture at all.
    media.images = {{"Ann.png", QImage(11, 11, QImage::Format_RGB32)},
                    {"Ann-tiny.png", QImage(8, 8, QImage::Format_RGB32)}};
    EXPECT_EQ(media.GetAvatarTexture("Ann-sad.png", "Ann").width(), 11);
    EXPECT_TRUE(media.GetAvatarTexture("Ann-tiny.png", "Ann").isNull());
}

TEST(OlderRules, EventNamesAreCleanedAndFiguresRounded)
{
    // Digits go, letters become small, and the space, hyphen and space turn into three
    // underscores. None is left at the end.
    EXPECT_EQ(Events::ToEvent("The 2nd Night - Part 1"), "the_nd_night___part");
    // Of the 50 letters 35 stay, which makes 40 characters with the prefix.
    EXPECT_EQ(Events::BookEvent(QString(50, 'A')), QString(35, 'a').prepend("book_"));
    // Fractions are cut off first, so 30.9 counts as 30, halfway between 20 and 40, and goes down.
    // 31 goes up, and 0 is raised to 10.
    for (const auto& [seconds, rounded] : {std::pair{0.0, 10}, {25, 20}, {30.9, 20}, {31, 40}, {59.9, 60}})
        EXPECT_EQ(Events::GetTimeEvent(seconds), rounded);
    // Halves go down here too: 45 gives 40 and 46 gives 50.
    for (const auto& [percent, rounded] : {std::pair{0, 10}, {45, 40}, {46, 50}, {100, 100}})
        EXPECT_EQ(Events::GetTapPercentEvent(percent), rounded);
}

} // namespace Zintu::Test
