/*
 * Tests the page of a story, shown in a bare scene without the menu around it. Open hands the page
 * a stored story as its caller would, and the tests then tap through seasons, likes, follows and
 * tabs. Holding, failing and late answers check that the page never mixes two stories, writes a
 * like once, and redraws without losing the reader's place. A like is kept on the page at first
 * and is written when the page is left.
 */
#include "core/layout/LerpRectSize.h"
#include "discovery/DiscoveryTest.h"
#include "platform/runtime/Items.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Services.h"

#include <QSignalSpy>

namespace Zintu::Test {

namespace {

class StoryCoverMenuTest : public DiscoveryTest {
protected:
    void SetUp() override
    {
        DiscoveryTest::SetUp();
        Put(Me());
        Put("users/ann", {{"first_name", "Ann"}, {"last_name", "Lee"}});
        // The numbers show the grouping of digits: 12345 reads "12,345", and one like takes 999 to
        // "1,000".
        PutStory("a", {{"creator", "ann"}, {"views", 12345}, {"likes", 999}}, {2, 1});
        // The creator "gone" has no document, so a creator's name seen on this page can only be
        // left from another story.
        PutStory("b", {{"creator", "gone"}, {"isEreader", true}});
        phone->Show("AppScene { StoryCoverMenu {} }");
        page = StoryCoverMenu::Current();
    }

    void Open(const QString& story)
    {
        DocumentMap data = Read("stories/" + story);
        // PutStory keeps no id among the fields, so it is added for the page here.
        data.insert("id", story);
        page->SetData(data, 0);
        phone->Wait(0);
    }

    /// The server answers, after a silence, otherwise than the device's copy did.
    void AnswerLate()
    {
        faults.ForgetRequests();
        emit Services::Current().documents->answeredLate();
        phone->Wait(1);
    }

