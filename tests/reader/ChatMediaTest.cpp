/*
 * Checks the pictures, sounds, videos and haptics that scenes and blocks bring along. The set-up
 * stores sample files, the scenes name them in their fields, and the tests look at what the
 * viewers and the audio source then hold. Holding downloads makes files arrive late, and waiting
 * on the test's clock shows which media move the reader on by themselves.
 */
#include "config/AppState.h"
#include "support/ChatTest.h"
#include "support/Pictures.h"

namespace Zintu::Test {

using namespace testing;

class ChatMedia : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        AddFile("Assets/red.png", Png(Qt::red));
        // Twice as wide as it is high, so at a width of 1080 its inline viewer has to be 540 high.
        AddFile("Assets/blue.png", Png(Qt::blue, {8, 4}));
        AddFile("Assets/blink.gif", RedGreenBlueGif());
        AddFile("Assets/clip.mp4", SampleVideo());
        AddFile("Audio/boom.mp3", SampleSound());
        AddFile("Audio/tune_loop.mp3", SampleSound());
    }

    BlockMedia& Media() const { return *Reader().media; }
    // An empty slot gives an invalid colour, which equals no real one, so a comparison fails
    // instead of reading a picture that is not there.
    static QColor ColorOf(const Picture* slot) { return slot->hasImage ? slot->Image().pixelColor(0, 0) : QColor(); }
};

TEST_F(ChatMedia, EachBlockShowsItsOwnPicturesInBothDirections)
{
    AddScene({{}, {{"inline_image", "blue.png"}}, {{"fullscreen_image", "blink.gif"}}}, {{"bg_image", "red.png"}});
    AddScene({DocumentMap{{"inline_image", "missing.png"}}, {}}, {{"bg_image", "blue.png"}});
    Open();
    Next();
    EXPECT_EQ(Media().inlineImageViewer->size(), QSizeF(1080, 540));
    Next();
    EXPECT_EQ(ColorOf(Media().fullScreenImageViewer), QColor(Qt::blue));
    Next();
    EXPECT_EQ(ColorOf(Media().sceneImageViewer), QColor(Qt::blue));
    EXPECT_FALSE(Media().fullScreenImageViewer->isVisible());
    EXPECT_EQ(ColorOf(Media().inlineImageViewer), QColor(Qt::blue)); // A missing file changes nothing.

    // Back from the fourth block to the first: the first scene's background returns, and the
    // inline picture, which belongs to later blocks, is hidden.
    Previous(3);
    EXPECT_EQ(ColorOf(Media().sceneImageViewer), QColor(Qt::red));
    EXPECT_FALSE(Media().inlineImageViewer->isVisible());
}

TEST_F(ChatMedia, WhatArrivesLateShowsAndPlays)
{
    AddScene({DocumentMap{{"inline_image", "blink.gif"}, {"fullscreen_image", "clip.mp4"}}, {}, {}},
             {{"bg_image", "red.png"}, {"scene_audio", "tune_loop.mp3"}});
    // Has to come before opening, so that the block is on screen while its files are still on
    // their way.
    faults.Hold(Op::Download, "*/episodes/*");
    Open();
    EXPECT_FALSE(Media().sceneImageViewer->hasImage);

    faults.Release();
    EXPECT_EQ(ColorOf(Media().sceneImageViewer), QColor(Qt::red));
    EXPECT_TRUE(Media().inlineImageViewer->hasImage);
    EXPECT_EQ(Media().fullScreenImageViewer->Image().size(), QSize(540, 1170));
    EXPECT_THAT(Media().sceneAudio->audioSource.File().toStdString(), EndsWith("tune_loop.mp3"));
}

TEST_F(ChatMedia, WhatArrivesAfterItsBlockStaysAway)
{
    AddLines(1, {{"bg_image", "red.png"}, {"scene_audio", "tune_loop.mp3"}});
    AddLines(2, {{"bg_image", "blue.png"}});
    // Holds only the first scene's files. They arrive when the reader is already in the second
    // scene, and must neither replace its picture nor start the old sound.
    faults.Hold(Op::Download, "*/red.png");
    faults.Hold(Op::Download, "*.mp3");
    Open();
    Next();
    faults.Release();
    EXPECT_EQ(ColorOf(Media().sceneImageViewer), QColor(Qt::blue));
    EXPECT_EQ(Media().sceneAudio->audioSource.File(), "");
}

TEST_F(ChatMedia, ASoundOrAVideoMovesOnByItselfAndAStillDoesNot)
{
    AddScene(
        {{}, {{"fullscreen_image", "clip.mp4"}}, {{"block_audio", "boom.mp3"}}, {{"fullscreen_image", "red.png"}}});
    Open();
    Next();
    // The clip's step is due between 3.5 and 4 seconds after the block was reached, so c is
    // checked on both sides of it.
    phone->Wait(3.5);
    EXPECT_EQ(Reader().c, 2);
    phone->Wait(0.5);
    EXPECT_EQ(Reader().c, 3);
    phone->Wait(30);
    // The sound moves the reader from 3 to 4, and the still picture then stays.
    EXPECT_EQ(Reader().c, 4);
}

TEST_F(ChatMedia, TheAutomaticStepGivesWay)
{
    AddScene({DocumentMap{{"block_audio", "boom.mp3"}}, {}, {}});
    // Opens the reader afresh, does one thing, and returns how many blocks are revealed after 20
    // seconds, which is long enough for the sound to end.
    const auto countAfter = [this](const std::function<void()>& action) {
        Open();
        action();
        phone->Wait(20);
        return Reader().c;
    };
    EXPECT_EQ(countAfter([] {}), 2);
    // A step by hand replaces the automatic one; if both counted, c would be 3.
    EXPECT_EQ(countAfter([this] { Next(); }), 2);
    EXPECT_EQ(countAfter([this] { phone->Tap("Menu"); }), 1);
    AppState::SetAutoTap(false);
    EXPECT_EQ(countAfter([] {}), 1);
    // Switched on again so that only the sound setting can hold back the step below.
    AppState::SetAutoTap(true);
    AppState::SetSound(false);
    EXPECT_EQ(countAfter([] {}), 1);
}

TEST_F(ChatMedia, AHapticPatternPlaysUntilItEndsOrIsStopped)
{
    AddScene({DocumentMap{{"haptic_pattern", "2,10,h,20, l"}}, {{"haptic_pattern", "0,0,s"}}, {}});
    Open();
    // The leading 2 plays the pattern twice: "h" gives Heavy and "l" gives Default, and the space
    // before the "l" does no harm.
    EXPECT_THAT(RecordedNames("haptics"), ElementsAre("Heavy", "Default", "Heavy", "Default"));

    Next();
    // The second block's pattern starts with 0 and has no end of its own; only opening the menu
    // stops it, after which the count must not grow.
    const qsizetype fired = Recorded("haptics", "Success").size();
    EXPECT_THAT(fired, AllOf(Gt(10), Lt(20))); // One in each frame.
    phone->Tap("Menu");
    phone->Wait(1);
    EXPECT_THAT(Recorded("haptics", "Success"), SizeIs(fired));
}

} // namespace Zintu::Test
