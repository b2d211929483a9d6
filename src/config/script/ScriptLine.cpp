/*
 * Turns a line of script into its parts: the opening characters choose the content type, then
 * speaker and audio names are cut out of the text. What remains is trimmed, and decorated only for
 * a message, so that picture names stay plain.
 */
#include "config/script/ScriptLine.h"

#include "config/Config.h"

namespace Zintu {

namespace {

constexpr QLatin1String sceneMark("SCENE");

/// Removes the first part of `text` that stands between the two markers, and returns it.
QString TakeEnclosed(QString& text, const QString& open, const QString& close)
{
    const qsizetype start = text.indexOf(open);
    // The search starts at the opening marker, so a closing one before it is ignored.
    const qsizetype end = start < 0 ? -1 : text.indexOf(close, start);
    if (end < 0)
        return {};
    QString enclosed = text.first(end).sliced(start + open.size());
    text.remove(start, end + close.size() - start);
    return enclosed;
}

} // namespace

QString RemoveSpaceFromStartAndEnd(QString text)
{
    if (text.size() < 2)
        return text;
    if (text.startsWith(' '))
        text.remove(0, 1);
    if (text.endsWith(' '))
        text.chop(1);
    return text;
}

ScriptLine::ScriptLine(const QString& line, int index) : index(index), text(line)
{
    if (line.startsWith(sceneMark)) {
        contentType = ContentType::SceneImage;
        // Skips the mark and one separator: "SCENE room.png<<rain.mp3>>" gives the picture
        // "room.png" and the audio "rain.mp3".
        text = line.mid(sceneMark.size() + 1);
        sceneAudio = TakeEnclosed(text, "<<", ">>");
    } else if (line.startsWith("++")) {
        contentType = ContentType::FullScreenImage;
        text.remove("++");
    } else if (line.startsWith('+')) {
        contentType = ContentType::InlineImage;
        text.remove('+');
    } else {
        TakeSpeaker();
        // Double markers go first, as the search for a single "<" would also stop at "<<".
        sceneAudio = TakeEnclosed(text, "<<", ">>");
        blockAudio = TakeEnclosed(text, "<", ">");
    }

    text = RemoveSpaceFromStartAndEnd(text);
    if (contentType == ContentType::Block)
        text = Config::ApplyDecoration(text);
}

void ScriptLine::TakeSpeaker()
{
    const qsizetype colon = text.indexOf(':');
    isQuoted = text.startsWith('@') && colon > 0;
    if (!isQuoted)
        return;

    const QString speaker = text.first(colon).sliced(1);
    // Drops the colon and the one character after it.
    text = text.mid(colon + 2);
    if (speaker.contains('#')) {
        characterName = RemoveSpaceFromStartAndEnd(speaker.section('#', 0, 0));
        // "@Anna #happy: Hi" gives the name "Anna" and the avatar "Anna-happy.png".
        avatar = characterName + '-' + speaker.section('#', 1) + ".png";
    } else {
        characterName = speaker;
        avatar = speaker + ".png";
    }
}

} // namespace Zintu
