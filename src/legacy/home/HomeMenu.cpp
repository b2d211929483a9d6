#include "legacy/home/HomeMenu.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

void HomeMenu::Refresh()
{
    DropAnswers();
    FirestoreManager::GetHomeScreenStories(Tie([this](const DocumentList& rows) { ShowRows(rows); }),
                                           Tie([this] { pullToRefresh->OnFailed(); }));
}

void HomeMenu::ResetLayouts()
{
    std::ranges::for_each(views, &StoryListViewer::ResetLayout);
}

void HomeMenu::ShowRows(const DocumentList& rows)
{
    DestroyAll(views);
    for (const DocumentMap& row : rows) {
        const QString type = Fields::TextOrEmpty(row, Config::Home_Screen_List_Type);
        views.append(Instantiate<StoryListViewer>(TemplateFor(type), parentContent));
        views.last()->SetData(row, type == Config::Home_Screen_Stack_List);
    }
    isEmpty = views.isEmpty();
    emit rebuilt();
    pullToRefresh->OnLoaded();
}

QQmlComponent* HomeMenu::TemplateFor(const QString& type) const
{
    if (type == Config::Home_Screen_Stack_List)
        return stackStoryViewer;
    return type == Config::Home_Screen_Vertical_List ? verticalStoryViewer : linearStoryViewer;
}

} // namespace Zintu::Legacy
