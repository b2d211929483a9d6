#include "reader/chat/blocks/TextSceneHandler.h"

namespace Zintu {

void TextSceneHandler::Show(const BlockViewer& view)
{
    showsLeft = view.side == Block::Left;
    showsRight = view.side == Block::Right;
    if (view.avatarImage)
        (showsLeft ? leftCharacter : rightCharacter)->Mirror(*view.avatarImage);
}

void TextSceneHandler::OnDisable()
{
    showsLeft = false;
    showsRight = false;
}

} // namespace Zintu
