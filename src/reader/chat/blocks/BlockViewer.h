#pragma once

#include "reader/OpenEpisode.h"
#include "reader/chat/blocks/AvatarViewer.h"
#include "reader/chat/script/Block.h"

namespace Zintu {

/// The view of one block. It is made ahead of its turn, and fetches the block's files while it waits.
class BlockViewer : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockViewerBase)
    SHOWN(QString, text)
    SHOWN(QString, character)
    SHOWN(int, side)
    SHOWN(int, fontSize, 50)
    SHOWN(QColor, bubbleColor)
    SHOWN(bool, isBubbleLight) // It needs dark text.
    SHOWN(bool, hasBubble)
    SHOWN(bool, val) // The block before has the same speaker.
    SHOWN(bool, showsName)
    SHOWN(QString, heardSpeaker) // Said before the text: "Name: ".
    SHOWN(bool, isInTextScene)
    SHOWN(bool, isRevealed)
    SHOWN(bool, isCopy)   // It takes no taps, and has no pin.
    SHOWN(bool, isLifted) // A copy stands in for it, in the block menu.
    SHOWN(bool, hasPin)
    SHOWN(bool, isPinUp) // The pin has had its cue to grow.
    SHOWN(QString, pinIcon)
    SHOWN(bool, tweens)                     // It grows and shrinks when `isRevealed` changes.
    WIRED(Zintu::AvatarViewer, avatarImage) // Narration has none.
    WIRED(QQuickItem, goesOn)               // What a screen reader's press on the line presses: Next.

public:
    /// An invalid colour leaves the template's.
    void SetData(Block& blockdata, const OpenEpisode& episode, const QColor& color);
    /// Applies the text size preference, or less where the view would be higher than `room`.
    void UpdateFont(qreal room);
    void Preload();
    bool isAllLoaded() const;
    bool HasAvatar() const;

    void EnabledByUser(bool enabledByUser);
    /// Records how long the reader stayed on a block that they revealed themselves.
    void SendTapEvent() const;
    /// Of the block's document, with a trailing "/".
    QString GetBlockPath() const;

    void SendReactionEvent(const QString& reaction);
    void UpdateReactionEvent(const QString& reaction, const QString& reactionID);
    void DeleteReactionEvent(const DocumentMap& reaction);
    /// Shows the block's pin, if it has one, after `time` seconds.
    void UpdateReactionPin(double time);

    Q_INVOKABLE void OnPress();
    Q_INVOKABLE void OnRelease();
    Q_INVOKABLE void OnCancel();
    void OnClick();
    void OnLongPress() { emit longPressed(); }

    Block* block = nullptr;
    // Cache keys of its pictures and storage paths of its sounds; empty where the block has none.
    QString sceneImageURL;
    QString inlineImageURL;
    QString fullScreenImageURL;
    QString blockAudioURL;
    QString sceneAudioURL;

signals:
    /// With the view's own position, not the finger's: that of its lower edge, upward from the middle of the screen.
    void tapped(qreal position);
    void longPressed();

protected:
    void OnEnable() override;

private:
    void LoadAvatar();
    QString PinnedReaction() const;
    void OnPinsChanged();
    void ShowPin() { isPinUp = true; }

    OpenEpisode m_episode;
};

} // namespace Zintu
