#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace Zintu::Accessibility {

/// What an item is marked with for a screen reader, as `ScreenReader`'s attached properties set it (see there), read
/// by every floor of the layer without knowing the QML type that carries it.
class Marks {
public:
    /// Where the screen reader goes back to once a cover has gone: what opened it, and where it lay.
    struct Cover {
        QPointer<QQuickItem> canvas;
        QPointer<QQuickItem> opener;
        bool shows = false;
        QRectF region; // Where the cover lay once it had come in, in the scene.
        // Opened by a real finger, so that the way back moves nothing that a sighted reader is using.
        bool byFinger = false;
    };

    explicit Marks(QQuickItem* item);
    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;

    /// What `item` is marked with, if anything.
    static Marks* Of(const QQuickItem* item);
    QQuickItem* Item() const { return m_item; }

    /// Whether `item` covers what lies beneath it, while it shows.
    static bool IsCover(const QQuickItem* item);
    /// Whether `item` hides what is drawn before it where it lies, while it shows: a cover, or an opaque item.
    static bool HidesBeneath(const QQuickItem* item);
    /// Whether `item` is heard before the rest of its parent.
    static bool IsHeader(const QQuickItem* item);
    /// Whether a node that is no control takes a press.
    static bool IsPressable(const QQuickItem* item);
    /// What a long press on `item` or an item around it does, if anything.
    static QString HoldAction(const QQuickItem* item);
    /// The node that a press on `item` presses instead, if any.
    static QQuickItem* PressesAs(const QQuickItem* item);

    /// The guards that wait now, in the order they began to.
    static const QList<Marks*>& Waiting() { return waiting; }
    /// Holds a press that a screen reader made by `action` on `node` where this guard waits, until the wait is over.
    void Hold(QQuickItem* node, const QString& action);

    Cover cover;

protected:
    ~Marks();

    bool SetWaits(bool waits);
    /// Makes the presses held while it waited, in the order made, unless it has stopped showing.
    void MakeHeld();
    /// Drops the presses held, as the guard has stopped showing: what they were for has gone with it.
    void DropHeld() { m_held.clear(); }

    QPointer<QQuickItem> m_item;
    const QQuickItem* m_key; // The item as it is known, also once it is going.
    bool m_covers = false;
    bool m_opaque = false;
    bool m_header = false;
    bool m_pressable = false;
    QString m_holdAction;
    QPointer<QQuickItem> m_pressesAs;
    bool m_waits = false;
    QList<std::pair<QPointer<QQuickItem>, QString>> m_held; // Nodes and their actions, in the order pressed.

private:
    static inline QList<Marks*> waiting;
};

} // namespace Zintu::Accessibility
