/*
 * Turns encoded bytes into images no larger than the canvas limit, judging the stated size before
 * any pixels are decoded. Each public function builds a `Reader`, which sets the scaling once and
 * then hands out images; a null image means failure or the end.
 */
#include "platform/runtime/Decoding.h"

#include <QBuffer>
#include <QImageReader>

#include <limits>

namespace Zintu {

namespace {

constexpr QSize largestCanvas(1080, 2520);
constexpr qint64 mostPixels = 60'000'000;
constexpr qsizetype mostAnimationBytes = 256 << 20;

/// Reads pictures from bytes, each at the size and in the format in which it is cheapest to show.
class Reader {
public:
    explicit Reader(const QByteArray& bytes, const QSize& within = {})
    {
        m_buffer.setData(bytes);
        m_reader.setAutoTransform(true);
        const QSize size = m_reader.size();
        const QSize limit = within.isEmpty() ? largestCanvas : within.boundedTo(largestCanvas);
        // A picture whose size cannot be told counts as unsound. Widening to 64 bits before
        // multiplying keeps huge sides from overflowing.
        m_isSound = !size.isEmpty() && qint64(size.width()) * size.height() <= mostPixels;
        // 4000x3000 becomes 1080x810. A 10000x2 strip would shrink to 1080x0, so each side is kept
        // at 1 or more.
        if (size.width() > limit.width() || size.height() > limit.height())
            m_reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    bool HasMore() const { return m_isSound && m_reader.canRead(); }
    double SecondsShown() const { return m_reader.nextImageDelay() / 1000.0; }

    QImage Next()
    {
        QImage image = HasMore() ? m_reader.read() : QImage();
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image;
    }

private:
    // Declared before the reader, which is built with its address.
    QBuffer m_buffer;
    QImageReader m_reader{&m_buffer};
    bool m_isSound = false;
};

} // namespace

QImage DecodePicture(const QByteArray& bytes)
{
    return Reader(bytes).Next();
}

QImage DecodeNarrowPicture(const QByteArray& bytes, int pixels)
{
    // Only the width is limited here; the constructor cuts the height to that of the canvas. With
    // `pixels` at 0 or below, the size is empty and the canvas limit applies alone.
    return Reader(bytes, {pixels, std::numeric_limits<int>::max()}).Next();
}

QList<DecodedFrame> DecodeAnimation(const QByteArray& bytes)
{
    Reader reader(bytes);
    QList<DecodedFrame> frames;
    qsizetype total = 0;
    for (QImage image = reader.Next(); !image.isNull(); image = reader.Next()) {
        total += image.sizeInBytes();
        // Too long an animation gives no frames rather than a cut one. At 1080x1080 a frame takes
        // 4,665,600 bytes, so the 58th goes over.
        if (total > mostAnimationBytes)
            return {};
        frames.append({image, reader.SecondsShown()});
    }
    return frames;
}

} // namespace Zintu
