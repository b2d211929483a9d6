/*
 * Shows the speaker's portrait on their side of a text scene by mirroring the avatar of the
 * block's view; a centred block shows neither side.
 */
#include "reader/chat/blocks/TextSceneHandler.h"

namespace Zintu {

void TextSceneHandler::Show(const BlockViewer& view)
{
    const bool isOn = view.block->IsInTextScene();
    setVisible(isOn);
    speaker = view.block->character;
    showsLeft = isOn && view.side == Block::Left;
    showsRight = isOn && view.side == Block::Right;
    // Views on the left or right must have an avatarImage here, as it is dereferenced unchecked.
    if (showsLeft || showsRight)
        (showsLeft ? leftCharacter : rightCharacter)->Mirror(*view.avatarImage);
}

} // namespace Zintu
