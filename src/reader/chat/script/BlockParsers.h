#pragma once

#include "config/script/Cast.h"
#include "reader/chat/script/Block.h"

namespace Zintu {

/// A scene's document, with those of its blocks in order.
struct SceneDocuments {
    DocumentMap scene;
    DocumentList blocks;
};

/// A key that is missing or null counts as empty.
BlockList ParseScenes(const QList<SceneDocuments>& scenes, const Cast& cast);

/// Reads a text script, in which a blank line starts a new screen.
BlockList ParseScript(QString script, const Cast& cast);

} // namespace Zintu
