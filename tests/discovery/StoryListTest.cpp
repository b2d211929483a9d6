/*
 * Shows story cards and lists in a small app scene and checks what they display, how they sort,
 * what they fetch and what they report. Each test stores its stories and progress first, because a
 * card asks for them once SetData binds it, and then taps or waits and reads the outcome from the
 * items, the backend or the recorded requests. Where the order of arrival matters, a test holds
 * answers back and releases them later.
 */
#include "core/manager/AppManager.h"
#include "discovery/DiscoveryTest.h"

#include <QSignalSpy>

namespace Zintu::Test {

namespace {

class StoryListTest : public DiscoveryTest {
protected:
    StoryListViewer* ShowList(const QByteArray& list, const QStringList& stories)
    {
        phone->Show("AppScene { " + list + " StoryCoverMenu {} }");
        auto* viewer = phone->Find<StoryListViewer>();
        viewer->SetData(stories);
        phone->Wait(0.25);
        return viewer;
    }

    StoryItem* ShowCard(const QString& story)
    {
        phone->Show(R"(AppScene { StoryRow { width: 1080; onClicked: OnSelectStory(); onContinueClicked: OnContinue() }
                                  StoryCoverMenu {} })");
        auto* card = phone->Find<StoryItem>();
        card->SetData(story);
        phone->Wait(0.25);
        return card;
    }

    // Reads the IDs from the cards that lie under the list, so a test can compare what is laid out
    // with the list's own ToStoryIDArray.
    static QStringList DrawnOrder(const StoryListViewer* list)
    {
        QStringList ids;
        for (const StoryItem* card : FindAll<StoryItem>(list->parentContent))
            ids.append(card->StoryID);
        return ids;
    }
};

} // namespace

TEST_F(StoryListTest, ACardShowsHowFarTheUserIsAndGoesOnFromThere)
{
    // Two seasons, s1 with three episodes and s2 with two.
    PutStory("a", {}, {3, 2});
    EXPECT_EQ(ShowCard("a")->continueText.value(), "Start");

    PutProgress("a/s1/e1", 1);
    PutProgress("a/s1/e2", 1);
    PutProgress("a/s1/e3", 0.4, 17);
    ShowCard("a");
    EXPECT_TRUE(phone->Shows("5 Episodes") && phone->Shows("3 unread"));
    // Two finished episodes and 0.4 of a third make 2.4 of 5, or 48 %. The begun episode still
    // counts as unread, hence three above.
    EXPECT_EQ(AppManager::Instance()->storyiesProgress["a"], 48);
    phone->Tap("Continue");
    EXPECT_EQ(ReaderPosition(), "a/s1/e3 17 0.4");
    EXPECT_DOUBLE_EQ(AppState::storyProgress, 0.48);

    // These complete the last three of the five episodes. The button then leads back to the first
    // episode at index 0, although its stored progress stays 1.
    for (const char* episode : {"a/s1/e3", "a/s2/e1", "a/s2/e2"})
        PutProgress(episode, 1, 30);
    ShowCard("a");
    EXPECT_FALSE(phone->Shows("unread"));
    phone->Tap("Read Again");
    EXPECT_EQ(ReaderPosition(), "a/s1/e1 0 1");
}

TEST_F(StoryListTest, ACardWithNoEpisodeToOpenSaysSo)
{
    PutStory("a", {}, {});
    ShowCard("a");
    phone->Tap("Start");
    EXPECT_EQ(Alerts(), connectionError);
    // The loading menu must not stay over the alert when there is nothing to open.
    EXPECT_FALSE(SceneLoadingMenu::Current()->isVisible());
}

TEST_F(StoryListTest, ACardBoundAgainDropsTheAnswersForItsEarlierStory)
{
    PutStory("a", {}, {4});
    PutProgress("a/s1/e1", 0.5, 8);
    PutStory("b");
    faults.Hold(Op::Reads, "*stories/a*");
    StoryItem* card = ShowCard("a");
    phone->TapAt({100, 100});
    EXPECT_FALSE(StoryCoverMenu::Current()->isVisible()) << "There is no story to show yet.";

    // The answers for "a" come only after the card is bound to "b". A card that still used them
    // would show the wrong name or open a place other than the start of "b".
    card->SetData("b");
    Settle();
    faults.Release();
    EXPECT_EQ(card->nameText.value(), "b");
    phone->Tap("Start");
    EXPECT_EQ(ReaderPosition(), "b/s1/e1 0 0");
}

