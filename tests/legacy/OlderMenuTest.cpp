/*
 * Tests the Home, Top and Explore tabs of the older menu. Each test writes the documents that
 * describe a screen, opens a tab and reads the cards back as strings, one letter for each story,
 * so that a row reads like "cba". The recorder of requests shows what a pull or a late answer made
 * the app read again. Item pointers kept from before a change show whether cards were reused or
 * built anew.
 */
#include "discovery/DiscoveryTest.h"
#include "legacy/home/ExploreMenu.h"
#include "legacy/home/HomeMenu.h"
#include "legacy/home/StoriesGrid.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Services.h"

namespace Zintu::Test {

class OlderMenuTest : public DiscoveryTest {
protected:
    // The first wait lets the scene come up before the tab is tapped, and the longer one lets the
    // tab load.
    void Open(const QString& tab)
    {
        phone->Open("OlderMenuScene");
        phone->Wait(0.5);
        phone->Tap(tab);
        phone->Wait(3.5);
    }

    /// Stories of one letter each.
    QVariantList PutStories(const QString& ids)
    {
        QVariantList list;
        // "abc" stores the stories a, b and c and returns a list of these three ids, ready to be a
        // row's `stories`.
        for (const QString id : ids) {
            PutStory(id);
            list.append(id);
        }
        return list;
    }

    /// The cards under each item, in the order in which they stand.
    static QStringList CardsOf(const QList<QQuickItem*>& rows)
    {
        QStringList lines;
        for (QQuickItem* row : rows) {
            // A reference into the list, so the ids added below land in `lines` itself. It is not
            // used after the next `emplace_back`, which may move the strings. An item without
            // cards leaves an empty line.
            QString& line = lines.emplace_back();
            for (const StoryItem* card : FindAll<StoryItem>(row))
                line += card->StoryID.value();
        }
        return lines;
    }

