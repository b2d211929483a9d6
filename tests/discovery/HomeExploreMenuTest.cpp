/*
 * Tests the home page from its opening cover to scrolling, filtering, reloading and the paths that
 * push messages carry. SetUp writes three library stories, a featured one and three genres, and a
 * test changes documents before it opens or reloads the page. ShownInLibrary and Pull reduce the
 * result to a short string and a yes or no. Much depends on the test clock: a wait lets glides,
 * covers and answers finish, and a shorter one catches them halfway.
 */
#include "discovery/DiscoveryTest.h"

#include <QSignalSpy>
#include <QWheelEvent>

namespace Zintu::Test {

namespace {

class HomeTest : public DiscoveryTest {
protected:
    void SetUp() override
    {
        DiscoveryTest::SetUp();
        // The capitals matter: the search for "alp" has to find this name regardless of case.
        PutStory("a", {{"name", "The ALPS"}, {"categories", QVariantList{"crime"}}});
        PutStory("b", InGenres({"love", "crime"}));
        PutStory("c", InGenres({"space"}));
        PutStory("featured", {}, {2});
        PutList("Library", {"a", "b", "c"});
        PutList("Featured", {"a", "featured"});
        for (const char* genre : {"crime", "love", "space"})
            Put(QString("story_categories/") + genre, {{"name", QString(genre).toUpper()}, {"index", 1}});
    }

    // Joins the ids of the visible cards in the order of the list, so "bc" means that b and c show
    // and a is filtered out.
    QString ShownInLibrary()
    {
        phone->Wait(0.5);
        QString ids;
        for (const StoryItem* card : std::as_const(phone->Find<HomeExploreMenu>()->storyList->storyItems))
            ids += card->isVisible() ? card->StoryID.value() : QString();
        return ids;
    }

    /// Whether pulling the page down by this much reloads it.
    bool Pull(qreal distance = 800)
    {
        // Forgets earlier queries, so that what is found afterwards was caused by this pull.
        faults.ForgetRequests();
        phone->Drag({1060, 600}, {1060, 600 + distance});
        phone->Wait(1);
        return !faults.Requests(Op::Query, "explore_screen").isEmpty();
    }