TEST_F(StoryListTest, AListDropsWhatTheUserMayNotSeeAndSortsOnceForAllThatArrivesInAFrame)
{
    PutStory("old", {{"updatedAt", 1}});
    PutStory("undated");
    PutStory("draft", {{"updatedAt", 9}, {"status", "unpublish"}});
    PutStory("new", {{"updatedAt", 1774029600000LL}});
    PutStory("twin", {{"updatedAt", 1}});
    faults.Hold(Op::Get, "stories/*");
    const StoryListViewer* list = ShowList("StoryGrid { width: 1080 }", {"undated", "old", "draft", "new", "twin"});
    // The answers arrive in the opposite order to the list, so a right order at the end can't come
    // from the order of arrival.
    faults.Release(Faults::Order::Reversed);

    // The spy starts after the release and must still see the one sort, so sorting has to wait
    // until the answers are in.
    const QSignalSpy sorts(list, &StoryListViewer::arranged);
    phone->Wait(5);
    EXPECT_EQ(sorts.size(), 1);
    // The newest comes first and the undated last. "old" and "twin" have the same date and keep
    // their given order, while "draft" is left out for its status.
    EXPECT_EQ(DrawnOrder(list), QStringList({"new", "old", "twin", "undated"}));
    EXPECT_EQ(list->ToStoryIDArray(), DrawnOrder(list));
}

TEST_F(StoryListTest, APersonalisedListFollowsTheGenresOpenedAndPutsFinishedStoriesLast)
{
    PutStory("finished", InGenres({"love"}));
    PutStory("plain");
    PutStory("liked", InGenres({"love", "crime"}));
    PutStory("begun");
    PutProgress("finished/s1/e1", 1);
    PutProgress("begun/s1/e1", 0.01);
    const StoryListViewer* list =
        ShowList("StoryGrid { width: 1080; isPersonalized: true }", {"finished", "plain", "liked", "begun"});
    EXPECT_EQ(DrawnOrder(list), QStringList({"begun", "plain", "liked", "finished"}));

    phone->Tap("liked");
    phone->Wait(1);
    // Opening "liked" counts a view for its genres, which lifts it above even the begun story.
    // "finished" shares the genre "love" and still stays last.
    EXPECT_EQ(DrawnOrder(list), QStringList({"liked", "begun", "plain", "finished"}));
    EXPECT_EQ(AppManager::Instance()->featuredStoriesArray, DrawnOrder(list));
    EXPECT_EQ(Read(Me() + "/categories/crime")["views"], 1);
    EXPECT_FALSE(clock.IsMoving());
}

TEST_F(StoryListTest, APersonalisedStackBringsTheStoryOfTheCoverPageToTheFront)
{
    for (const char* story : {"a", "b", "c"})
        PutStory(story);
    PutProgress("c/s1/e1", 1);
    StoryListViewer* list =
        ShowList("StoryStack { width: 1080; isPersonalized: true; isReversedList: true }", {"a", "b", "c"});
    EXPECT_EQ(list->property("frontStoryID"), "b");

    // The chosen story comes to the front even though its episode is read, which had kept it
    // behind "b".
    EXPECT_TRUE(list->SelectStory("c"));
    list->ResetLayout();
    phone->Wait(1);
    EXPECT_EQ(list->property("frontStoryID"), "c");
}

TEST_F(StoryListTest, OnlyCardsInViewLoadPicturesAndEachStoryIsReportedOnce)
{
    PutStory("near");
    PutStory("next");
    PutStory("far");
    StoryListViewer* list = ShowList("StoryGrid { width: 1080; columns: 1 }", {"near", "next", "far"});
    const auto impressions = [this](const QString& story) { return Recorded("analytics", "s_" + story).size(); };
    EXPECT_EQ(impressions("near"), 1);
    EXPECT_EQ(impressions("far"), 0);
    EXPECT_THAT(faults.Targets(Op::Files, "*far*"), testing::IsEmpty());

    // Brings each end of the list into view a second time. "near" is seen at the start and again
    // at 0, "far" at both stops at -2000, and each count must stay 1.
    for (const qreal y : {-2000, 0, -2000}) {
        list->setY(y);
        phone->Wait(0.25);
    }
    EXPECT_EQ(impressions("near"), 1);
    EXPECT_EQ(impressions("far"), 1);
    EXPECT_THAT(faults.Targets(Op::Files), testing::Contains("HD/stories/far/icon.png"));
}

} // namespace Zintu::Test
