#pragma once

#include <QImage>
#include <QList>

namespace Zintu {

/// One frame of an animation.
struct DecodedFrame {
    QImage image;
    double seconds = 0;
};

// Both are slow, so call them in the background. They reduce a picture to what the canvas can show,
// and give nothing for one that is damaged or absurdly large.

QImage DecodePicture(const QByteArray& bytes);
/// No wider than `pixels`, as for a thumbnail.
QImage DecodeNarrowPicture(const QByteArray& bytes, int pixels);
QList<DecodedFrame> DecodeAnimation(const QByteArray& bytes);

} // namespace Zintu
