#include "discovery/cover/EpisodeListViewer.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void EpisodeListViewer::SetData(const QString& storyID, const QString& seasonID, const DocumentList& list)
{
    const bool isShown = storyID == m_storyID && seasonID == currentSeasonID;
    if (isShown && list == m_episodes)
        return;
    // The season shown keeps its rows where its episodes are the same, so that the reader loses no place in it.
    if (!isShown)
        Clean();
    m_storyID = storyID;
    currentSeasonID = seasonID;
    while (episodeItemsList.size() > list.size())
        Destroy(episodeItemsList.takeLast());
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (index == episodeItemsList.size())
            episodeItemsList.append(Instantiate<EpisodeItem>(episodeItemPrefab, parentContent));
        else if (list[index] == m_episodes.value(index))
            continue;
        episodeItemsList[index]->SetData(storyID, seasonID, list[index]);
    }
    m_episodes = list;
}

void EpisodeListViewer::ReadProgressAgain()
{
    std::ranges::for_each(episodeItemsList, &EpisodeItem::ReadProgress);
}

void EpisodeListViewer::Clean()
{
    currentSeasonID.clear();
    m_episodes.clear();
    DestroyAll(episodeItemsList);
}

} // namespace Zintu
