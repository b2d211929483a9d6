/*
 * Checks how pictures are decoded, reduced and drawn. Small images are made in memory, encoded as
 * PNG and decoded directly or shown on the test phone, where single pixels of a screenshot tell
 * what was painted.
 */
#include "platform/runtime/Picture.h"

#include "platform/runtime/Decoding.h"
#include "platform/runtime/PictureFile.h"
#include "platform/runtime/Stage.h"
#include "support/AppTest.h"

#include <QBuffer>

namespace Zintu::Test {

namespace {

QImage Red(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(Qt::red);
    return image;
}

QByteArray AsPng(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

TEST(Decoding, ReducesToTheCanvasAndRefusesWhatIsUnsound)
{
    EXPECT_EQ(DecodePicture(AsPng(Red({300, 200}))).size(), QSize(300, 200));
    // Twice as wide as the 1080 it is reduced to, so the height halves as well.
    EXPECT_EQ(DecodePicture(AsPng(Red({2160, 1000}))).size(), QSize(1080, 500));
    EXPECT_EQ(DecodeNarrowPicture(AsPng(Red({300, 200})), 150).size(), QSize(150, 100));
    EXPECT_TRUE(DecodePicture(AsPng(Red({300, 200})).first(60)).isNull());
    // One bit a pixel keeps this image small in the test, but it still has 64 million pixels, and
    // is refused.
    EXPECT_TRUE(DecodePicture(AsPng(Red({8000, 8000}, QImage::Format_Mono))).isNull());
    EXPECT_TRUE(DecodeAnimation("GIF89a").isEmpty());
}

using Pictures = AppTest;

TEST_F(Pictures, CoverOrFitTheirFrameWithRoundCorners)
{
    auto* picture = static_cast<Picture*>(phone->Show("Picture { width: 1000; height: 1000; radius: 200 }"));
    picture->SetImage(Red({200, 100}));
    const auto isRedAt = [&](QPointF point) {
        // Takes a new screenshot for each point, so a changed fill mode shows at once.
        return phone->Screenshot().pixelColor(picture->mapToScene(point).toPoint()) == Qt::red;
    };

    EXPECT_TRUE(isRedAt({500, 20}));
    // The corner's circle has its centre at 200, 200. This point lies about 255 away, beyond the
    // radius of 200.
    EXPECT_FALSE(isRedAt({20, 20}));
    picture->fillMode = Picture::FillMode::Fit;
    // Fitted, the 200 by 100 image becomes 1000 by 500 and leaves 250 free above and below, so the
    // top is bare and the left edge is red.
    EXPECT_FALSE(isRedAt({500, 20}));
    EXPECT_TRUE(isRedAt({20, 500}));
}

TEST_F(Pictures, AFileIsDecodedInTheBackgroundNoWiderThanItIsShown)
{
    const QUrl wide = QUrl::fromLocalFile(TempFile("wide.png", AsPng(Red({4000, 1000}))));
    auto* picture = static_cast<PictureFile*>(phone->Show("PictureFile { width: 200; height: 200; widest: 200 }"));
    picture->source = wide;
    // Setting the source only starts the decoding, so there is no image until Settle.
    EXPECT_FALSE(picture->hasImage);
    Settle();
    EXPECT_TRUE(picture->hasImage);
    EXPECT_LE(picture->Image().width(), qCeil(200 * Stage::Current().pixelsPerUnit));

    picture->source = QUrl::fromLocalFile(TempPath("missing.png"));
    Settle();
    // A source that fails also clears the picture that was shown before.
    EXPECT_FALSE(picture->hasImage);
}

} // namespace Zintu::Test