    void Push(const QString& path)
    {
        AppState::IsLoggedIn = true;
        AppState::deepPath = path;
    }
};

} // namespace

TEST_F(HomeTest, TheCoverStaysFourSecondsTheFirstTimeAndThenOneAndLeavesAStillScreen)
{
    // The checks fall 0.1 before and 0.1 after the moment the cover should go. The second round
    // opens the scene again in the same run, which is why it expects the shorter stay.
    for (const double seconds : {4, 1}) {
        phone->Open("MenuScene");
        phone->Wait(seconds - 0.1);
        EXPECT_TRUE(phone->Shows("%"));
        phone->Wait(0.2);
        EXPECT_FALSE(phone->Shows("%"));
    }
    phone->Wait(1);
    // An animation still running behind a page at rest would keep the clock moving.
    EXPECT_FALSE(clock.IsMoving());
}

TEST_F(HomeTest, GenresAddUpAndASearchReplacesThem)
{
    OpenHome();
    EXPECT_FALSE(phone->Shows("LOVE")) << "The bar is shut at the top of the page.";
    phone->Drag({1060, 1500}, {1060, 1000});
    phone->Wait(1);

    phone->Tap("LOVE");
    EXPECT_EQ(ShownInLibrary(), "b");
    // Genres widen the choice: LOVE gives b, and SPACE adds c without dropping b.
    phone->Tap("SPACE");
    EXPECT_EQ(ShownInLibrary(), "bc");

    phone->Tap("Search");
    phone->Type("alp");
    EXPECT_EQ(ShownInLibrary(), "a");
    // Typing a search unchecks the genres; otherwise "a", which is not in LOVE, could not show.
    EXPECT_FALSE(phone->Labelled("LOVE")->property("checked").toBool());
    phone->Type("x");
    EXPECT_TRUE(phone->Shows("No stories found"));

    phone->Tap("Settings");
    phone->Tap("Home");
    // Leaving for another tab and returning drops both the search and the genres.
    EXPECT_EQ(ShownInLibrary(), "abc");
    EXPECT_EQ(phone->Labelled("Search")->property("text"), "");
}

TEST_F(HomeTest, AScrollThatStopsByTheTopLeavesTheGenreBarShutOrOpen)
{
    const HomeScreenLayout* layout = OpenHome()->homeScreenLayout;
    // The height of the bar when fully open, and also the scroll offset at which it gets there.
    const qreal open = layout->maxHeight - layout->minHeight;
    // Lets the page settle, then returns its scroll offset and the height of the bar. The genre
    // menu may take taps only while the bar has some height.
    const auto rest = [&] {
        phone->Wait(2);
        const qreal bar = layout->targetPanel->height();
        EXPECT_EQ(layout->categoryMenu->isInteractable, bar > 0);
        return std::pair(-layout->contentPanel->y(), bar);
    };

    // A drag of 60 is too little and the page returns to 0; one of 160 carries it on to fully
    // open. It must not rest in between.
    phone->Drag({1060, 1500}, {1060, 1440});
    EXPECT_EQ(rest(), std::pair(0.0, 0.0));
    phone->Drag({1060, 1500}, {1060, 1340});
    EXPECT_EQ(rest(), std::pair(open, open));

    // Half a notch, as a touchpad gives, ends no movement of the page.
    QWheelEvent wheel({400, 600}, {}, {}, {0, 60}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&phone->Window(), &wheel);
    // From fully open, even this small step towards the top shuts the bar all the way.
    EXPECT_EQ(rest(), std::pair(0.0, 0.0));
}

TEST_F(HomeTest, AWheelStepDuringTheGlideToShutOrOpenIsKept)
{
    const HomeScreenLayout* layout = OpenHome()->homeScreenLayout;
    const auto offset = [&] { return -layout->contentPanel->y(); };
    phone->Drag({1060, 1500}, {1060, 1440}); // The bar is not open enough, and glides shut as the finger lets go.
    phone->Wait(0.05);
    // These two make sure that the wheel strikes in mid-glide; with the page already at rest the
    // test would prove nothing.
    ASSERT_GT(offset(), 0);
    ASSERT_LT(offset(), 60);

    QWheelEvent wheel({400, 600}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&phone->Window(), &wheel);
    // sendEvent returns after the event is handled, so the step is already in this offset. If the
    // glide went on afterwards, it would pull the page back and the last check would fail.
    const qreal stepped = offset();
    EXPECT_GT(stepped, layout->maxHeight - layout->minHeight);
    phone->Wait(2);
    EXPECT_EQ(offset(), stepped);
}

TEST_F(HomeTest, SectionsThatAreSwitchedOffMakeRoom)
{
    // With the featured section off, the genres can be tapped without scrolling first. The story
    // stays in the catalogue, and only its section goes.
    Put("explore_screen/Featured", {{"active", false}, {"stories", QVariantList{"featured"}}});
    Put("explore_screen/Genres", {{"name", "Moods"}});
    // Takes one genre off the home page, while the section and the other genres stay.
    Put("story_categories/space", {{"name", "SPACE"}, {"index", 1}, {"active_in_home", false}});
    OpenHome();
    EXPECT_FALSE(phone->Shows("featured") || phone->Shows("SPACE"));
    EXPECT_TRUE(phone->Shows("Moods"));
    phone->Tap("CRIME");
    EXPECT_EQ(ShownInLibrary(), "ab");

    Put("explore_screen/Genres", {{"active", false}});
    OpenHome();
    EXPECT_FALSE(phone->Shows("CRIME"));
}

TEST_F(HomeTest, TheFrontCoverFollowsTheStripUntilTheUserChooses)
{
    PutProgress("featured/s1/e1", 0.5);
    const HomeExploreMenu* home = OpenHome();
    const auto front = [&] {
        phone->Wait(1);
        return home->featuredStoriesCoverListViewer->property("frontStoryID").toString();
    };
    // The list names "a" first, yet "featured", the story with progress, is expected in front.
    EXPECT_EQ(front(), "featured");

    const StoryItem* poster = home->featuredStoriesListViewer->storyItems[1];
    phone->TapAt(poster->mapToItem(&Stage::Current(), {50, 50}));
    EXPECT_EQ(front(), "a");
    // A reload must keep the cover the user chose and not fall back to the first of the strip.
    EXPECT_TRUE(Pull());
    EXPECT_EQ(front(), "a");

    phone->Drag({800, 600}, {300, 600});
    EXPECT_EQ(front(), "featured");
    // Opens the story whose cover is in front; coming back must not move the covers.
    phone->TapAt({500, 600});
    phone->Tap("Back");
    EXPECT_EQ(front(), "featured");
}

TEST_F(HomeTest, AListThatNamesItsStoriesOverAndOverShowsEachOnce)
{
    // A text where a list belongs reads as a list of its letters, here "a", "b", "a", "b" and so on.
    Put("explore_screen/Featured", {{"stories", QString("ab").repeated(400)}});
    const HomeExploreMenu* home = OpenHome();
    phone->Wait(1);
    // The 800 entries name two stories. Their order is not laid down, so the front cover is
    // compared with whatever the strip has first.
    const QStringList strip = home->featuredStoriesListViewer->ToStoryIDArray();
    EXPECT_EQ(strip.size(), 2);
    EXPECT_EQ(home->featuredStoriesCoverListViewer->count, 2);
    EXPECT_EQ(home->featuredStoriesCoverListViewer->property("frontStoryID").toString(), strip.value(0));
}

TEST_F(HomeTest, TheReadingListShowsFromTwoStoriesOnWithTheLastReadFirst)
{
    // By updatedAt "a" would come first. The times of reading say otherwise: "c" is put after the
    // home page has been opened once, and so carries the later time.
    PutStory("a", {{"updatedAt", 2}});
    PutStory("c", {{"updatedAt", 1}});
    Put(Me() + "/stories/a", {{"time", clock.Now()}});
    EXPECT_FALSE(OpenHome()->mystoryListViewer->isVisible());

    Put(Me() + "/stories/c", {{"time", clock.Now()}});
    const StoryListViewer* list = OpenHome()->mystoryListViewer;
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->ToStoryIDArray(), QStringList({"c", "a"}));
    EXPECT_EQ(list->parentItem()->height(), 2225);
    // Opening the home page also subscribes the user to a story on the reading list.
    EXPECT_TRUE(Exists("stories/c/subscribers/" + Config::UserID));
}

