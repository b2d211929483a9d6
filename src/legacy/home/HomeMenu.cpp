#include "legacy/home/HomeMenu.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

void HomeMenu::OnStart()
{
    Refresh();
    LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void HomeMenu::Refresh()
{
    DropAnswers();
    FirestoreManager::GetHomeScreenStories(Tie([this](const DocumentList& rows) { ShowRows(rows); }),
                                           Tie([this] { pullToRefresh->OnFailed(); }));
}

void HomeMenu::CatchUp()
{
    // The rows' cards read their stories again by themselves: only a changed row is laid out anew.
    FirestoreManager::GetHomeScreenStories(Tie([this](const DocumentList& rows) {
        if (pullToRefresh->hasFailed)
            ShowRows(rows); // In place of the offer to try again.
        else if (rows != m_rows)
            LayOut(rows);
    }));
}

void HomeMenu::ResetLayouts()
{
    std::ranges::for_each(views, &StoryListViewer::ResetLayout);
}

void HomeMenu::ShowRows(const DocumentList& rows)
{
    DestroyAll(views);
    m_rows.clear();
    LayOut(rows);
    emit rebuilt();
    pullToRefresh->OnLoaded();
}

void HomeMenu::LayOut(const DocumentList& rows)
{
    // A row that has not changed keeps its list, and one that still has its kind keeps its place.
    while (views.size() > rows.size())
        Destroy(views.takeLast());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const DocumentMap& row = rows[index];
        QQmlComponent* prefab = TemplateFor(row);
        if (index < views.size() && row == m_rows.value(index))
            continue;
        if (index == views.size()) {
            views.append(Instantiate<StoryListViewer>(prefab, parentContent));
        } else if (prefab != TemplateFor(m_rows.value(index))) {
            Destroy(std::exchange(views[index], Instantiate<StoryListViewer>(prefab, parentContent)));
            if (index + 1 < views.size())
                views[index]->stackBefore(views[index + 1]);
        }
        views[index]->SetData(row, prefab == stackStoryViewer);
    }
    m_rows = rows;
    isEmpty = views.isEmpty();
}

QQmlComponent* HomeMenu::TemplateFor(const DocumentMap& row) const
{
    const QString type = Fields::TextOrEmpty(row, Config::Home_Screen_List_Type);
    if (type == Config::Home_Screen_Stack_List)
        return stackStoryViewer;
    return type == Config::Home_Screen_Vertical_List ? verticalStoryViewer : linearStoryViewer;
}

} // namespace Zintu::Legacy
