/*
 * Shows one block's text and speaker, fetches its files ahead of time and turns presses into taps
 * or long presses. SetData copies the block's facts into properties, UpdateFont fits the text to
 * the room, and Preload starts the downloads and keeps the keys and paths that BlockMedia plays
 * from later. The view holds only a pointer to its block, which must outlive it. Reading times are
 * kept in the block, so they survive when the column gives the view up.
 */
#include "reader/chat/blocks/BlockViewer.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "core/storage/StorageManager.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "reader/chat/script/ScriptReader.h"

namespace Zintu {

namespace {

const QString unknownSpeaker = QStringLiteral("???");
const QString longPressCall = QStringLiteral("OnLongPress");
constexpr double longPressSeconds = 0.5;
constexpr int smallestFittedFont = 20;
constexpr int fittingStep = 5;

bool IsLight(const QColor& color)
{
    // Weighted by how bright each channel looks. Pure green comes to 0.587 * 255 = 149.7 and
    // counts as dark, while yellow comes to 225.9 and counts as light.
    constexpr int lightGray = 150;
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue() > lightGray;
}

/// Starts loading a file into its cache, and returns its key there.
QString Fetch(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString key = StorageManager::CacheKey(true, path);
    if (!StorageManager::Instance()->gifCacheDictionary.contains(key))
        StorageManager::Instance()->LoadFile(true, path);
    return key;
}

} // namespace

void BlockViewer::SetData(Block& blockdata, const OpenEpisode& episode, const QColor& color)
{
    block = &blockdata;
    m_episode = episode;
    connect(block->script, &ScriptReader::pinsChanged, this, &BlockViewer::OnPinsChanged);
    fontSize = AppState::FontSize();
    character = block->character;
    side = block->side;
    // A full-screen picture takes the place of the bubble, and through HasAvatar of the avatar
    // too.
    hasBubble = block->fullScreenImage.isEmpty();
    isInTextScene = block->IsInTextScene();
    val = block->HasSameSpeakerAsPrevious();
    showsName = !block->character.isEmpty() && !block->ContinuesRun();
    // Heard as one with the line, whether the name shows or, as a run goes on, not.
    heardSpeaker = block->character.isEmpty() ? QString() : block->character + ": ";
    if (color.isValid())
        bubbleColor = color;
    // Judged after the colour is settled, so that the template's own colour is judged as well when
    // none was given.
    isBubbleLight = IsLight(bubbleColor);
    text = block->text; // Last, so that it is laid out once.
}

void BlockViewer::UpdateFont(qreal room)
{
    // Starts again from the preference each time, so that text made smaller earlier can grow back
    // when there is more room. From 50 it tries 45, 40 and so on, and stops at 20 even if the text
    // is still too high.
    fontSize = AppState::FontSize();
    while (implicitHeight() > room && fontSize > smallestFittedFont)
        fontSize = fontSize - fittingStep;
}

void BlockViewer::Preload()
{
    LoadAvatar();
    // The pictures keep their cache keys, as MediaViewer looks files up by key. The sounds keep
    // their paths, as AudioPlayer makes the key itself.
    sceneImageURL = Fetch(m_episode.AssetPath(block->sceneImage));
    inlineImageURL = Fetch(m_episode.AssetPath(block->inlineImage));
    fullScreenImageURL = Fetch(m_episode.AssetPath(block->fullScreenImage));
    blockAudioURL = m_episode.AudioPath(block->blockAudio);
    sceneAudioURL = m_episode.AudioPath(block->sceneAudio);
    Fetch(blockAudioURL);
    Fetch(sceneAudioURL);
}

void BlockViewer::LoadAvatar()
{
    if (!avatarImage)
        return;
    avatarImage->setVisible(HasAvatar());
    if (!block->avatar.isEmpty() && block->character != unknownSpeaker)
        avatarImage->LoadAvatar(block->character, block->avatar, m_episode.AvatarsFolder());
}

bool BlockViewer::HasAvatar() const
{
    const bool isUnknown = !block->avatar.isEmpty() && block->character == unknownSpeaker;
    return hasBubble && !isUnknown && !isInTextScene;
}

bool BlockViewer::isAllLoaded() const
{
    // Sounds are left out, so a slow one does not hold up the step.
    return std::ranges::none_of(QStringList{sceneImageURL, inlineImageURL, fullScreenImageURL},
                                [](const QString& key) { return StorageManager::Instance()->IsLoading(key); });
}

void BlockViewer::EnabledByUser(bool enabledByUser)
{
    block->isenabledByUser = enabledByUser;
    // SendTapEvent measures from here. A block that was not enabled by the user keeps its old time
    // stamp, and sends nothing.
    if (enabledByUser)
        block->startTimeStamp = Clock::Current().Now();
}

void BlockViewer::SendTapEvent() const
{
    if (!block->isenabledByUser)
        return;
    FirestoreManager::AddDocument(
        {{Config::StartTimeStamp, block->startTimeStamp}, {Config::EndTimeStamp, Clock::Current().Now()}},
        GetBlockPath() + Config::Taps_Ref);
}

QString BlockViewer::GetBlockPath() const
{
    return Paths::Block(m_episode.StoryID, m_episode.SeasonID, m_episode.EpisodeID, block->sceneID, block->blockID) +
           '/';
}

void BlockViewer::OnPress()
{
    Invoke(longPressCall, longPressSeconds, [this] { OnLongPress(); });
}

void BlockViewer::OnRelease()
{
    // Asked before OnCancel, which would clear the pending call. A release after 0.3 seconds finds
    // it pending and is a click; after 0.7 seconds it has already fired, and the release does
    // nothing more.
    const bool wasShort = IsInvoking(longPressCall);
    OnCancel();
    if (wasShort)
        OnClick();
}

void BlockViewer::OnCancel()
{
    CancelInvoke(longPressCall);
}

void BlockViewer::OnClick()
{
    const Stage& stage = Stage::Current();
    // On a stage 1600 high, a lower edge at 1000 gives 800 - 1000 = -200, which is below the
    // middle. InputHandler::OnTapWithPosition counts the same way.
    emit tapped(stage.height() / 2 - mapToItem(&stage, {0, height()}).y());
}

} // namespace Zintu