TEST_F(HomeTest, APullReloadsThenPausesAndWorksAgainAfterAFailure)
{
    OpenHome();
    // A pull of 150 is too short to count.
    EXPECT_FALSE(Pull(150));

    faults.Fail(Op::Reads);
    EXPECT_TRUE(Pull());
    EXPECT_EQ(Alerts(), connectionError);
    phone->Tap("OK");
    EXPECT_FALSE(phone->Shows("Loading"));
    // The failed reload leaves the cards already there in place.
    EXPECT_EQ(ShownInLibrary(), "abc");

    faults.Clear();
    PutList("Library", {"c"});
    EXPECT_TRUE(Pull());
    EXPECT_FALSE(phone->Shows("Loading"));
    // Pull itself waits one second, so this one comes soon after the last and is refused. Two more
    // seconds pass before the next, which is accepted.
    EXPECT_FALSE(Pull());
    EXPECT_EQ(ShownInLibrary(), "c");
    phone->Wait(1);
    EXPECT_TRUE(Pull());
}

TEST_F(HomeTest, WhatTheServerSaysLateIsDrawnInPlaceAndOnlyWhileTheHomeShows)
{
    HomeExploreMenu* home = OpenHome();
    // Holds the card items themselves, so the comparison below fails if the list is rebuilt, even
    // with equal content.
    const QList<StoryItem*> cards = home->storyList->storyItems;
    const auto answerLate = [this] {
        faults.ForgetRequests();
        emit Services::Current().documents->answeredLate();
        phone->Wait(1);
    };

    Put("stories/a", {{"name", "The ALPS, Revised"}, {"categories", QVariantList{"crime"}}});
    answerLate();
    EXPECT_TRUE(phone->Shows("The ALPS, Revised"));
    EXPECT_EQ(home->storyList->storyItems, cards) << "A list that did not change keeps its cards.";
    EXPECT_EQ(faults.Requests(Op::Query, "explore_screen").size(), 1) << "One late burst, one read.";

    phone->Tap("Profile");
    // Changed while the home is hidden. The late answer causes no read then, and the change is
    // picked up once the home shows again.
    PutList("Library", {"c"});
    answerLate();
    EXPECT_TRUE(faults.Requests(Op::Query, "explore_screen").isEmpty()) << "Nothing is read for a hidden home.";
    phone->Tap("Home");
    EXPECT_EQ(ShownInLibrary(), "c");
}

