#pragma once

#include "platform/runtime/Picture.h"

#include <QColor>

namespace Zintu {

/// A speaker's picture. Until that arrives it shows their initial, on their colour.
class AvatarViewer : public Zintu::Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarViewerBase)
    SHOWN(QString, text) // The initial.
    SHOWN(QColor, color)
    SHOWN(bool, isFadingOut)

public:
    /// `url` is the folder that holds the file `avatar`.
    void LoadAvatar(const QString& character, const QString& avatar, const QString& url);
    /// Takes on what another shows, now or once that has loaded.
    void Mirror(const AvatarViewer& other);

    // These two leave alone an avatar that was given no file.
    void Hide(bool tween);
    void ShowWithAlpha();

    QString characterName;
    QString URL;
    bool isLoaded = true; ///< It waits for no picture.

private:
    void Load();

    bool m_isHidden = false;
};

} // namespace Zintu
