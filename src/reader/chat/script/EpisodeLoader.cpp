/*
 * Loads an episode along one of two asynchronous chains: scenes, their blocks and then the style,
 * or the script and then the style. In both, the style is read just before the blocks are parsed,
 * because the cast decides their sides. Callbacks that use this object go through the tether, and
 * a chain ends in Finish or in the failure callback.
 */
#include "reader/chat/script/EpisodeLoader.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "core/storage/StorageManager.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/services/Services.h"
#include "reader/EpisodeLoadingScreen.h"

namespace Zintu {

namespace {
const QString noScene = QStringLiteral("No scene found");
}

EpisodeLoader::EpisodeLoader(OpenEpisode episode, ScriptReader& reader, Notice onLoaded, Reply<QString> onFailure)
    : m_episode(std::move(episode)), m_reader(reader), m_onLoaded(std::move(onLoaded)),
      m_onFailure(std::move(onFailure))
{
    // Copies the member, since the parameter has already been moved from.
    m_reader.episode = m_episode;
}

void EpisodeLoader::LoadScenes()
{
    FirestoreManager::GetDocumentsList(Paths::Below(m_episode.Path(), Config::Scenes_Ref),
                                       m_tether.Tie([this](const DocumentList& scenes) { LoadBlocks(scenes); }),
                                       m_tether.Tie([this] { m_onFailure(EpisodeLoadingScreen::NoConnection); }));
}

void EpisodeLoader::LoadScript()
{
    LoadText(m_episode.Path() + '/' + Config::ScriptFile, noScene, [this](const QString& script) {
        LoadStyle([this, script] { m_reader.ReadScript(script, m_tether.Tie([this] { Finish(); })); });
    });
}

void EpisodeLoader::LoadBlocks(const DocumentList& scenes)
{
    if (scenes.isEmpty())
        return m_onFailure(noScene);

    const Batch reads(m_tether.Tie([this](bool succeeded) {
        if (!succeeded)
            return m_onFailure(EpisodeLoadingScreen::NoConnection);
        // Hands the gathered scenes over and leaves the member empty.
        LoadStyle([this] { m_reader.ReadBlocks(std::exchange(m_scenes, {}), m_tether.Tie([this] { Finish(); })); });
    }));
    for (const DocumentMap& scene : scenes) {
        const Outcome end = reads.Step();
        // The block lists may arrive in a different order from the scenes, so each answer
        // remembers its place. The position is the size before the append below: with two scenes
        // held, the third gets 2. An index is kept rather than a reference, because later appends
        // may move the elements.
        const auto keep = [this, end, position = m_scenes.size()](const DocumentList& blocks) {
            m_scenes[position].blocks = blocks;
            end(true);
        };
        m_scenes.append({.scene = scene});
        const QString path =
            Paths::Scene(m_episode.StoryID, m_episode.SeasonID, m_episode.EpisodeID, Fields::Id(scene));
        // The failure callback needs no tether of its own, as it holds nothing but the step's
        // outcome.
        FirestoreManager::GetDocumentsList(Paths::Below(path, Config::Blocks_Ref), m_tether.Tie(keep),
                                           [end] { end(false); });
    }
}

void EpisodeLoader::LoadStyle(const Notice& next)
{
    LoadText(m_episode.AvatarsFolder() + '/' + Config::StyleFile, "Style file is missing",
             [this, next](const QString& text) {
                 m_reader.ReadAvatarsColors(text);
                 next();
             });
}

void EpisodeLoader::LoadText(const QString& path, const QString& whenMissing, const Reply<QString>& callback)
{
    const auto answer = [=, this](const StorageManager::MaybeFile& file) {
        if (file)
            return callback(QString::fromUtf8(*file));
        // A file that was never fetched is as good as missing while offline, but the reader can do something about it.
        m_onFailure(IsOnlineByLastProbe() ? whenMissing : EpisodeLoadingScreen::NoConnection);
    };
    StorageManager::Instance()->LoadFile(true, path, m_tether.Tie(answer));
}

void EpisodeLoader::Finish()
{
    // Scenes can exist without a single block, which the check in LoadBlocks does not notice; the
    // parsed list shows it.
    m_reader.blocksList.empty() ? m_onFailure(noScene) : m_onLoaded();
}

} // namespace Zintu
