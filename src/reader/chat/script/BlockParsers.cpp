/*
 * Builds an episode's blocks in reading order, from scene documents or from a text script.
 * Documents map one to one onto blocks, whereas script lines are gathered until a message or a
 * full-screen picture completes a block. Messages and document blocks pass through AppendLinked,
 * which sets the links and carries pictures forward, so they have to be appended in order.
 */
#include "reader/chat/script/BlockParsers.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "config/script/ScriptLine.h"

namespace Zintu {

namespace {

// Fills gaps only: a value that the block names itself is kept.
void Inherit(QString& value, const QString& earlier)
{
    if (value.isEmpty())
        value = earlier;
}

/// A background stays until another is named; an inline picture, only to the end of its screen.
void AppendLinked(BlockList& blocks, Block block)
{
    // Taken before the append, after which back() would be the new block itself. Appending to a
    // deque leaves pointers to its elements valid, so the links hold as the list grows.
    block.previous = blocks.empty() ? nullptr : &blocks.back();
    Block& added = blocks.emplace_back(std::move(block));
    if (!added.previous)
        return;
    added.previous->next = &added;
    Inherit(added.sceneImage, added.previous->sceneImage);
    if (!added.isFirstBlockOfScreen)
        Inherit(added.inlineImage, added.previous->inlineImage);
}

// A speaker the cast does not know counts as not main and goes left.
Block::Side SideOf(const QString& character, const Cast& cast)
{
    if (character.isEmpty())
        return Block::Centre;
    return cast.IsMain(character) ? Block::Right : Block::Left;
}

void AppendMessage(BlockList& blocks, Block block, const ScriptLine& line, const Cast& cast)
{
    // The audio of a scene picture line comes first, then the message line's own, then that of the
    // block before it on the same screen. Calling back() is possible there because a block that is
    // not the first of its screen follows one already appended.
    Inherit(block.sceneAudio, line.sceneAudio);
    if (!block.isFirstBlockOfScreen)
        Inherit(block.sceneAudio, blocks.back().sceneAudio);
    block.blockAudio = line.blockAudio;
    block.text = line.text;
    block.character = line.characterName;
    block.avatar = line.avatar;
    block.side = SideOf(block.character, cast);
    AppendLinked(blocks, std::move(block));
}

void AppendScreen(BlockList& blocks, const QStringList& lines, const Cast& cast)
{
    // Picture lines add to this pending block, and exchanging it for an empty one clears the flag.
    // A background, an inline picture and two messages thus give two blocks: the first has both
    // pictures and the flag, the second starts without it.
    Block block{.isFirstBlockOfScreen = true};
    for (int index = 0; index < lines.size(); ++index) {
        const ScriptLine line(lines[index], index);
        switch (line.contentType) {
        case ScriptLine::ContentType::SceneImage:
            block.sceneAudio = line.sceneAudio;
            block.sceneImage = line.text;
            break;
        case ScriptLine::ContentType::InlineImage:
            block.inlineImage = line.text;
            break;
        case ScriptLine::ContentType::FullScreenImage:
            block.fullScreenImage = line.text;
            blocks.push_back(std::exchange(block, {}));
            break;
        default:
            AppendMessage(blocks, std::exchange(block, {}), line, cast);
        }
    }
}

} // namespace

BlockList ParseScenes(const QList<SceneDocuments>& scenes, const Cast& cast)
{
    using Fields::TextOrEmpty;
    BlockList blocks;
    for (const auto& [scene, documents] : scenes) {
        for (int index = 0; index < documents.size(); ++index) {
            const MaybeDocument document = documents[index];
            // A scene is one screen here: with three documents, index runs from 0 to 2 and only 0
            // is flagged as first. A scene without documents adds nothing.
            Block block{
                .index = index,
                .sibilingCount = int(documents.size()),
                .text = Config::ApplyDecoration(TextOrEmpty(document, "text")),
                .sceneAudio = TextOrEmpty(scene, "scene_audio"),
                .blockAudio = TextOrEmpty(document, "block_audio"),
                .sceneImage = TextOrEmpty(scene, "bg_image"),
                .inlineImage = TextOrEmpty(document, "inline_image"),
                .fullScreenImage = TextOrEmpty(document, "fullscreen_image"),
                .isFirstBlockOfScreen = index == 0,
                .avatar = TextOrEmpty(document, "avatar"),
                .character = TextOrEmpty(document, "character"),
                .sceneID = Fields::Id(scene),
                .blockID = Fields::Id(document),
                .HapticPattern = TextOrEmpty(document, "haptic_pattern"),
            };
            // A scene without a type leaves the block's default in place.
            block.sceneType = Fields::Text(scene, "type").value_or(block.sceneType);
            block.side = SideOf(block.character, cast);
            AppendLinked(blocks, std::move(block));
        }
    }
    return blocks;
}

BlockList ParseScript(QString script, const Cast& cast)
{
    // Line ends are unified first, or a blank line in "\r\n" text would not match "\n\n". Extra
    // blank lines do no harm: "a\n\n\n\nb" gives "a", "" and "b", and the empty group has no lines
    // to append.
    QStringList groups = script.replace("\r\n", "\n").split("\n\n");
    if (groups.first().contains("TITLE:") && groups.first().contains("EPISODE:"))
        groups.removeFirst();

    BlockList blocks;
    for (const QString& group : std::as_const(groups))
        AppendScreen(blocks, group.split('\n', Qt::SkipEmptyParts), cast);
    return blocks;
}

} // namespace Zintu
