/*
 * Measures how long the home screen takes to fill its story cards, and what it costs once filled,
 * with 200 and with 1000 stories. Each measurement first grows the library and then restarts the
 * app, so the stories stay from one run to the next and a larger size only adds to them. One test
 * reports the middle one of several openings, the other the work of building an accessibility
 * listing. Both end with the ratio of the large library to the small one.
 */
#include "Figures.h"
#include "config/Config.h"
#include "discovery/home/HomeExploreMenu.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/listing/Listing.h"
#include "support/AppTest.h"
#include "support/Pictures.h"

#include <QAccessible>
#include <QElapsedTimer>

namespace Zintu::Test {

namespace {

constexpr int episodesPerStory = 10;
constexpr int runs = 5;

/// The home screen over a large library, of which the user has begun every tenth story.
class HomeScreenBench : public AppTest {
protected:
    void GrowLibraryTo(int size)
    {
        // Goes on from the stories already there: from 200 to 1000 it adds story200 to story999. A
        // smaller size removes nothing, so the sizes within a test must rise.
        for (int number = int(m_stories.size()); number < size; ++number)
            AddStory(number);
        Put("explore_screen/Library", {{"stories", m_stories}});
        // The list must hold at least five stories by now, as first(5) requires.
        Put("explore_screen/Featured", {{"stories", m_stories.first(5)}});
    }

    /// Reports the middle one of several runs, and returns its milliseconds.
    double Measure(int size, std::optional<double> limit)
    {
        GrowLibraryTo(size);
        std::array<Run, runs> all;
        std::ranges::generate(all, [this] { return OpenHome(); });
        // Once sorted by time, the middle of the five runs is at index 5 / 2 = 2. The other
        // figures are taken from that same run and are not middle values of their own.
        std::ranges::sort(all, {}, &Run::milliseconds);
        const Run& middle = all[runs / 2];

        const QString title = QString("Home, %1 stories: ").arg(size);
        Report(title + "every card filled and sorted after", middle.milliseconds, "ms", limit);
        Report(title + "most sorts in one frame", middle.mostSortsInAFrame, "", 1);
        // Some more cards pass through the view while the list sorts itself.
        Report(title + "posters in view", middle.cardsInView, "");
        Report(title + "posters fetched", middle.postersFetched, "", 2 * middle.cardsInView);
        Report(title + "a frame of scrolling, drawn in software", middle.scrollFrameMilliseconds, "ms");
        Report(title + "asks for frames once still", middle.isMoving, "", 0);
        return middle.milliseconds;
    }

private:
    struct Run {
        double milliseconds = 0;
        double scrollFrameMilliseconds = 0;
        int mostSortsInAFrame = 0;
        int postersFetched = 0;
        int cardsInView = 0;
        bool isMoving = false;
    };

    void AddStory(int number)
    {
        const QString id = QString("story%1").arg(number);
        const QString story = "stories/" + id;
        // Puts the dates out of step with the numbers, so that the list has something to sort:
        // story0 gets 1, story1 gets 7919 % 1009 + 1 = 857, story2 gets 704. Since 1009 is prime
        // and does not divide 7919, the first 1009 stories all get different dates.
        const int outOfOrder = number * 7919 % 1009 + 1;
        Put(story, {{"name", id}, {"status", "publish"}, {"updatedAt", outOfOrder}, {"categories", QVariantList{"g"}}});
        Put(story + "/seasons/s", {{"index", 1}});
        for (int episode = 0; episode < episodesPerStory; ++episode)
            Put(story + QString("/seasons/s/episodes/e%1").arg(episode), {{"index", episode}, {"name", "Episode"}});
        if (number % 10 == 0)
            Put("users/" + Config::UserID + '/' + story + "/seasons/s/episodes/e0", {{"progress", 0.5}, {"index", 9}});
        PutFile("HD/" + story + "/icon.png", m_poster);
        m_stories.append(id);
    }

