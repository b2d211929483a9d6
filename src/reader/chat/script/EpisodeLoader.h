#pragma once

#include "platform/runtime/Tether.h"
#include "reader/OpenEpisode.h"
#include "reader/chat/script/ScriptReader.h"

namespace Zintu {

/// Fetches an episode's content and its story's style file into a script reader. Its requests end with it.
class EpisodeLoader {
public:
    /// A load ends in `onLoaded`, with at least one block, or in `onFailure`, with what to tell the reader.
    EpisodeLoader(OpenEpisode episode, ScriptReader& reader, Notice onLoaded, Reply<QString> onFailure);

    /// From the scene and block documents.
    void LoadScenes();
    /// From the episode's text script.
    void LoadScript();

private:
    void LoadBlocks(const DocumentList& scenes);
    void LoadStyle(const Notice& next);
    void LoadText(const QString& path, const QString& whenMissing, const Reply<QString>& callback);
    void Finish();

    const OpenEpisode m_episode;
    ScriptReader& m_reader;
    const Notice m_onLoaded;
    const Reply<QString> m_onFailure;
    QList<SceneDocuments> m_scenes;
    Tether m_tether;
};

} // namespace Zintu