    StoryCoverMenu* page = nullptr;
};

} // namespace

TEST_F(StoryCoverMenuTest, ShowsTheStoryAndOpensAnEpisodeOfAnotherSeasonWhereItWasLeft)
{
    PutProgress("a/s2/e1", 0.3, 25);
    Open("a");
    EXPECT_THAT(phone->Labels(),
                testing::IsSupersetOf({"12,345 views", "Ann Lee", "Episodes (3)", "2. a 1.2", "Start"}));

    // The spy must exist before the tap, as it records only what is emitted after it was made.
    const QSignalSpy profiles(page, SIGNAL(profileRequested(QString)));
    phone->Tap("Ann Lee");
    EXPECT_EQ(profiles.value(0), QVariantList{"ann"});

    phone->Tap("Season 1");
    phone->Wait(0.5);
    EXPECT_THAT(phone->Labels(), testing::IsSupersetOf({"2 Episodes", "1 Episode"}));
    phone->Tap("Season 2");
    EXPECT_FALSE(phone->Shows("a 1.2"));
    phone->Tap("1. a 2.1");
    // The episode opens at the stored block 25 and progress 0.3, not at its start.
    EXPECT_EQ(ReaderPosition(), "a/s2/e1 25 0.3");
    EXPECT_EQ(AppState::currentEpisodeName, "a 2.1");
}

TEST_F(StoryCoverMenuTest, KeepsNothingOfTheStoryBefore)
{
    for (const bool answersAreLate : {false, true}) {
        if (answersAreLate) {
            // In the second round the answers for "a" arrive when "b" is already open. They must
            // be dropped then, not drawn over the new story.
            faults.Hold(Op::Reads, "stories/a*");
            faults.Hold(Op::Reads, "users/ann");
        }
        Open("a");
        Open("b");
        faults.Release();

        EXPECT_TRUE(phone->Shows("1. b 1.1") && phone->Shows("Episode (1)"));
        for (const char* stale : {"a 1.1", "Ann", "12,345", "Read reviews", "Write a review"})
            EXPECT_FALSE(phone->Shows(stale)) << stale;
    }
}

TEST_F(StoryCoverMenuTest, ASeasonChosenBeforeItsEpisodesArriveStillGetsThem)
{
    faults.Hold(Op::Query, "stories/a/seasons/s2/episodes");
    Open("a");
    phone->Tap("Season 1");
    phone->Wait(0.5);
    // Season 2 is chosen while its episodes are still held back, so their arrival has to fill the
    // list that is already showing.
    phone->Tap("Season 2");
    faults.Release();
    EXPECT_TRUE(phone->Shows("1. a 2.1"));

    faults.Fail(Op::Query);
    Open("a");
    EXPECT_TRUE(phone->Shows("Check internet connection"));
}

TEST_F(StoryCoverMenuTest, AChangeOfLikeIsWrittenExactlyOnce)
{
    const auto likes = [this] { return Read("stories/a")["likes"].toInt(); };
    Open("a");
    phone->Tap("Like");
    EXPECT_TRUE(phone->Shows("1,000 likes"));
    phone->Tap("Like");
    phone->Tap("Back");
    // Two taps cancel out. Since nothing is written on a tap, leaving the page has nothing to
    // save.
    EXPECT_THAT(faults.Targets(Op::Writes), testing::IsEmpty());

    Open("a");
    phone->Tap("Like");
    page->Close();
    page->setVisible(true);
    // The second close must find the like already written; counting it again would give 1001.
    page->Close();
    EXPECT_EQ(likes(), 1000);

    Open("a");
    EXPECT_TRUE(page->isLiked);
    phone->Tap("Like");
    // Opening another story also counts as leaving. The change has to go to "a", and the Back that
    // follows must not write it to "b".
    Open("b");
    phone->Tap("Back");
    EXPECT_EQ(likes(), 999);
    EXPECT_FALSE(Read("stories/b").contains("likes"));

    Open("a");
    phone->Tap("Like");
    // Replaces the whole scene, and `page` with it, so the pointer is not used after this.
    phone->Show("Item {}");
    EXPECT_EQ(likes(), 1000) << "Leaving the scene writes it too.";
}

TEST_F(StoryCoverMenuTest, WhatTheServerSaysLateIsDrawnInPlaceAndOnlyWhileThePageShows)
{
    PutStory("c", {{"creator", "ann"}, {"views", 5}}, {12, 1});
    Open("c");
    QQuickItem* scroller = page->property("page").value<QQuickItem*>();
    scroller->setProperty("contentY", 600);
    // Twelve rows of season 1. The late answer adds a thirteenth episode, which makes 14 with the
    // one of season 2, and the first twelve must remain the same items.
    const QList<EpisodeItem*> rows = page->episodeListViewer->episodeItemsList;

    Put("stories/c", {{"name", "c, Revised"}, {"creator", "ann"}, {"views", 6}});
    Put("stories/c/seasons/s1/episodes/e13", {{"index", 13}, {"name", "c 1.13"}});
    PutProgress("c/s1/e2", 0.5, 4);
    Put("users/ann", {{"first_name", "Ann"}, {"last_name", "Li"}});
    Put(Me(), {{"following_stories", QVariantList{"c"}}});
    AnswerLate();
    EXPECT_THAT(phone->Labels(),
                testing::IsSupersetOf({"c, Revised", "6 views", "Ann Li", "Episodes (14)", "13. c 1.13", "Unfollow"}));
    EXPECT_EQ(page->episodeListViewer->episodeItemsList.mid(0, 12), rows) << "Unchanged episodes keep their rows.";
    EXPECT_EQ(page->episodeListViewer->episodeItemsList.value(1)->progressImage, 0.5);
    EXPECT_GT(page->progressImage, 0);
    EXPECT_EQ(page->continueText.value(), "Continue") << "The page's own fill is read again too.";
    EXPECT_EQ(scroller->property("contentY").toDouble(), 600);
    EXPECT_EQ(faults.Requests(Op::Query, "stories/c/seasons").size(), 2)
        << "One late burst, one catch-up, which reads the seasons for the picker and for the page's fill.";

    phone->Tap("Season 1");
    // Chosen before closing, so that the catch-up on showing the page again has a choice to keep.
    // The new name has to reach the picker without a return to season 1.
    phone->Tap("Season 2");
    page->Close();
    Put("stories/c/seasons/s2", {{"index", 2}, {"name", "Finale"}});
    AnswerLate();
    EXPECT_TRUE(faults.Requests(Op::Reads).isEmpty()) << "Nothing is read for a hidden page.";
    page->setVisible(true);
    phone->Wait(1);
    EXPECT_EQ(page->selectSeasonText.value(), "Finale") << "The season chosen stays chosen.";
    EXPECT_TRUE(phone->Shows("1. c 2.1"));
    EXPECT_THAT(Alerts(), testing::IsEmpty());
}

TEST_F(StoryCoverMenuTest, ALikeNotYetWrittenIsCountedOnceOverALateAnswer)
{
    struct Case {
        bool likedElsewhere;
        const char* shown;
        int written;
    };
    for (const auto& [likedElsewhere, shown, written] :
         {Case{false, "1,001 likes", 1001}, {true, "1,000 likes", 1000}}) {
        // Puts the counts back, since the case before has written its own.
        Put("stories/a", {{"likes", 999}});
        Put(Me() + "/stories/a", {{"likes", 0}});
        Open("a");
        phone->Tap("Like");

        Put("stories/a", {{"likes", 1000}}); // Liked by someone, perhaps by this reader elsewhere.
        // The reader's own mark decides. Without it, the 1000 on the server is someone else's like
        // and the pending one makes 1,001. With it, this reader is already among the 1000 and
        // nothing may be added.
        Put(Me() + "/stories/a", {{"likes", likedElsewhere ? 1 : 0}});
        AnswerLate();
        EXPECT_TRUE(phone->Shows(shown)) << shown;
        EXPECT_TRUE(page->isLiked);
        phone->Tap("Back");
        EXPECT_EQ(Read("stories/a")["likes"].toInt(), written) << shown;
    }
}

TEST_F(StoryCoverMenuTest, FollowingWaitsForItsAnswerAndAFailurePutsTheLabelBack)
{
    const QSignalSpy changes(page, &StoryCoverMenu::followChanged);
    Open("a");
    faults.Hold(Op::Writes);
    phone->Tap("Follow");
    // While the write is under way the button says "wait", and a tap on it must not send a second
    // one.
    phone->Tap("wait");
    faults.Release();
    EXPECT_EQ(faults.Requests(Op::Writes).size(), 1);
    EXPECT_EQ(Read(Me())["following_stories"], QVariantList{"a"});

    faults.Fail(Op::Writes);
    phone->Tap("Unfollow");
    EXPECT_EQ(page->followButtonText.value(), "Unfollow");
    EXPECT_EQ(Alerts().size(), 1);
    // The follow that succeeded was announced; the unfollow that failed was not.
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(StoryCoverMenuTest, OfflineOnlyTheReadersCopyOpens)
{
    SetOnline(false);
    Open("a");
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(Alerts(), QStringList{"No internet connection: Please check your internet connection and try again"});

    // Has to be set before Open, which decides there and then whether the page may show offline.
    page->isReadscreen = true;
    Open("a");
    EXPECT_TRUE(page->isVisible());
}

TEST_F(StoryCoverMenuTest, TheReviewsTabFillsThePageBelowItsBar)
{
    Open("a");
    phone->Tap("Reviews");
    phone->Wait(1);
    const QQuickItem* panel = page->tabesBar->containers[1];
    // Brings the panel into the page's coordinates, so that its top and bottom can be compared
    // with the page itself.
    const QRectF place = panel->mapRectToItem(page, panel->boundingRect());
    EXPECT_NEAR(place.top(), 300, 1);
    EXPECT_NEAR(place.bottom(), page->height(), 1);
}

TEST_F(StoryCoverMenuTest, ThePictureComesBackWhenAShortTabSpringsBackToTheTop)
{
    phone->Window().resize(432, 1008); // So tall that the episodes of "a" do not fill the page.
    Open("a");
    const LerpRectSize* picture = FindAll<LerpRectSize>(page).value(0);
    phone->Tap("Reviews");
    phone->Wait(1);
    // Makes sure that the picture did shrink; otherwise finding it at full height later would say
    // nothing.
    ASSERT_LT(picture->height(), 1080);

    phone->Tap("Episodes (3)");
    phone->Wait(1);
    EXPECT_NEAR(picture->height(), 1080, 1);
}

} // namespace Zintu::Test
