#pragma once

#include "core/scrolling/StackItem.h"

namespace Zintu {

/// Arranges the cards under it as a stack: the last in front, the others shifted, shrunk and darkened behind it.
/// It notices cards that come and go; after reordering them, call `polish`.
class StackLayout : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(qreal, spacing)
    SHOWN(qreal, scaleMultiplyer)
    SHOWN(int, focusedIndex)

public:
    explicit StackLayout(QQuickItem* parent = nullptr);

    /// With -1 the front card slides away; with anything else the card before it comes back.
    Q_INVOKABLE void Move(int direction);
    /// Brings the card at `focus`, counted from the top, to the front.
    Q_INVOKABLE void ResetLayout(int focus = 0);
    int CardCount() { return int(Cards().size()); }
    StackItem* FrontCard() { return Cards().value(focusedIndex); }

protected:
    void OnEnable() override { polish(); }
    void updatePolish() override;

private:
    /// The cards that are shown, the topmost first.
    QList<StackItem*> Cards();
    void Focus(int index);
};

} // namespace Zintu
