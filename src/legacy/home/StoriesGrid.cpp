/*
 * Shows the top stories' covers in up to three rows. A load and a later catch-up share one read
 * that ends in Build, but only the load notes a failure. Build compares the new names with the
 * standing cards and changes just what differs.
 */
#include "legacy/home/StoriesGrid.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

namespace {
constexpr int rowCount = 3;
}

void StoriesGrid::OnStart()
{
    Load();
    // A catch-up that fails leaves the grid as it is.
    LateAnswers::Follow(*this, [this] { Read({}); });
}

void StoriesGrid::Load()
{
    hasFailed = false;
    Read(Tie([this] { hasFailed = true; }));
}

void StoriesGrid::Read(Notice onFailure)
{
    const auto build = [this](const MaybeDocument& top) {
        Build(Fields::StringList(top, Config::Stories_Ref).value_or(QStringList()));
    };
    FirestoreManager::GetStoriesList(Config::Home_Screen, Config::TopStories, Tie(build), std::move(onFailure));
}

void StoriesGrid::Build(const QStringList& stories)
{
    // A cover that keeps its place keeps its card, which reads its story again.
    while (m_cards.size() > stories.size())
        Destroy(m_cards.takeLast());
    // Surplus cards are gone by now, so a surplus row is empty: with two stories, cards 0 and 1
    // stand in rows 0 and 1.
    while (list.size() > std::min<qsizetype>(rowCount, stories.size()))
        Destroy(list.takeLast());
    for (int index = 0; index < stories.size(); ++index) {
        if (index == list.size() && list.size() < rowCount)
            list.append(InstantiateItem(horizontalLayout, parentContent));
        const bool isNew = index == m_cards.size();
        // Story 4 goes to row 4 % 3 = 1, as its second cell.
        if (isNew)
            m_cards.append(Instantiate<StoryItem>(storyImage, list[index % rowCount]));
        if (!isNew && m_cards[index]->StoryID.value() == stories[index])
            m_cards[index]->ReadAgain();
        else
            m_cards[index]->SetData(stories[index]);
    }
    // Siblings now stand in the order 0, 2, 1, while the list keeps 0, 1, 2 for dealing.
    if (list.size() == rowCount)
        list[1]->stackAfter(list[2]);
    isEmpty = stories.isEmpty();
    hasLoaded = true;
    hasFailed = false;
}

} // namespace Zintu::Legacy
