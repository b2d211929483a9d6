#pragma once

#include "platform/runtime/Picture.h"

#include <QUrl>

namespace Zintu {

/// Shows a picture from a file of this device, decoded in the background.
class PictureFile : public Zintu::Picture {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QUrl, source)
    SHOWN(qreal, widest) // In canvas units: the picture is decoded no wider than this. 0 leaves it whole.

public:
    explicit PictureFile(QQuickItem* parent = nullptr);

private:
    void Load();

    std::array<QPropertyNotifier, 2> m_loadOnChange;
};

} // namespace Zintu
