#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace Zintu::Test {

/// A PNG file of one colour.
QByteArray Png(const QColor& color, const QSize& size = {8, 8});
/// A GIF file of one pixel that is red for 0.1 s, green for 0.1 s and blue for 0.2 s.
QByteArray RedGreenBlueGif();

} // namespace Zintu::Test