TEST_F(HomeTest, AFirstLoadThatFailsCanBeTriedAgain)
{
    faults.Fail(Op::Query);
    OpenHome();
    // The fault has to go before the second try, or that would fail as well.
    faults.Clear();
    phone->Tap("Try again");
    EXPECT_EQ(ShownInLibrary(), "abc");
}

TEST_F(HomeTest, APushPathToReviewsOpensThemOnceAndOnlyForAnAccount)
{
    // Set without Push, so nobody is logged in and the path must not open anything.
    AppState::deepPath = "StoryReviews/featured";
    OpenHome();
    EXPECT_FALSE(StoryCoverMenu::Current()->isVisible());

    Push("StoryReviews/featured");
    OpenHome();
    EXPECT_EQ(StoryCoverMenu::Current()->ID, "featured");
    EXPECT_EQ(StoryCoverMenu::Current()->tabesBar->selectedIndex, 1);

    // The path was used up by the opening before, so a plain return to the home opens no reviews.
    OpenHome();
    EXPECT_FALSE(StoryCoverMenu::Current()->isVisible());
}

TEST_F(HomeTest, APushPathToAFeedAsksForItsOwnersProfile)
{
    for (const QString& owner : {Config::UserID, QString("ann")}) {
        Push("ActivityFeed/" + owner);
        phone->Open("MenuScene");
        // The signal comes during the wait, so the spies are set between opening the scene and
        // waiting; OpenHome would leave no room for that.
        const QSignalSpy own(phone->Find<HomeExploreMenu>(), &HomeExploreMenu::ownFeedRequested);
        const QSignalSpy other(phone->Find<HomeExploreMenu>(), &HomeExploreMenu::feedRequested);
        phone->Wait(4.1);
        EXPECT_EQ(own.size(), owner != "ann");
        EXPECT_EQ(other.value(0), owner == "ann" ? QVariantList{"ann"} : QVariantList());
    }
}

TEST_F(HomeTest, APushPathToABlockIsLeftForTheReaderAndNotRoutedAgain)
{
    // This path names no block, and so it does not lead to the reader.
    Push("BlockReviews/a/s1/e1");
    OpenHome();
    EXPECT_EQ(ReaderPosition(), "MenuScene");

    Push("BlockReviews/a/s1/e1/b7");
    phone->Open("MenuScene");
    phone->Wait(1);
    EXPECT_EQ(ReaderPosition(), "a/s1/e1 0 0");
    // The path outlives the routing, because the reader still needs the block in it. The next
    // opening of the home must not follow it a second time.
    EXPECT_EQ(AppState::deepPath, "BlockReviews/a/s1/e1/b7");

    OpenHome();
    EXPECT_EQ(ReaderPosition(), "MenuScene");
    EXPECT_EQ(AppState::deepPath, "");
}

} // namespace Zintu::Test
