#include "support/Pictures.h"

#include <QBuffer>
#include <QImage>

namespace Zintu::Test {

QByteArray Png(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

QByteArray RedGreenBlueGif()
{
    // Qt writes no GIFs. After the size and the palette, each line is a frame: its delay, its place, its pixel.
    return "GIF89a" + QByteArray::fromHex("01000100 810000 ff0000 00ff00 0000ff 000000"
                                          "21f904000a000000 2c000000000100010000 0202440100"
                                          "21f904000a000000 2c000000000100010000 02024c0100"
                                          "21f9040014000000 2c000000000100010000 0202540100 3b");
}

} // namespace Zintu::Test
