/*
 * Walks stories whose progress is known and compares the outcome, put as one line of text, with
 * what is expected. AddStory writes the seasons, the episodes and the reader's documents, Walk
 * gathers the reports and returns the last, and Describe turns that into the text. Shuffled
 * answers test the arithmetic, failing reads the ending.
 */
#include "data/progress/StoryProgress.h"

#include "data/Paths.h"
#include "support/DeviceTest.h"

namespace Zintu::Test {

namespace {

using Seasons = QList<QList<MaybeDocument>>;

MaybeDocument At(double progress, int index = 0)
{
    return DocumentMap{{"progress", progress}, {"index", index}};
}

// An episode with this value gets no document of the reader's, unlike onlyLiked, whose document
// merely lacks progress.
const MaybeDocument unread;
const MaybeDocument done = At(1, 19);
const MaybeDocument onlyLiked = DocumentMap{{"likes", 1}};

QString Describe(const StoryProgress& story)
{
    const ResumePoint& point = story.resumePoint;
    return QString("%1/%2 block %3 at %4; %5 of %6, %7%%8")
        .arg(point.firstUnreadSeasonID, point.firstUnreadEpsiodeID)
        .arg(point.firstUnreadEpisodeBlockIndex)
        .arg(point.progress)
        .arg(story.completedEpisodes)
        .arg(story.episodesCounted)
        .arg(story.Percent())
        .arg(story.isReadThrough ? ", read through" : "");
}

class StoryProgressTest : public DeviceTest {
protected:
    void AddStory(const QString& story, const Seasons& seasons)
    {
        for (int se = 0; se < seasons.size(); ++se) {
            const QString season = "s" + QString::number(se);
            Put(Paths::Season(story, season), {{"index", se}});
            for (int ep = 0; ep < seasons[se].size(); ++ep) {
                const QString episode = Paths::Episode(story, season, "e" + QString::number(ep));
                Put(episode, {{"index", ep}});
                if (seasons[se][ep])
                    Put(Paths::OfUser("me", episode), *seasons[se][ep]);
            }
        }
    }

    /// The last report, which alone may claim to be the last.
    StoryProgress Walk(const QString& story)
    {
        // The callback writes to this local, so the answers must come in before the method
        // returns; advancing the clock delivers them.
        StoryProgress last;
        StoryProgress::Walk("me", story, [&](const StoryProgress& report) {
            EXPECT_FALSE(last.allAnswersIn || last.isReadThrough);
            last = report;
        });
        clock.Advance(5);
        EXPECT_TRUE(last.allAnswersIn);
        return last;
    }
};

} // namespace

TEST_F(StoryProgressTest, FindsTheResumePointWhateverTheOrderOfTheAnswers)
{
    // Percent is the mean progress rounded down: 1 + 1 + 0.4 over 5 episodes gives 48, and 2 of 3
    // gives 66. In doubles 0.58 / 2 * 100 falls just short of 29, so plain truncation would fail
    // that case. A gap comes before a later episode already started, and a finished story resumes
    // at its first episode, block 0 instead of the stored 19. A document without progress adds
    // nothing to the counts, yet the resume point passes over it.
    const std::pair<Seasons, QString> cases[] = {
        {{{unread, unread}, {unread}}, "s0/e0 block 0 at 0; 0 of 3, 0%"},
        {{{done, done, At(0.4, 17), unread, unread}}, "s0/e2 block 17 at 0.4; 2 of 5, 48%"},
        {{{done, done, unread}, {unread}, {At(0.5, 3)}}, "s0/e2 block 0 at 0; 2 of 5, 50%"},
        {{{unread, At(0.58, 7)}}, "s0/e0 block 0 at 0; 0 of 2, 29%"},
        {{{done}, {done, At(0.99, 98)}, {At(0.1, 1)}}, "s1/e1 block 98 at 0.99; 2 of 4, 77%"},
        {{{done, done}, {unread}}, "s1/e0 block 0 at 0; 2 of 3, 66%"},
        {{{onlyLiked, unread}}, "s0/e1 block 0 at 0; 0 of 2, 0%"},
        {{{done, done}, {done}, {done}}, "s0/e0 block 0 at 1; 4 of 4, 100%, read through"},
        {{{}, {done}, {done}}, "s1/e0 block 0 at 1; 2 of 2, 100%, read through"},
        {{{}}, "/ block 0 at 0; 0 of 0, 0%"},
        {{}, "/ block 0 at 0; 0 of 0, 0%"},
    };
    int number = 0;
    for (const auto& [seasons, expected] : cases) {
        const QString story = "story" + QString::number(++number);
        AddStory(story, seasons);
        for (quint32 seed = 0; seed < 20; ++seed) {
            faults.Shuffle(seed);
            EXPECT_EQ(Describe(Walk(story)), expected) << "seed " << seed;
        }
    }
}

TEST_F(StoryProgressTest, EndsAfterAFailedReadAndDoesNotCallTheStoryReadThrough)
{
    // All is read here, so a failed read alone can keep the story from being read through.
    AddStory("a", {{done}, {done}});
    for (const char* target : {"stories/a/seasons", "stories/a/seasons/s1/*", "users/*/s1/*"}) {
        faults.Clear();
        faults.Fail(Op::Reads, target);
        const StoryProgress story = Walk("a");
        EXPECT_TRUE(story.anyFailed) << target;
        EXPECT_FALSE(story.isReadThrough || story.resumePoint.IsSet()) << target;
    }
}

} // namespace Zintu::Test