    Run OpenHome()
    {
        Restart();
        Preferences::Current().SetInt("showloading", 1);
        Run run;

        // As the loading cover does, this counts from the moment at which the scene is there.
        Stage::Current().LoadScene("MenuScene");
        clock.RunUntil([this] { return phone->SceneName() == "MenuScene"; });
        const auto* home = phone->Find<HomeExploreMenu>();
        const StoryListViewer* library = home->storyList;

        // Counts the sorts under the number of their frame: a second one in the same frame raises
        // that frame's count to 2, and the highest count is kept. Sorts before any card has loaded
        // are left out.
        QHash<int, int> sortsByFrame;
        // Ties the connection to this method. Being declared after the map and the run, it is
        // destroyed before the map, and the lambda can no longer be called with references to
        // locals that are gone.
        const QObject counter;
        QObject::connect(library, &StoryListViewer::arranged, &counter, [&] {
            if (std::ranges::any_of(library->storyItems, &StoryItem::read_isLoaded))
                run.mostSortsInAFrame = std::max(run.mostSortsInAFrame, ++sortsByFrame[clock.FrameCount()]);
        });
        run.milliseconds = 1000 * clock.RunUntil([&] { return IsFilled(*library); });

        // Gives posters and movement time to finish, since the figures that follow describe the
        // screen at rest.
        phone->Wait(5);
        run.isMoving = clock.IsMoving();
        run.postersFetched = int(faults.Targets(Op::Metadata, "*/icon.png").size());
        // Maps each card's rectangle into the stage's coordinates, so a card that is only partly
        // on the stage counts as in view.
        run.cardsInView = int(std::ranges::count_if(FindAll<StoryItem>(&Stage::Current()), [](const StoryItem* card) {
            return card->iconType == StoryItem::IconType::ICON &&
                   card->mapRectToItem(&Stage::Current(), card->boundingRect())
                       .intersects(Stage::Current().boundingRect());
        }));
        run.scrollFrameMilliseconds = ScrollFrameMilliseconds(*home);
        return run;
    }

    double ScrollFrameMilliseconds(const HomeExploreMenu& home)
    {
        constexpr int frames = 60;
        auto* view = home.libraryScrollView->property("view").value<QQuickItem*>();
        QElapsedTimer timer;
        timer.start();
        for (int frame = 1; frame <= frames; ++frame) {
            // Moves the list to 20, 40 and so on up to 1200, a new position for each of the 60
            // frames. The timer runs through the waits as well, and the result is the average per
            // frame.
            view->setProperty("contentY", 20 * frame);
            phone->Wait(0.016);
        }
        return double(timer.elapsed()) / frames;
    }

    bool IsFilled(const StoryListViewer& library) const
    {
        const auto isFilled = [](const StoryItem* card) { return card->isLoaded && card->storyProgress.allAnswersIn; };
        // The size is compared first because the other two checks hold for an empty list. The
        // newest story must come first, and equal dates may stand side by side: 9, 9, 4 is sorted,
        // 4, 9 is not.
        return library.storyItems.size() == m_stories.size() && std::ranges::all_of(library.storyItems, isFilled) &&
               std::ranges::is_sorted(library.storyItems, std::greater(), &StoryItem::updatedDate);
    }

protected:
    /// Opens the home over a library of `size`, and reports what a screen reader's listing of it costs: the items it
    /// walks and its milliseconds. Returns the items walked.
    qsizetype MeasureListing(int size)
    {
        GrowLibraryTo(size);
        Restart();
        Stage::Current().LoadScene("MenuScene");
        clock.RunUntil([this] { return phone->SceneName() == "MenuScene"; });
        clock.RunUntil([&] { return IsFilled(*phone->Find<HomeExploreMenu>()->storyList); });
        phone->Wait(5);

        constexpr int listings = 20;
        qsizetype walked = 0;
        qsizetype listed = 0;
        QElapsedTimer timer;
        timer.start();
        for (int listing = 0; listing < listings; ++listing) {
            // Builds the listing anew in each round. The counts kept are those of the last round,
            // while the time is shared among all 20: 40 ms in total is reported as 2 ms.
            const Accessibility::Listing one(&Stage::Current());
            walked = one.walked;
            listed = one.entries.size();
        }
        const QString title = QString("Home, %1 stories, a screen reader's listing: ").arg(size);
        Report(title + "items walked", double(walked), "");
        Report(title + "nodes listed", double(listed), "");
        Report(title + "time", double(timer.nsecsElapsed()) / 1e6 / listings, "ms");
        return walked;
    }

private:
    QVariantList m_stories;
    const QByteArray m_poster = Png(Qt::darkCyan, {480, 720});
};

} // namespace

TEST_F(HomeScreenBench, FillsItsCardsBeforeTheCoverLifts)
{
    const double small = Measure(200, 1000);
    // The large library has no limit in milliseconds and is held only by the ratio below: if 200
    // stories take 400 ms, 1000 may take 2400 ms.
    const double large = Measure(1000, std::nullopt);
    Report("Home: 1000 stories against 200", large / small, "times", 6);
}

TEST_F(HomeScreenBench, IsListedForAScreenReaderAtACostThatTheLibrarysSizeLeavesAlone)
{
    // This switch holds for the whole process, so it is turned off again after the measurements,
    // before another test runs.
    QAccessible::setActive(true);
    const qsizetype small = MeasureListing(200);
    const qsizetype large = MeasureListing(1000);
    QAccessible::setActive(false);
    // The limit leaves 5 percent: if 400 items are walked for 200 stories, up to 420 may be walked
    // for 1000.
    Report("Home, a screen reader's listing: items walked for 1000 stories against 200", double(large) / double(small),
           "times", 1.05);
}

} // namespace Zintu::Test
