#pragma once

#include "core/links/DeepLinkStory.h"
#include "discovery/genres/CategoryItem.h"

namespace Zintu {

/// The genres: as the picker that sends a new user to a first story, or as the bar that filters the library.
class CategoryMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, isMain)          // The picker.
    SHOWN(bool, isExploreScreen) // The bar.
    WIRED(QQmlComponent, categoryItemPrefab)
    WIRED(QQuickItem, parentContent)
    WIRED(QQuickItem, loadingScreen)
    WIRED(Zintu::DeepLinkStory, deepLinkStory)

    SHOWN(QString, okButtonText, "Loading...")
    SHOWN(bool, isOkEnabled)
    SHOWN(bool, hasGenres, true) // Off once the bar knows that it has none to show.
    SHOWN(bool, isInteractable, true)

public:
    void Refresh();
    void SelectedCategory(const CategoryItem* categoryItem);
    Q_INVOKABLE void Skip();
    Q_INVOKABLE void Ok() { Skip(); }

    /// The ids of the genres whose toggles are on.
    QStringList ToggledGenres() const;
    void ClearToggles();

    QList<CategoryItem*> categoryItems;

signals:
    /// The picker has hidden itself, for the home screen.
    void homeRequested();
    void togglesChanged();

protected:
    void OnStart() override;

private:
    void OnLoaded(const DocumentList& list);
    /// Draws the bar again where the server has since changed the genres, once it answers after a silence.
    void CatchUp();
    void CheckOnboarding();
    void OpenStory(const QString& categoryID, const QString& storyID);
    void OnFailure();
    void EnableOk();
    void ShowLoading(bool isShown);

    DocumentList m_genres; ///< As last drawn.
};

} // namespace Zintu
