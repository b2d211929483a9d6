#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Zintu {

/// What a screen reader hears of an item beyond its accessible name. `ScreenReader.covers: true` marks what lies
/// over other screens, as a page, a sheet or a dialog does: while it shows, the screen reader is told nothing of what
/// is drawn beneath it in the region it fills, its focus moves into it, and back to what opened it when it goes.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An attached property: ScreenReader.covers.")
    QML_ATTACHED(Zintu::ScreenReader)
    Q_PROPERTY(bool covers READ Covers WRITE SetCovers NOTIFY coversChanged)

public:
    explicit ScreenReader(QObject* owner);
    ~ScreenReader() override;

    static ScreenReader* qmlAttachedProperties(QObject* owner) { return new ScreenReader(owner); }

    bool Covers() const { return m_covers; }
    void SetCovers(bool covers);

    /// Whether `item` covers what lies beneath it, while it shows.
    static bool IsCover(QQuickItem* item);
    /// What the screen reader was last moved to, as a cover opened or closed, while it is still there.
    static QQuickItem* Focused();

signals:
    void coversChanged();

private:
    void OnShownChange();
    void MoveFocusIn();
    void GiveFocusBack();

    QQuickItem* m_item;
    bool m_covers = false;
    QPointer<QQuickItem> m_canvas;
    QPointer<QQuickItem> m_opener;
};

/// Makes the canvas list to a screen reader only what is in front: see ScreenReader. Runs before the first window is
/// made, since the first accessibility factory to answer for an object wins.
void InstallCanvasAccessible();

} // namespace Zintu
