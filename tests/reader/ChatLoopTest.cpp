/*
 * Drives the chat reader by steps, taps and settings, and checks which blocks are in sight, how
 * the progress bar fills and how bubbles, avatars and pins are laid out. Tests add scenes of
 * blocks, open the reader and move through them. The reader's c counts the revealed blocks, so the
 * newest one has index c - 1. Waits move the test's clock, which lets animations and the pause
 * between taps run out.
 */
#include "config/AppState.h"
#include "reader/chat/progress/BarPin.h"
#include "reader/chat/settings/ScreenBrightness.h"
#include "support/ChatTest.h"
#include "support/Pictures.h"

namespace Zintu::Test {

using namespace testing;

class ChatLoop : public ChatTest {
protected:
    // Names an avatar file after the speaker; there is a picture behind it only if the test puts
    // one there.
    static DocumentMap Said(const QString& by) { return {{"character", by}, {"avatar", by + ".png"}}; }
    BlockViewer& View(int i) const { return Reader().parentContainer->View(i); }

    // One value for each scene's segment, from 0 for empty to 1 for full.
    QList<qreal> Fills() const
    {
        QList<qreal> fills;
        for (const Bar* segment : Reader().scriptReader->barsList)
            fills.append(segment->filledImage);
        return fills;
    }
};

TEST_F(ChatLoop, StepsForwardAndBackAcrossScreens)
{
    AddLines(2);
    AddLines(2);
    Open();
    // There is nothing before the first block, so this step must leave it in sight.
    Previous();
    EXPECT_THAT(InSight(), ElementsAre(0));

    Next(2);
    EXPECT_THAT(InSight(), ElementsAre(2));
    // Three of four blocks are revealed: the first scene is full, the second holds 1 of 2, and the
    // whole is 3 / 4 = 0.75.
    EXPECT_THAT(Fills(), ElementsAre(1, 0.5));
    EXPECT_EQ(Reader().progressImages, 0.75);

    Previous();
    EXPECT_THAT(InSight(), ElementsAre(0, 1));
    EXPECT_THAT(Fills(), ElementsAre(1, 0));
    // Stepping back empties the segment but does not lower the progress reached.
    EXPECT_EQ(Reader().progressImages, 0.75);
    phone->Wait(0.5);
    EXPECT_FALSE(clock.IsMoving());
}

TEST_F(ChatLoop, ALongScreenKeepsFewViewsAndBringsThemBack)
{
    AddLines(120);
    Open(100);
    const QList<int> before = InSight();
    // The oldest view in sight begins above the top edge: it is cut off rather than left out.
    EXPECT_LT(View(before.first()).y(), 0);
    for (int step = 0; step < 60; ++step)
        Reader().MoveBack();
    phone->Wait(0.5);

    // Opening at 100 reveals 100 blocks; 60 steps back leave 40, so the newest in sight is 39.
    EXPECT_THAT(InSight(), AllOf(SizeIs(before.size()), Contains(39)));
    // Bounds the views by what is in sight plus two pools, however many of the 120 blocks were
    // passed.
    EXPECT_LE(Reader().parentContainer->childItems().size(), before.size() + 2 * BlockColumn::poolSize);
}

TEST_F(ChatLoop, ViewsWaitAheadOfTheReader)
{
    AddLines(30);
    Open();
    Next(3);
    // The last key is the highest index that has a view. With c at 4 the newest block is 3 and
    // views reach 2 + poolSize, which is poolSize - 1 blocks ahead.
    EXPECT_EQ(Reader().parentContainer->blocksList.rbegin()->first, Reader().c - 2 + BlockColumn::poolSize);
}

TEST_F(ChatLoop, ARunOfMessagesSitsCloserAndShowsOneAvatar)
{
    PutFile("HD/" + story + "/Avatars/Anna.png", Png(Qt::red));
    AddScene({Said("Anna"), Said("Anna"), Said("Ben"), Said("???")});
    Open();
    Next();
    // Only the last message of a run shows the avatar. It moves on to the second line, and
    // stepping back returns it to the first.
    EXPECT_EQ(View(0).avatarImage->opacity(), 0);
    EXPECT_TRUE(View(1).avatarImage->hasImage);
    Previous();
    EXPECT_EQ(View(0).avatarImage->opacity(), 1);

    Next(3);
    const auto gap = [this](int i) { return View(i).property("bubbleResizer").value<QQuickItem*>()->y(); };
    // A message that opens a run sits 25 below the one before, and one that continues a run sits
    // 10 below.
    EXPECT_THAT((QList{gap(0), gap(1), gap(2)}), ElementsAre(25, 10, 25));
    // Ben has no picture file, so his initial stands in for it.
    EXPECT_EQ(View(2).avatarImage->text.value(), "B");
    EXPECT_FALSE(View(2).avatarImage->hasImage);
    EXPECT_FALSE(View(3).avatarImage->isVisible());
    EXPECT_TRUE(View(0).isBubbleLight && !View(2).isBubbleLight);
}

TEST_F(ChatLoop, ATextSceneShowsTheSpeakersPortrait)
{
    PutFile("HD/" + story + "/Avatars/Ben.png", Png(Qt::blue));
    AddScene({Said("Ben"), {}}, {{"type", "text"}});
    AddLines(2);
    Open();
    const TextSceneHandler& overlay = *Reader().textSceneHandler;
    // The portrait stands on the overlay's right side, and the bubble therefore shows no avatar of
    // its own.
    EXPECT_TRUE(overlay.showsRight && !overlay.showsLeft && overlay.rightCharacter->hasImage);
    EXPECT_FALSE(View(0).avatarImage->isVisible());
    Next();
    // A block without a speaker takes the portrait away but keeps the overlay, which goes only
    // with the next scene.
    EXPECT_TRUE(overlay.isVisible() && !overlay.showsRight);
    Next();
    EXPECT_FALSE(overlay.isVisible());
}

TEST_F(ChatLoop, TapsGoByPlaceAndCoolDown)
{
    AddScene({{}, {{"text", QString("word ").repeated(500)}}, {}, {}, {}});
    Open();
    InputHandler& input = *Reader().inputHandler;
    phone->Tap("Line 0.");
    // Comes too soon after the tap before it and is ignored, so c is 2 and not 3.
    phone->Tap("Next");
    EXPECT_EQ(Reader().c, 2);

    // However high the newest bubble is, all of it is in sight and a tap on it moves on.
    phone->Wait(0.25);
    EXPECT_GE(View(1).y(), 0);
    phone->Tap("word");
    EXPECT_EQ(Reader().c, 3);

    phone->Wait(0.25);
    for (const qreal y : {100, -100})
        input.OnTapWithPosition(y);
    EXPECT_TRUE(input.hudPanel);
    // 100 still counts as the middle, which opens the panel; 100.5 lies just beyond it, so this
    // tap steps back from 3 to 2 and the panel is gone.
    input.OnTapWithPosition(100.5);
    EXPECT_EQ(Reader().c, 2);
    EXPECT_FALSE(input.hudPanel);
}

TEST_F(ChatLoop, ALongPressIsNoTap)
{
    AddLines(3);
    Open();
    int presses = 0;
    QObject::connect(Reader().parentContainer, &BlockColumn::longPressed, [&] { ++presses; });
    phone->Hold("Line 0.");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Reader().c, 1);
}

