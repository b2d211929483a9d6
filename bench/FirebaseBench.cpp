/*
 * Times how long the home screen and an episode take to show their content from slowed Firebase
 * servers, and counts the requests. SetUp writes a catalogue of documents to a temporary folder
 * and fills the servers from it before the base class sets up. Each test then gives Measure a
 * scene and a condition that tells when its content is there.
 */
#include "Figures.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "discovery/home/HomeExploreMenu.h"
#include "reader/chat/ReadingScreen.h"
#include "support/AppTest.h"
#include "support/FirebaseServers.h"

namespace Zintu::Test {

namespace {

constexpr int storyCount = 50;
constexpr int episodesPerStory = 10;
constexpr int sceneCount = 5;
constexpr int blocksPerScene = 20;

/// A new device against servers that take 100 ms over each of Firestore's answers. They speak HTTP/1.1, so only six
/// requests are under way at once.
class FirebaseBench : public AppTest {
protected:
    void Configure(Options& options) override { UseFirebaseProject(options); }

    void SetUp() override
    {
        QJsonObject documents;
        QJsonArray library;
        for (int number = 0; number < storyCount; ++number) {
            library.append(QString("story%1").arg(number));
            const QString story = "stories/" + library.last().toString();
            documents[story] = QJsonObject{{"name", story}};
            documents[story + "/seasons/s"] = QJsonObject{{"index", 1}};
            for (int index = 0; index < episodesPerStory; ++index)
                documents[story + QString("/seasons/s/episodes/e%1").arg(index)] = QJsonObject{{"index", index}};
        }
        documents["explore_screen/Library"] = QJsonObject{{"stories", library}};
        // Blocks are numbered through the whole episode, and integer division finds the scene:
        // block 45 becomes b45 in scene c2, as 45 / 20 = 2. The scene's own document is written
        // again for each of its blocks, with the same content.
        for (int block = 0; block < sceneCount * blocksPerScene; ++block) {
            const QString scene =
                QString("stories/story0/seasons/s/episodes/e0/scenes/c%1").arg(block / blocksPerScene);
            documents[scene] = QJsonObject{{"index", block / blocksPerScene}};
            documents[scene + QString("/blocks/b%1").arg(block)] = QJsonObject{{"index", block}, {"text", "A line."}};
        }
        TempFile("catalogue/documents/all.json", QJsonDocument(documents).toJson());
        TempFile("catalogue/bucket/HD/stories/story0/Avatars/style.txt", "Anna:FFCC00");
        m_servers.Fill(TempPath("catalogue"));
        AppTest::SetUp();
    }

    void Measure(const QString& title, const QString& scene, const std::function<bool()>& isDone)
    {
        // Drops the count of what went before, so that the count taken at the end belongs to this
        // scene alone.
        m_servers.TakeRequestCount();
        Stage::Current().LoadScene(scene);
        clock.RunUntil([&] { return phone->SceneName() == scene; });
        // The time runs only from the moment the scene is there, whereas the requests are counted
        // from before its loading began. Those sent while things settle afterwards count too.
        const double seconds = clock.RunUntil(isDone);
        Report("Firebase at 100 ms, " + title + ": time", 1000 * seconds, "ms");
        Settle();
        Report("Firebase at 100 ms, " + title + ": requests", m_servers.TakeRequestCount(), "");
    }

private:
    FirebaseServers m_servers{std::chrono::milliseconds(100)};
};

} // namespace

TEST_F(FirebaseBench, FillsTheHomeScreen)
{
    Measure("home of 50 stories", Config::Menu_Scene, [this] {
        const auto& cards = phone->Find<HomeExploreMenu>()->storyList->storyItems;
        // The size has to be compared as well, because all_of holds for an empty list and would
        // end the measurement before the first card exists.
        return cards.size() == storyCount && std::ranges::all_of(cards, [](const StoryItem* card) {
                   return card->isLoaded && card->storyProgress.allAnswersIn;
               });
    });
    // One story stands for the others here. A second read of its progress makes the figure 2,
    // which is over the limit of 1.
    Report("Firebase: reads of a season's progress", double(faults.Requests(Op::Reads, "users/*/story7/*").size()), "",
           1);
}

TEST_F(FirebaseBench, OpensAnEpisode)
{
    AppState::currentStoryID = "story0";
    AppState::currentSeasonID = "s";
    AppState::currentEpisodeID = "e0";
    Measure("episode of 100 blocks", Config::Reading_Scene, [] { return ReadingScreen::Instance()->c > 0; });
}

} // namespace Zintu::Test
