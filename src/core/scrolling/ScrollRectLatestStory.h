#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A list at the end of a page that scrolls too. The page has the drags until it has come to its end.
class ScrollRectLatestStory : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollRectLatestStoryBase)
    SHOWN(bool, scrollable)
    SHOWN(bool, alwaysScrollable)

public:
    // Both take a Scroller's `normalizedPosition`: the page's, and the list's own.
    Q_INVOKABLE void OnParentDrag(QPointF delta);
    Q_INVOKABLE void OnScroll(QPointF delta);
};

} // namespace Zintu
