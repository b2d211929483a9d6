#pragma once

#include "discovery/genres/CategoryMenu.h"
#include "discovery/lists/StoryListViewer.h"

namespace Zintu {

/// The base of a screen with the library list, which it filters either by genres or by a search text.
class LibraryScreen : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    WIRED(Zintu::StoryListViewer, storyList)
    WIRED(Zintu::CategoryMenu, categoryMenu)
    SHOWN(QString, searchInput)

public:
    Q_INVOKABLE void OnCategoryFilterApply();
    Q_INVOKABLE void OnSearchValueChange(const QString& text);

signals:
    /// The user has narrowed the list down, and wants to see the result.
    void filtered();

protected:
    /// Empties the search text.
    void OnEnable() override;
};

} // namespace Zintu
