#pragma once

#include "reader/chat/blocks/BlockViewer.h"

namespace Zintu {

/// The head of a text scene, where the portrait of whoever speaks slides in from their side.
class TextSceneHandler : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextSceneHandlerBase)
    SHOWN(QString, speaker)
    SHOWN(bool, showsLeft)
    SHOWN(bool, showsRight)
    WIRED(Zintu::AvatarViewer, leftCharacter)
    WIRED(Zintu::AvatarViewer, rightCharacter)

public:
    /// Shows itself for a block of a text scene, and hides for any other.
    void Show(const BlockViewer& view);
};

} // namespace Zintu
