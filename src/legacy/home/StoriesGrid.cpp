#include "legacy/home/StoriesGrid.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "discovery/cards/StoryItem.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

namespace {
constexpr int rowCount = 3;
}

void StoriesGrid::Load()
{
    hasFailed = false;
    const auto build = [this](const MaybeDocument& top) {
        Build(Fields::StringList(top, Config::Stories_Ref).value_or(QStringList()));
    };
    FirestoreManager::GetStoriesList(Config::Home_Screen, Config::TopStories, Tie(build),
                                     Tie([this] { hasFailed = true; }));
}

void StoriesGrid::Build(const QStringList& stories)
{
    for (int index = 0; index < stories.size(); ++index) {
        if (list.size() < rowCount)
            list.append(InstantiateItem(horizontalLayout, parentContent));
        Instantiate<StoryItem>(storyImage, list[index % rowCount])->SetData(stories[index]);
    }
    if (list.size() == rowCount)
        list[1]->stackAfter(list[2]);
    isEmpty = stories.isEmpty();
    hasLoaded = true;
}

} // namespace Zintu::Legacy
