#pragma once

#include "config/script/ScriptLine.h"

#include <QList>

namespace Zintu::Legacy {

/// One page of a chapter.
struct Screen {
    int index = 0; ///< From 1, as the header comes first.
    QString text;
    /// The `sceneAudio` of a text line is the one in force there, whichever line named it.
    QList<ScriptLine> blocksList;
    // The scene in force after its last line, which it shows and plays from its first.
    QString sceneImage;
    QString sceneAudio;
};

/// The text of a chapter, cut into its header, pages and lines.
struct ChapterText {
    /// A line that cannot be read as anything else is narration.
    static ChapterText Parse(QString text);

    QString Title;
    QString Episode;
    QList<Screen> screensList;
};

} // namespace Zintu::Legacy