TEST_F(ChatLoop, ThePanelOpensByItselfOnceAndTheHintWhenIdle)
{
    Restart({"--platform", "android"});
    AddLines(3);
    // The key records that the panel has opened by itself; without it the next opening counts as
    // the first.
    Preferences::Current().DeleteKey("showhud");
    Open();
    EXPECT_TRUE(phone->Shows("Settings"));

    Open();
    phone->Wait(4);
    // The hint is due between 4 and 5 seconds without a step.
    EXPECT_FALSE(phone->Shows("Settings") || phone->Shows("Tap to continue"));
    phone->Wait(1);
    EXPECT_TRUE(phone->Shows("Tap to continue"));
    Next();
    EXPECT_FALSE(phone->Shows("Tap to continue"));
}

TEST_F(ChatLoop, SettingsAreStoredAndReachTheBubbles)
{
    AddLines(3);
    Open();
    phone->Tap("Menu");
    phone->Wait(0.25);
    phone->Tap("Settings");
    phone->Tap("Dark mode");
    phone->Tap("Volume");
    const QQuickItem* brightness = phone->Labelled("Brightness");
    // One pixel from the left end picks the lowest brightness, which the dimming layer shows as an
    // opacity of 0.9.
    phone->TapAt(brightness->mapToItem(&Stage::Current(), {1, brightness->height() / 2}));
    const QQuickItem* size = phone->Labelled("Text size");
    phone->TapAt(size->mapToItem(&Stage::Current(), {size->width() - 1, size->height() / 2}));
    phone->Tap("Close settings");

    EXPECT_THAT(AppState::Volume(), AnyOf(0.4, 0.6));
    EXPECT_EQ(phone->Find<ScreenBrightness>()->opacity(), 0.9);
    EXPECT_EQ(View(0).fontSize, 70);
    // This block is not revealed yet: settings reach the views that wait ahead as well.
    EXPECT_EQ(View(2).fontSize, 70);
    EXPECT_LT(phone->Labelled("Line 0.")->property("color").value<QColor>().lightness(), 50);
}

TEST_F(ChatLoop, SegmentsShareTheBarByBlocksUntilThereAreSixteen)
{
    AddLines(6);
    for (int scene = 1; scene < 15; ++scene)
        AddLines(1);
    Open();
    const qreal length = Stage::Current().height() - 150;
    // Fifteen scenes hold 6 + 14 = 20 blocks, so the first gets 6 / 20 of the length that is left
    // once 15 is taken off.
    EXPECT_DOUBLE_EQ(Reader().scriptReader->barsList[0]->width(), (length - 15) * 6 / 20);

    AddLines(1);
    Open();
    // From sixteen scenes on, the segments are equal, whatever number of blocks they hold.
    EXPECT_DOUBLE_EQ(Reader().scriptReader->barsList[0]->width(), length / 16);
}

TEST_F(ChatLoop, PinsSitByTheirBlocks)
{
    AddLines(4);
    Open();
    // Taken by reference, because the bar's pins point at these very blocks.
    BlockList& blocks = Reader().scriptReader->blocksList;
    Bar& bar = *blocks[0].progressBar;
    const DocumentMap byUser{{"user_type", "user"}, {"reaction", "like"}};
    blocks[1].reactionsList = {byUser, {{"user_type", "admin"}, {"reaction", "nice"}}};
    blocks[2].reactionsList = {byUser};

    bar.ShowReaction(blocks[1], "a");
    bar.ShowReaction(blocks[2], "b");
    EXPECT_DOUBLE_EQ(blocks[1].progressBarPin->x(), bar.width() / 2);
    bar.ShowReaction(blocks[1], "c");
    EXPECT_DOUBLE_EQ(blocks[1].progressBarPin->x(), bar.width() / 4);
    bar.DeleteUserReactionPin();
    // Block 2 had only the user's reaction and loses its pin. Block 1 keeps its pin for the
    // admin's.
    EXPECT_THAT(bar.pins, ElementsAre(&blocks[1]));
}

} // namespace Zintu::Test
