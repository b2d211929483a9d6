/*
 * Decodes a local file in the background whenever the source or the width limit changes, and shows
 * the result through the inherited `SetImage`.
 */
#include "platform/runtime/PictureFile.h"

#include "platform/runtime/Background.h"
#include "platform/runtime/Decoding.h"
#include "platform/runtime/Stage.h"

#include <QFile>

namespace Zintu {

PictureFile::PictureFile(QQuickItem* parent) : Picture(parent)
{
    m_loadOnChange = {source.addNotifier([this] { Load(); }), widest.addNotifier([this] { Load(); })};
}

void PictureFile::Load()
{
    DropAnswers();
    SetImage({});
    // Empty for a URL that is not a local file, which leaves the picture blank.
    const QString file = source.value().toLocalFile();
    if (file.isEmpty())
        return;

    const int pixels = qCeil(widest * Stage::Current().pixelsPerUnit);
    // Captures copies, so the background task touches no member of this item.
    const auto decode = [file, pixels] {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return QImage();
        return pixels > 0 ? DecodeNarrowPicture(input.readAll(), pixels) : DecodePicture(input.readAll());
    };
    RunInBackground(decode, Tie([this](const QImage& picture) { SetImage(picture); }));
}

} // namespace Zintu
