#pragma once

#include "config/script/ScriptLine.h"
#include "legacy/views/ImageViewer.h"

namespace Zintu::Legacy {

/// The view of one line: a speech bubble, narration or a picture. That of a scene line shows nothing.
class Block : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LineViewBase)
    SHOWN(bool, isQuoted)
    SHOWN(bool, isPlanetext)
    SHOWN(bool, isInline)
    SHOWN(bool, isFullScreen)
    SHOWN(bool, isLeft, true)
    SHOWN(QString, label)
    SHOWN(QColor, color)
    SHOWN(bool, hasAvatar)
    SHOWN(QString, avatarLabel) // The initial of a character who has no picture.
    SHOWN(QString, speaker)     // Who says the line, as a screen reader tells it; empty when the story hides it.
    SHOWN(bool, isNewest, true) // Of one character's lines in a row, only that has the avatar and the corner.
    WIRED(Zintu::Picture, avatarTexture)
    WIRED(Zintu::Legacy::ImageViewer, inlineImageTexture)
    WIRED(Zintu::Legacy::ImageViewer, fullScreenImageTexture)

public:
    void SetData(const ScriptLine& line);

    /// Shows the line as the newest of its page.
    void UpdateDialogueBubbleOnStart();
    /// Makes it the newest again, and plays its sounds.
    void SetLastBlockOfScreen();

    int index = 0; ///< In the chapter's numbering of pages and lines.
    QPointer<Block> previousBlock;

private:
    void SetSpeaker(const ScriptLine& line);

    QString characterName;
    QString ImageName;
    QString audioName;
    QString sceneAudioName;
};

} // namespace Zintu::Legacy
