#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>

#include <optional>

class QQuickWindow;

namespace Zintu::Accessibility {

/// A node that is listed, with the part of it in sight and when it was drawn.
struct Listed {
    QPointer<QQuickItem> node;
    QRegion inSight;
    qsizetype drawingRank;
};

/// The node drawn last under a point of the scene, if any.
QQuickItem* NodeAt(const QList<Listed>& listed, QPointF point);

/// What a screen reader needs of the canvas between its questions: the nodes, listed again only after a frame or a
/// cover has changed them, the node that the latest press landed on, and the node that last took the keys.
class CanvasWatch : public QObject {
public:
    explicit CanvasWatch(QQuickItem* canvas);

    /// Tells every watch that what is listed may have changed.
    static void Changed() { ++changes; }
    static QQuickItem* LatestPressed() { return latestPressed; }
    static QQuickItem* LatestKeys() { return latestKeys; }

    QList<Listed> Nodes();
    /// The listed node that is `item` or holds it, as a node within a node does, if any.
    std::optional<Listed> Holding(const QQuickItem* item);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Lists the nodes again if a frame or a cover may have changed them.
    void Update();
    void WatchWindow(QQuickWindow* window);

    /// Counts the frames and covers that may have changed what is listed.
    static inline quint64 changes = 0;
    static inline QPointer<QQuickItem> latestPressed;
    static inline QPointer<QQuickItem> latestKeys;

    QQuickItem* m_canvas;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_keys;
    std::optional<QList<Listed>> m_nodes;
    QHash<const QQuickItem*, qsizetype> m_index; // Of each of `m_nodes`.
    quint64 m_listed = 0;
};

} // namespace Zintu::Accessibility
