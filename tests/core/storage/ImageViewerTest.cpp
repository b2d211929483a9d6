/*
 * Checks how ImageViewer loads, shares, fades and replaces pictures, and how GIFs and fitted
 * pictures behave on top of it. Files are put into the test storage, a viewer is shown, and the
 * tests read the colour of one pixel after a given time. Downloads can be held, delayed or
 * counted, which makes visible the states between asking for a picture and having it.
 */
#include "core/storage/ImageViewer.h"

#include "core/storage/GifImage.h"
#include "core/storage/ImageFitter.h"
#include "core/storage/StorageTest.h"

namespace Zintu::Test {

namespace {

class ImageViewerTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        // The viewers ask for plain names such as red.png, and the stored files lie under HD.
        PutFile("HD/red.png", Png(Qt::red));
        PutFile("HD/blue.png", Png(Qt::blue));
    }

    /// Shows a viewer that fills a white screen.
    ImageViewer& Show(const QByteArray& settings = {})
    {
        // The colour tells the state: white is the background, so the viewer draws nothing, black
        // is its placeholder, and red or blue is a picture. The settings are pasted into the QML
        // as they are and must be valid there.
        phone->Show("Rectangle { anchors.fill: parent; ImageViewer { anchors.fill: parent; placeholderColor: 'black';" +
                    settings + "} }");
        return *phone->Find<ImageViewer>();
    }

    QColor OnScreenAfter(double seconds)
    {
        phone->Wait(seconds);
        const QImage screen = phone->Screenshot();
        // Off the middle, where a failed picture shows its icon.
        return screen.pixelColor(screen.width() / 8, screen.height() / 8);
    }
};

} // namespace

TEST_F(ImageViewerTest, TwoViewersOfOnePictureShareOneDownloadAndHiddenOnesWait)
{
    QQuickItem* scene = phone->Show("Item { ImageViewer { source: 'red.png' } ImageViewer { source: 'red.png' }"
                                    "ImageViewer { source: 'blue.png'; visible: false } }");
    phone->Wait(0);
    const auto viewers = FindAll<ImageViewer>(scene);
    // The hidden viewer has not asked for anything yet, and the two visible ones share one
    // request. Equal cache keys below show that they hold the same image and not two copies.
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(viewers[0]->hasImage);
    EXPECT_EQ(viewers[0]->Image().cacheKey(), viewers[1]->Image().cacheKey());

    viewers[2]->setVisible(true);
    phone->Wait(0);
    EXPECT_TRUE(viewers[2]->hasImage);
}

TEST_F(ImageViewerTest, APictureFadesInUnlessItWasAtHand)
{
    faults.Hold(Op::Download);
    ImageViewer& viewer = Show("source: 'red.png'");
    EXPECT_EQ(OnScreenAfter(1), Qt::black);
    faults.Release();
    // Shortly after the download the red lies strictly between 0 and 255, so the fade has begun
    // and not finished.
    EXPECT_THAT(OnScreenAfter(0.08).red(), testing::AllOf(testing::Gt(0), testing::Lt(255)));
    EXPECT_EQ(OnScreenAfter(1), Qt::red);

    viewer.source = "blue.png";
    EXPECT_EQ(OnScreenAfter(1), Qt::blue);
    // This picture was loaded before, so it appears at once and starts no animation.
    viewer.source = "red.png";
    EXPECT_EQ(OnScreenAfter(0), Qt::red);
    EXPECT_FALSE(clock.IsMoving());
}

TEST_F(ImageViewerTest, AFailureShowsTheFallbackThePlaceholderOrNothing)
{
    // In order: the picture itself, the fallback for a missing picture, the placeholder when both
    // are missing, and nothing at all when the viewer is told to vanish on failure.
    const std::pair<QByteArray, QColor> cases[] = {
        {"source: 'red.png'; fallbackSource: 'blue.png'", Qt::red},
        {"source: 'none.png'; fallbackSource: 'blue.png'", Qt::blue},
        {"source: 'none.png'; fallbackSource: 'neither.png'", Qt::black},
        {"source: 'none.png'; isDisableIfFail: true", Qt::white},
    };
    for (const auto& [settings, color] : cases) {
        Show(settings);
        EXPECT_EQ(OnScreenAfter(1), color) << settings.data();
    }
}

