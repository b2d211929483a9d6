/*
 * Checks the text reader from the splitting of its source up to whole visits in the app. The first
 * two tests call the parsers directly and need no device. The others store a story with two
 * episodes, open it on the simulated phone and compare the places that can hold a reading
 * position: the scroll view, the preferences on the device and the progress documents under the
 * reader's own path. Requests are held, delayed or made to fail before the step they should
 * disturb, so the order of those calls is part of each case.
 */
#include "config/AppState.h"
#include "config/Config.h"
#include "platform/runtime/Preferences.h"
#include "reader/ebook/EbookReader.h"
#include "reader/ebook/Markdown.h"
#include "support/AppTest.h"
#include "support/Pictures.h"

namespace Zintu::Test {

using namespace testing;

// Empty brackets split the text even when what follows is no picture: the opening marks are
// dropped and the rest stays as text, closing bracket included, so the file address becomes a
// paragraph that ends in a bracket. Words between the brackets leave the line whole. A picture
// with nothing around it still gets an empty text on both sides.
TEST(EbookText, OnlyAWebAddressAfterEmptyBracketsIsAPicture)
{
    const EbookParagraph picture{"", "http://a/b.png"};
    const auto text = [](const QString& markdown) { return EbookParagraph{markdown, ""}; };
    const std::pair<QString, QList<EbookParagraph>> cases[] = {
        {"Intro\n![](http://a/b.png) After (this)\n", {text("Intro"), picture, text("After (this)")}},
        {"![](http://a/b.png)", {text(""), picture, text("")}},
        {"A ![map](http://a/b.png)", {text("A ![map](http://a/b.png)")}},
        {"A ![](file:///b.png)", {text("A"), text("file:///b.png)")}},
        {"A ![](http://a/b.png B", {text("A"), text("http://a/b.png B")}},
    };
    for (const auto& [data, paragraphs] : cases)
        EXPECT_TRUE(SplitEbookText(data) == paragraphs) << data.toStdString();
}

TEST(EbookText, MarkdownBecomesPassages)
{
    const QList<Passage> passages =
        ReadMarkdown("## Head\n\nOne *two*\n**three**\n\n> Said\n\n---\n\n1. First\n2. Second\n   - Inner\n\nEnd");
    // The eight are the heading, the paragraph, the quotation, the rule, three list items and the
    // last paragraph. The two lines that no blank line parts are joined with a space into passage
    // 1, and the nested item is a passage of its own right after its parent.
    ASSERT_THAT(passages, SizeIs(8));
    EXPECT_EQ(passages[0].headingLevel, 2);
    EXPECT_EQ(passages[1].markup, "One <i>two</i> <b>three</b>");
    EXPECT_TRUE(passages[2].isQuotation);
    EXPECT_TRUE(passages[3].isRule);
    EXPECT_EQ(passages[5].marker, "2.");
    EXPECT_EQ(passages[6].listDepth, 2);
    // The whole passage is compared, not just its markup, so a marker or depth carried over from
    // the list before it would show here.
    EXPECT_TRUE(passages[7] == (Passage{"End", ""}));
}

/// A book of two episodes. The first has sixty lines, and a picture after the tenth.
class Ebook : public AppTest {
protected:
    static inline const QString story = "stories/book";
    static inline const QString episode = story + "/seasons/s/episodes/e1";

    void SetUp() override
    {
        AppTest::SetUp();
        QString text;
        for (int line = 1; line <= 60; ++line)
            text += QString("Line %1.\n\n").arg(line) + (line == 10 ? "![](http://bucket.localhost/plate.png)" : "");
        PutFile("plate.png", Png(Qt::red, {600, 900}));
        Put(story, {{"name", "A Book"}, {"isEreader", true}, {"creator", "ann"}, {"views", 0}});
        Put(episode, {{"name", "The First"}, {"index", 1}, {"data", text}});
        Put(story + "/seasons/s/episodes/e2", {{"name", "The Last"}, {"index", 2}, {"data", "The end."}});
    }

    // The scene is opened without arguments, so the three IDs have to be in AppState first. An ID
    // without a document is allowed; one test opens such an episode on purpose.
    void Open(const QString& episodeID = "e1")
    {
        AppState::currentStoryID = "book";
        AppState::currentSeasonID = "s";
        AppState::currentEpisodeID = episodeID;
        phone->Open(Config::Reading_Scene);
        phone->Wait(1.25);
    }

    // The fraction is of the distance that can be scrolled, not of the content's height: with
    // content of 5000 and a view of 1000, 0.4 gives 1600 and 1 shows the very end. The height is
    // read at the call, so a picture that loads later changes what the same fraction means.
    void ScrollTo(double fraction)
    {
        QQuickItem* view = EbookReader::Instance()->page->scrollRect;
        view->setProperty("contentY", fraction * (view->property("contentHeight").toReal() - view->height()));
        phone->Wait(0);
    }

    void Tap(const QString& label)
    {
        phone->Tap(label);
        phone->Wait(0.25);
    }