    bool PullReloads(const QString& collection)
    {
        // Forgotten first, so that a query made while the screen opened is not taken for the
        // pull's.
        faults.ForgetRequests();
        phone->Drag({1060, 600}, {1060, 1400});
        phone->Wait(1);
        return !faults.Requests(Op::Query, collection).isEmpty();
    }
};

TEST_F(OlderMenuTest, TheHomeHasAListForEachRowAndAStackIsReversed)
{
    // The documents are named against the order of their `index`, so rows in the order of their
    // names would come out wrong.
    Put("home_screen/z", {{"index", 1}, {"type", "stack"}, {"stories", PutStories("abc")}});
    Put("home_screen/y", {{"index", 2}, {"type", "spiral"}, {"stories", PutStories("de")}});
    Put("home_screen/x", {{"index", 3}, {"type", "vertical"}, {"stories", PutStories("fg")}});
    Open("Home");
    auto* home = phone->Find<Legacy::HomeMenu>();
    // Where the second card stands shows the row's direction: to the right in a spiral, below in a
    // vertical one. The views are looked up at each call, so a reload before it does no harm.
    const auto second = [home](int row) { return home->views[row]->storyItems[1]->position(); };

    EXPECT_TRUE(PullReloads("home_screen"));
    // A second pull right after the first reads nothing.
    EXPECT_FALSE(PullReloads("home_screen"));
    // Fatal, since `second` indexes rows and cards that must exist.
    ASSERT_EQ(CardsOf(home->parentContent->childItems()), QStringList({"cba", "de", "fg"}));
    EXPECT_GT(second(1).x(), 0);
    EXPECT_GT(second(2).y(), 0);
}

// Opens the three tabs in turn and ends on Home, so that the other two are loaded but hidden. Then
// the stored data changes and a late answer is announced: Home must follow at once, and the others
// when they are next shown.
TEST_F(OlderMenuTest, WhatTheServerSaysLateIsDrawnInPlaceAndOnlyOnTheScreenThatShows)
{
    Put("home_screen/z", {{"index", 1}, {"type", "stack"}, {"stories", PutStories("abc")}});
    Put("home_screen/y", {{"index", 2}, {"stories", PutStories("de")}});
    Put("home_screen/Top Stories", {{"stories", QVariantList{"a", "b", "c", "d"}}});
    PutStory("tale", {}, {1});
    Put("explore_screen/Featured", {{"story", "tale"}});
    Put("explore_screen/Library", {{"stories", QVariantList{"a", "b"}}});
    Open("Explore");
    phone->Tap("Top");
    phone->Wait(3.5);
    phone->Tap("Home");
    phone->Wait(1);
    auto* home = phone->Find<Legacy::HomeMenu>();
    auto* grid = phone->Find<Legacy::StoriesGrid>();
    const QList<StoryListViewer*> rows = home->views;
    // Kept as pointers, so that the comparison below asks for the same card items and not merely
    // for equal stories.
    const QList<StoryItem*> stack = rows[0]->storyItems;
    const QList<StoryItem*> covers = FindAll<StoryItem>(grid);
    // The item two levels above the content is the one that scrolls, and its place must survive
    // the update.
    QQuickItem* page = home->parentContent->parentItem()->parentItem();
    page->setProperty("contentY", 200);
    const auto answerLate = [this] {
        faults.ForgetRequests();
        // Raises the store's own signal, in place of a server that answers after its time.
        emit Services::Current().documents->answeredLate();
        phone->Wait(1);
    };

    Put("home_screen/y", {{"index", 2}, {"stories", PutStories("def")}});
    Put("home_screen/Top Stories", {{"stories", QVariantList{"a", "b", "c", "e"}}});
    Put("explore_screen/Library", {{"stories", QVariantList{"a", "b", "c"}}});
    PutProgress("tale/s1/e1", 0.5);
    answerLate();
    EXPECT_EQ(CardsOf(home->parentContent->childItems()), QStringList({"cba", "def"}));
    EXPECT_EQ(home->views, rows);
    EXPECT_EQ(home->views[0]->storyItems, stack) << "A row that did not change keeps its cards.";
    EXPECT_EQ(page->property("contentY").toDouble(), 200);
    EXPECT_EQ(faults.Requests(Op::Query, "home_screen").size(), 1) << "One late burst, one read.";
    EXPECT_THAT(faults.Targets(Op::Reads),
                testing::Not(testing::Contains(testing::AnyOf("home_screen/Top Stories", "explore_screen"))))
        << "Nothing is read for the hidden screens.";

    phone->Tap("Top");
    phone->Wait(1);
    // The four stories a, b, c and e go to the first, third, second and again the first row, which
    // makes "ae", "c" and "b".
    EXPECT_EQ(CardsOf(grid->parentContent->childItems()), QStringList({"ae", "c", "b"}));
    // The items themselves are compared, so a cover that now shows another story still has to be
    // the old item.
    EXPECT_EQ(FindAll<StoryItem>(grid).mid(0, 3), covers.mid(0, 3));

    phone->Tap("Explore");
    phone->Wait(1);
    const auto* explore = phone->Find<Legacy::ExploreMenu>();
    // The third story and the progress came while this tab was hidden, so both are picked up on
    // its return.
    EXPECT_EQ(explore->storyList->count, 3);
    EXPECT_EQ(explore->continueText.value(), "Continue");
    EXPECT_THAT(Alerts(), testing::IsEmpty());
}

// Stories go in turn to the first, the third and the second row. Of 0 to 6, the first row gets 0,
// 3 and 6, the third 1 and 4, and the second 2 and 5.
TEST_F(OlderMenuTest, TheTopStoriesAreDealtOverThreeRowsWithTheSecondLast)
{
    Put("home_screen/Top Stories", {{"stories", PutStories("0123456")}});
    Open("Top");
    EXPECT_EQ(CardsOf(phone->Find<Legacy::StoriesGrid>()->parentContent->childItems()),
              QStringList({"036", "25", "14"}));
}

TEST_F(OlderMenuTest, TheFeaturedStoryGoesOnWhereARememberedUserStopped)
{
    const QString reader = SignUp().uid;
    PutStory("tale", {{"views", 12345}}, {2});
    Put("explore_screen/Featured", {{"story", "tale"}});
    // Half of the episode is read, up to index 7; both numbers have to come back in the reader's
    // position.
    Put("users/" + reader + "/stories/tale/seasons/s1/episodes/e1", {{"progress", 0.5}, {"index", 7}});
    Restart();
    Open("Explore");
    EXPECT_TRUE(phone->Shows("12,345 views"));

    phone->Tap("Continue");
    EXPECT_EQ(ReaderPosition(), "tale/s1/e1 7 0.5");
}

TEST_F(OlderMenuTest, TheFeaturedStoryReadThroughStillSaysContinueAndOpensAtItsFirstEpisode)
{
    const QString reader = SignUp().uid;
    // Two episodes in the first season and one in the second, and the loop below marks the three
    // as read through.
    PutStory("tale", {}, {2, 1});
    Put("explore_screen/Featured", {{"story", "tale"}});
    for (const QString episode : {"s1/episodes/e1", "s1/episodes/e2", "s2/episodes/e1"})
        Put("users/" + reader + "/stories/tale/seasons/" + episode, {{"progress", 1}, {"index", 9}});
    Restart();
    Open("Explore");
    EXPECT_EQ(phone->Find<Legacy::ExploreMenu>()->progressImage, 1);

    phone->Tap("Continue");
    EXPECT_EQ(Alerts(), QStringList());
    // The index is 0 and not the stored 9, as an episode read to its end opens at its beginning,
    // while its progress stays 1.
    EXPECT_EQ(ReaderPosition(), "tale/s1/e1 0 1");
}

TEST_F(OlderMenuTest, ExploreRecoversFromAFailedLoadAndOpensNoReaderWithoutAnEpisode)
{
    // A story without seasons, so Continue has no episode to open.
    PutStory("tale", {}, {});
    Put("explore_screen/Featured", {{"story", "tale"}});
    Put("explore_screen/Library", {{"name", "Library"}, {"stories", PutStories("abcd")}});
    // Fails once, so the first load offers to try again and the pull gets through.
    faults.Fail(Op::Query, "explore_screen").Times(1);
    Open("Explore");
    EXPECT_TRUE(phone->Shows("Try again"));

    EXPECT_TRUE(PullReloads("explore_screen"));
    EXPECT_FALSE(phone->Shows("Try again"));
    EXPECT_TRUE(phone->Shows("Story (4)"));

    // Called directly, without looking for a button on the screen. The alert comes up, and the
    // scene stays where it was.
    phone->Find<Legacy::ExploreMenu>()->OnContinue();
    EXPECT_EQ(Alerts(), connectionError);
    EXPECT_EQ(ReaderPosition(), "OlderMenuScene");
}

} // namespace Zintu::Test