TEST_F(ImageViewerTest, AUsersPictureIsUnseenOnlyWhileItLoads)
{
    // While the answer is held, the viewer shows not even its placeholder. Once the picture turns
    // out to be missing, the black placeholder appears.
    faults.Hold(Op::Files);
    Show().LoadTextureFromURL(false, "users/ada/none.png");
    EXPECT_EQ(OnScreenAfter(0), Qt::white);
    faults.Release();
    EXPECT_EQ(OnScreenAfter(1), Qt::black);
}

TEST_F(ImageViewerTest, ALateAnswerForAnEarlierPictureChangesNothing)
{
    ImageViewer& viewer = Show();
    // The failure of the first picture arrives a second late, when blue has already been asked
    // for. It must not start the red fallback, or that would cover the newer picture.
    faults.Delay(1, Op::Download, "HD/none.png");
    viewer.LoadTextureFromURLWithOptionalURL("none.png", "red.png");
    viewer.LoadTextureFromURL("blue.png");
    EXPECT_EQ(OnScreenAfter(3), Qt::blue);
}

TEST_F(ImageViewerTest, AWebPictureIsFittedToItsHoldersWidth)
{
    PutFile("tall.png", Png(Qt::red, {900, 1200}));
    QQuickItem* holder = phone->Show("Item { width: 300; ImageViewer { ImageFitter {} } }");
    auto* viewer = phone->Find<ImageViewer>();
    auto* fitter = phone->Find<ImageFitter>();
    // The size is not known until the picture has loaded, so the fitter runs from the callback.
    // 900 by 1200 at a width of 300 gives a height of 400, which the holder takes over too.
    viewer->LoadLiveTextureFromURL("http://bucket.localhost/tall.png", [&] { fitter->Resize(); });
    phone->Wait(0);
    EXPECT_EQ(viewer->size(), QSizeF(300, 400));
    EXPECT_EQ(holder->height(), 400);

    fitter->ExecuteInEdit = true;
    // With ExecuteInEdit on, the change of width is enough to fit again. The picture grows to its
    // own 900 by 1200 and not to the 1000 on offer.
    holder->setWidth(1000);
    EXPECT_EQ(viewer->size(), QSizeF(900, 1200));
}

TEST_F(ImageViewerTest, AGifPlaysByItsDelaysAndStopsAtItsEndUnlessItLoops)
{
    PutFile("HD/a.gif", RedGreenBlueGif());
    // Loading the file fills the cache from which the frames are taken, so it has to settle before
    // they are read.
    Storage().LoadFile(true, "a.gif");
    Settle();
    const auto frames = Storage().gifCacheDictionary["HD/a.gif"];
    Show("GifImage {}");
    auto* gif = phone->Find<GifImage>();

    gif->ShowGif("HD/a.gif", frames, true);
    // The waits add up: green at 0.16 seconds, blue at 0.36, red again at 0.48 and green at 0.6.
    EXPECT_EQ(OnScreenAfter(0.16), Qt::green);
    EXPECT_EQ(OnScreenAfter(0.2), Qt::blue);
    EXPECT_EQ(OnScreenAfter(0.12), Qt::red);
    EXPECT_EQ(OnScreenAfter(0.12), Qt::green);

    gif->ShowGif("HD/a.gif", frames, false);
    EXPECT_EQ(OnScreenAfter(0), Qt::red);
    // At 0.48 seconds the looping GIF was back at red. Without the loop it stays on its last
    // frame, blue, and the clock rests.
    EXPECT_EQ(OnScreenAfter(0.48), Qt::blue);
    EXPECT_FALSE(clock.IsMoving());
}

} // namespace Zintu::Test
