/*
 * Fills a line's view once from the script and then changes it as the reader steps. A picture line
 * keeps only its file name until it is revealed, so its file is not loaded before that.
 */
#include "legacy/views/Block.h"

#include "legacy/hub/Manager.h"

#include <QTextBoundaryFinder>

namespace Zintu::Legacy {

void Block::SetData(const ScriptLine& line)
{
    using ContentType = ScriptLine::ContentType;
    isInline = line.contentType == ContentType::InlineImage;
    isFullScreen = line.contentType == ContentType::FullScreenImage;
    // For these lines the text is a file name. A scene line sets neither flag above, so revealing
    // it loads nothing.
    if (line.contentType != ContentType::Block) {
        ImageName = line.text;
        return;
    }
    label = line.text;
    audioName = line.blockAudio;
    sceneAudioName = line.sceneAudio;
    isQuoted = line.isQuoted;
    isPlanetext = !line.isQuoted;
    if (line.isQuoted)
        SetSpeaker(line);
}

void Block::SetSpeaker(const ScriptLine& line)
{
    const ChapterMedia& media = Manager::Instance()->media;
    characterName = line.characterName;
    color = media.GetCharacterColor(characterName);
    isLeft = !media.cast.IsMain(characterName);
    hasAvatar = !characterName.isEmpty() && !characterName.contains("??");
    speaker = hasAvatar ? characterName : QString();
    avatarTexture->SetImage(media.GetAvatarTexture(line.avatar, characterName));
    // Cut at a grapheme, as one visible character may take several code units.
    if (!avatarTexture->hasImage)
        avatarLabel =
            characterName.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, characterName).toNextBoundary());
}

void Block::UpdateDialogueBubbleOnStart()
{
    setVisible(true);
    isNewest = true;
    // In a row of A, A, B, the first A loses the mark to the second, which keeps it when B comes.
    if (previousBlock && previousBlock->characterName == characterName)
        previousBlock->isNewest = false;
    if (isInline || isFullScreen)
        (isInline ? inlineImageTexture : fullScreenImageTexture)->ShowAsset(ImageName);
}

void Block::SetLastBlockOfScreen()
{
    isNewest = true;
    Manager::Instance()->PlayBlockAudio(audioName);
    Manager::Instance()->PlaySceneAudio(sceneAudioName);
}

} // namespace Zintu::Legacy
