#pragma once

#include "platform/runtime/accessibility/base/Listening.h"
#include "platform/runtime/accessibility/base/Marks.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Zintu {

/// What a screen reader hears of an item beyond its accessible name. A screen reader hears only what is in sight:
/// nothing outside a clipping item or a scrolling view, and nothing that an item marked `ScreenReader.opaque: true`,
/// as the ground of a bar is, is drawn over. `ScreenReader.covers: true` marks what lies over other screens, as a page,
/// a sheet or a dialog does: it hides what it is drawn over too, its focus moves into it once it has come in, and back
/// to what opened it when it goes. `ScreenReader.header: true` marks the head of a screen or a cover: what it holds is
/// heard before the rest of its parent, as it is read, though it is drawn over it. A control is pressed by a tap where
/// it shows; `ScreenReader.pressable: true` offers that press on a node that is no control, as a text that a tap
/// unfolds, and `ScreenReader.holdAction` names what a long press on a node does, offered as an action of its own.
/// `ScreenReader.pressesAs` makes a press on a node that of another, as a line of a conversation presses Next.
/// `ScreenReader.waits: true` marks a guard that lets no tap through while it waits, as one does while a panel settles:
/// a press that a screen reader makes where it lies is held, and made once the wait is over.
class ScreenReader : public QObject, public Accessibility::Marks {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An attached property, as ScreenReader.covers.")
    QML_ATTACHED(Zintu::ScreenReader)
    Q_PROPERTY(bool covers READ Covers WRITE SetCovers NOTIFY coversChanged)
    Q_PROPERTY(bool opaque MEMBER m_opaque NOTIFY opaqueChanged)
    Q_PROPERTY(bool header MEMBER m_header NOTIFY headerChanged)
    Q_PROPERTY(bool pressable MEMBER m_pressable NOTIFY pressableChanged)
    Q_PROPERTY(QString holdAction MEMBER m_holdAction NOTIFY holdActionChanged)
    Q_PROPERTY(QQuickItem* pressesAs MEMBER m_pressesAs NOTIFY pressesAsChanged)
    Q_PROPERTY(bool waits READ Waits WRITE SetWaits NOTIFY waitsChanged)

public:
    explicit ScreenReader(QObject* owner);
    ~ScreenReader() override;

    static ScreenReader* qmlAttachedProperties(QObject* owner) { return new ScreenReader(owner); }

    bool Covers() const { return m_covers; }
    void SetCovers(bool covers);
    bool Waits() const { return m_waits; }
    void SetWaits(bool waits);

    /// What the screen reader was last moved to, while it is still there.
    static QQuickItem* Focused();
    /// Moves a screen reader to the first node of `area` once that has come in, as for a screen that a tab brings
    /// or a page that is filled anew. A cover that is coming in there goes on as it would.
    static void MoveInto(QQuickItem* area);

signals:
    void coversChanged();
    void opaqueChanged();
    void headerChanged();
    void pressableChanged();
    void holdActionChanged();
    void pressesAsChanged();
    void waitsChanged();

private:
    void OnShownChange();

    QPointer<QQuickItem> m_canvas;
};

} // namespace Zintu