    // Gives the label's top edge in the stage's coordinates, so it changes with scrolling and with
    // anything that grows above it. The label has to exist on the page.
    qreal PlaceOf(const QString& label) { return phone->Labelled(label)->mapToItem(&Stage::Current(), {}).y(); }
    // The user ID is read at each call, so after a sign-up the same path leads to the new
    // account's document.
    static QString Mine(const QString& path) { return "users/" + Config::UserID + '/' + path; }
    // A document without the field gives 0, which looks like no progress. Tests that must know
    // that nothing was written ask Exists instead.
    double ProgressOf(const QString& path) { return Read(Mine(path))["progress"].toDouble(); }
};

TEST_F(Ebook, HtmlLinksAndOtherPicturesDoNothing)
{
    const QString html = "<img src=\"http://127.0.0.1:9/x\"><b>hi";
    Put(episode, {{"data", html + "\n\n[Here](http://127.0.0.1:9/y) is ![a map](http://127.0.0.1:9/z)"}});
    Open();
    EXPECT_THAT(phone->Labels(), IsSupersetOf({html, QString("Here is a map")}));
    // The labels would not give away an address that is still kept in the markup, so the text
    // property itself is searched.
    EXPECT_THAT(phone->Labelled("Here is")->property("text").toString().toStdString(), Not(HasSubstr("127.0.0.1")));
    EXPECT_THAT(faults.Targets(Op::Web), IsEmpty());
}

TEST_F(Ebook, ReopensAtTheSameLineAlsoWhenThePictureIsLate)
{
    Open();
    EXPECT_THAT(phone->Labels(), IsSupersetOf({"Episode: 1", "The First", "Illustration"}));
    ScrollTo(0.4);
    // Measured with the picture loaded, so it is the place that the second visit has to match even
    // though it starts without the picture.
    const qreal place = PlaceOf("Line 25.");
    Tap("Back");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_EQ(ProgressOf(episode), 0.4);
    EXPECT_EQ(Preferences::Current().GetInt("storystartbook", 0), 0);

    faults.Hold(Op::Web);
    Open();
    faults.Release();
    EXPECT_NEAR(PlaceOf("Line 25."), place, 1);
    // The counter is still 0 after the first visit and 1 after the second, while the story's views
    // have grown by one with each visit.
    EXPECT_EQ(Preferences::Current().GetInt("storystartbook", 0), 1);
    EXPECT_EQ(Read(story)["views"], 2);
}

TEST_F(Ebook, TheLineOutlastsAnEndWithoutWarningAndReachesTheBackendWhenTheWindowHides)
{
    Open();
    ScrollTo(0.4);
    const qreal place = PlaceOf("Line 25.");
    faults.Fail(Op::Writes); // Nothing that quitting writes gets through, as when the app is killed.
    Restart();
    faults.Clear();
    // Nothing of the visit reached the backend, so the place found on reopening can only come from
    // what the device kept.
    EXPECT_FALSE(Exists(Mine(episode)));

    Open();
    EXPECT_NEAR(PlaceOf("Line 25."), place, 1);
    // Counted just before the window hides, to show that hiding saves the progress without
    // recording an event.
    const qsizetype events = Recorded("analytics").size();
    Stage::Current().window()->hide();
    EXPECT_EQ(ProgressOf(episode), 0.4);
    // The episode's gain of 0.4 is also added to the story, which had none.
    EXPECT_DOUBLE_EQ(ProgressOf(story), 0.4);
    EXPECT_THAT(Recorded("analytics"), SizeIs(events));
    Stage::Current().window()->show();
}

TEST_F(Ebook, APlaceKeptWithAnIndexThatNoPageHasIsForgottenAndNeverSent)
{
    Open();
    // Nothing has been scrolled yet, so this is where the line stands when the episode opens at
    // its top.
    const qreal top = PlaceOf("Line 25.");
    const QString kept = "place:" + Mine(episode);
    // Written over what the first visit left, so the second has to judge it. It should open at the
    // top, drop the key, and have nothing to send when the window hides.
    Preferences::Current().SetString(kept, "40 99999");
    Open();
    EXPECT_NEAR(PlaceOf("Line 25."), top, 1);
    EXPECT_FALSE(Preferences::Current().HasKey(kept));
    Stage::Current().window()->hide();
    EXPECT_FALSE(Exists(Mine(episode)));
    Stage::Current().window()->show();
}

TEST_F(Ebook, APictureThatArrivesAboveDoesNotMoveTheLinesBeingRead)
{
    faults.Hold(Op::Web);
    Open();
    ScrollTo(0.5);
    const qreal place = PlaceOf("Line 30.");
    faults.Release();
    EXPECT_TRUE(phone->Shows("Illustration"));
    EXPECT_NEAR(PlaceOf("Line 30."), place, 1);
}

TEST_F(Ebook, EachGainIsAddedOnceHoweverTheReaderLeaves)
{
    // The story receives differences, not totals. The first visit adds 0.3; the second starts from
    // there and ends at 1, so it adds 0.7 and the story stands at 1. Adding the whole episode
    // again would give 1.3.
    Open();
    ScrollTo(0.3);
    Restart();
    EXPECT_EQ(ProgressOf(story), 0.3);

    Open();
    faults.Hold(Op::Writes);
    ScrollTo(0.995);
    Tap("Back");
    faults.Release();
    // Scrolling to 0.995 is near enough to the end to be stored as 1.
    EXPECT_EQ(ProgressOf(episode), 1);
    EXPECT_DOUBLE_EQ(ProgressOf(story), 1);

    Open();
    // An episode that was read to the end starts over when it is opened again.
    EXPECT_EQ(EbookReader::Instance()->currentProgress, 0);
}

TEST_F(Ebook, NothingShowsBeforeTheAgeGate)
{
    Put(story, {{"isEreader", true}, {"min_age", "16"}});
    Open();
    EXPECT_TRUE(phone->Shows("Login required"));
    // The text must not be there behind the request to log in either, and going back from it
    // leaves no progress document.
    EXPECT_FALSE(phone->Shows("Line 1."));
    EXPECT_FALSE(phone->Shows("The First"));
    Tap("Back");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_FALSE(Exists(Mine(episode)));
}

TEST_F(Ebook, AnEpisodeThatCannotBeOpenedLeavesAWayBack)
{
    // A read that fails keeps the reader on the scene with an alert to close, and Back still
    // works. The episode in the second half has no document at all, and there the app returns to
    // the menu by itself.
    faults.Fail(Op::Get, episode);
    Open();
    Tap("OK");
    Tap("Back");
    EXPECT_EQ(phone->SceneName(), "MenuScene");

    Open("missing");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_THAT(Alerts(), ElementsAre("Error: Check internet connection", "Failed: Missing episode data"));
}

TEST_F(Ebook, TheHeartWaitsForTheStoredLikeAndWritesEachTap)
{
    Open();
    Tap("Like");
    EXPECT_EQ(Read(episode)["likes"], 1);
    EXPECT_THAT(phone->Labels(), testing::Contains("1 like")) << "the count says what it counts";

    faults.Delay(5, Op::Get, Mine(episode)).After(2); // The first two reads are of the progress.
    Open();
    // Open waits 1.25 seconds and the delayed read takes 5, so the stored like is still unknown.
    // The heart stays away until then, since a tap could not tell a like from its removal.
    EXPECT_FALSE(phone->Shows("Like"));
    phone->Wait(5);
    EXPECT_EQ(Read(episode)["likes"], 1);
    Tap("Like");
    EXPECT_EQ(phone->Find<Ebook_EpisodeEnd>()->likeCountText.value(), "0");
    EXPECT_THAT(phone->Labels(), testing::Contains("0 likes"));
    EXPECT_EQ(Read(episode)["likes"], 0);
    // The reader's own document marks a like that was taken back with -1, while the episode's
    // total simply falls from 1 to 0.
    EXPECT_EQ(Read(Mine(episode))["likes"], -1);
}

TEST_F(Ebook, ACommentShowsUnderTheTextOnceItsScreenIsClosed)
{
    Config::UserID = SignUp().uid;
    AppState::IsLoggedIn = true;
    Open();
    // The first tap is on the episode's page and opens the comment screen; the second is on that
    // screen's input, which has the same label.
    Tap("Write a comment");
    Tap("Write a comment");
    phone->Type("Lovely");
    Tap("Send");
    Tap("Back");
    EXPECT_THAT(List(episode + "/reviews"), SizeIs(1));
    // Exactly once, so the count has to be renewed in place and not added as a second heading.
    EXPECT_THAT(phone->Labels(), Contains("Comments (1)").Times(1));
    EXPECT_TRUE(phone->Shows("Lovely"));
}

TEST_F(Ebook, LeadsToTheNextEpisodeAndThenToTheAuthorsOtherStories)
{
    // The tag in the last name must appear as typed wherever the author is named, as with HTML in
    // an episode.
    Put("users/ann", {{"first_name", "Ann"}, {"last_name", "<b>Lee"}, {"user_type", "creator"}});
    Put("stories/other", {{"name", "Another"}, {"creator", "ann"}, {"status", "publish"}, {"description", "A blurb."}});
    Open();
    EXPECT_TRUE(phone->Shows("Episode 2 of 2"));
    EXPECT_FALSE(phone->Shows("About the author"));
    Tap("2. The Last");
    phone->Wait(1.25);
    // Going on to the next episode counts this one as read to its end, though the test never
    // scrolled.
    EXPECT_EQ(ProgressOf(episode), 1);
    EXPECT_TRUE(phone->Shows("Other stories from Ann <b>Lee"));
    // The open book is by the same author but is not offered.
    EXPECT_THAT(phone->Find<Ebook_EpisodeEnd>()->storiesListViewer->ToStoryIDArray(), ElementsAre("other"));

    Tap("Another");
    EXPECT_TRUE(phone->Shows("A blurb."));
    Tap("Back");
    // Looking at another story must leave the app's current story as it was once the reader is
    // back.
    EXPECT_EQ(AppState::currentStoryID, "book");
    Tap("Ann <b>Lee");
    EXPECT_TRUE(phone->Shows("Follow"));
}

} // namespace Zintu::Test
