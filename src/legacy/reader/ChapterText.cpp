#include "legacy/reader/ChapterText.h"

#include "legacy/views/ImageViewer.h"

#include <optional>

namespace Zintu::Legacy {

namespace {

using ContentType = ScriptLine::ContentType;

QString AfterFirstBlank(const QString& line)
{
    return line.sliced(line.indexOf(' ') + 1);
}

/// In a text that has "**", each "**" and each "|" switches bold on or off.
QString WithBold(QString text)
{
    if (!text.contains("**"))
        return text;
    const QStringList runs = text.replace("**", "|").split('|');
    QString marked = runs.first();
    for (int run = 1; run < runs.size(); ++run)
        marked += (run % 2 ? "<b>" : "</b>") + runs[run];
    return marked;
}

ScriptLine ReadLine(const QString& text, int index)
{
    const bool lacksItsContent = text == "SCENE" || (text.startsWith('@') && text.indexOf(':') == text.size() - 1);
    // No marker counts after a blank, and a narration's leading blank is dropped.
    ScriptLine line(lacksItsContent ? ' ' + text : text, index);
    if (line.contentType == ContentType::Block)
        line.text = WithBold(line.text);
    // An expression ends at a second "#".
    if (line.avatar.contains('#'))
        line.avatar = line.avatar.section('#', 0, 0) + ".png";
    return line;
}

/// Carries the scene's picture and sound from line to line, and from page to page.
class RunningScene {
public:
    void Pass(ScriptLine& line, Screen& page)
    {
        if (line.contentType == ContentType::SceneImage) {
            m_lineAudio.reset();
            m_audio = line.sceneAudio;
            if (ImageViewer::TypeOf(line.text))
                m_image = line.text;
        } else if (line.contentType == ContentType::Block) {
            if (line.sceneAudio.isEmpty())
                line.sceneAudio = m_lineAudio.value_or(page.sceneAudio);
            m_lineAudio = line.sceneAudio;
        }
        page.sceneImage = m_image;
        page.sceneAudio = m_audio;
    }

private:
    QString m_image;
    QString m_audio;
    std::optional<QString> m_lineAudio; ///< That of the last text line since the last scene line.
};

} // namespace

ChapterText ChapterText::Parse(QString text)
{
    ChapterText chapter;
    const QStringList pieces = text.replace("\r\n", "\n").split("\n\n");
    if (const QStringList header = pieces.first().split('\n'); header.size() >= 2) {
        chapter.Title = AfterFirstBlank(header[0]);
        chapter.Episode = AfterFirstBlank(header[1]);
    }

    RunningScene scene;
    for (int piece = 1; piece < pieces.size(); ++piece) {
        Screen& page = chapter.screensList.emplace_back(Screen{piece, pieces[piece]});
        const QStringList lines = page.text.split('\n');
        for (int index = 0; index < lines.size(); ++index) {
            if (!lines[index].isEmpty())
                scene.Pass(page.blocksList.emplace_back(ReadLine(lines[index], index)), page);
        }
    }
    return chapter;
}

} // namespace Zintu::Legacy
