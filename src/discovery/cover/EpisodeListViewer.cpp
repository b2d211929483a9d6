#include "discovery/cover/EpisodeListViewer.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void EpisodeListViewer::SetData(const QString& storyID, const QString& seasonID, const DocumentList& list)
{
    if (storyID == m_storyID && seasonID == currentSeasonID)
        return;
    Clean();
    m_storyID = storyID;
    currentSeasonID = seasonID;
    for (const DocumentMap& episode : list)
        episodeItemsList.emplace_back(Instantiate<EpisodeItem>(episodeItemPrefab, parentContent))
            ->SetData(storyID, seasonID, episode);
}

void EpisodeListViewer::Clean()
{
    currentSeasonID.clear();
    DestroyAll(episodeItemsList);
}

} // namespace Zintu
