#pragma once

#include <QString>

namespace Zintu {

/// One space off each end, for a text of two or more characters.
QString RemoveSpaceFromStartAndEnd(QString text);

/// One line of a text script, the format of the older chapters and of episodes before they became documents.
struct ScriptLine {
    enum class ContentType { None, NewScreen, SceneImage, FullScreenImage, InlineImage, Block, Audio };

    ScriptLine(const QString& line, int index);

    int index;
    QString text; ///< A message as rich text, or the name of a picture.
    QString characterName;
    QString avatar;
    bool isQuoted = false; ///< It names a speaker.
    QString sceneAudio;
    QString blockAudio;
    ContentType contentType = ContentType::Block;

private:
    void TakeSpeaker();
};

} // namespace Zintu
