#pragma once

#include "reader/chat/blocks/BlockViewer.h"

namespace Zintu {

/// The head of a text scene, where the portrait of whoever speaks slides in from their side.
class TextSceneHandler : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextSceneHandlerBase)
    SHOWN(bool, showsLeft)
    SHOWN(bool, showsRight)
    WIRED(Zintu::AvatarViewer, leftCharacter)
    WIRED(Zintu::AvatarViewer, rightCharacter)

public:
    void Show(const BlockViewer& view);

protected:
    void OnDisable() override;
};

} // namespace Zintu
