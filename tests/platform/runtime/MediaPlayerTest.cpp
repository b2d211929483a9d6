/*
 * Plays sample and damaged files and checks the length that each player reports. The callback from
 * Note collects the reports in one list, so its size shows how many requests were answered, and
 * Settle has to run before it is read.
 */
#include "platform/runtime/media/SoundPlayer.h"
#include "platform/runtime/media/VideoPlayer.h"
#include "support/AppTest.h"

namespace Zintu::Test {

using namespace testing;

class MediaPlayerTest : public AppTest {
protected:
    static QString Sample(const QString& file)
    {
        return SampleCatalogue() + "/bucket/HD/stories/lighthouse/seasons/s1/episodes/e2/" + file;
    }
    MediaPlayer::OnStarted Note()
    {
        return [this](double seconds) { lengths.append(seconds); };
    }

    const QString sound = Sample("Audio/thunder.mp3");
    const QString video = Sample("Assets/full_lighthouse.mp4");
    QList<double> lengths;
};

TEST_F(MediaPlayerTest, AVideoReportsItsLengthWithItsFirstFrame)
{
    Picture picture;
    VideoPlayer player(&picture);
    player.Play(video, false, Note());
    Settle();

    EXPECT_THAT(lengths, ElementsAre(DoubleNear(4, 0.1)));
    EXPECT_EQ(picture.Image().size(), QSize(540, 1170));
}

TEST_F(MediaPlayerTest, OnlyTheLatestRequestIsAnswered)
{
    SoundPlayer player;
    for (int turn = 0; turn < 20; ++turn)
        player.Play(sound, false, Note());
    Settle();
    // Twenty requests leave one length, since each new one replaces the request before it.
    EXPECT_THAT(lengths, ElementsAre(Gt(1)));

    player.Play(sound, false, Note());
    player.Stop();
    Settle();
    // Still one: stopping before the report withdraws the request.
    EXPECT_THAT(lengths, SizeIs(1));
}

TEST_F(MediaPlayerTest, AFileThatCannotBePlayedHasNoLength)
{
    Picture picture;
    VideoPlayer videoPlayer(&picture);
    SoundPlayer soundPlayer;
    for (const QString& file : {TempFile("damaged.mp4", "no video"), TempFile("empty.mp3", ""), TempPath("gone.mp3")}) {
        videoPlayer.Play(file, true, Note());
        soundPlayer.Play(file, true, Note());
        Settle();
    }
    videoPlayer.Play(sound, false, Note());
    Settle();
    // Three files on two players make six, and the sound given to the video player makes seven.
    // Each failure is reported once, as 0.
    EXPECT_THAT(lengths, AllOf(SizeIs(7), Each(0)));

    // The same player has to work again after four failures.
    videoPlayer.Play(video, false, Note());
    Settle();
    EXPECT_GT(lengths.last(), 0);
}

} // namespace Zintu::Test
