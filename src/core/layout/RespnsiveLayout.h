#pragma once

#include "core/layout/ResponsiveHeader.h"
#include "core/tabs/TabContainers.h"

namespace Zintu {

/// A header that shrinks on scrolling, above one tab container.
class RespnsiveLayout : public Zintu::ResponsiveHeader {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::TabContainers, tabContainer)

public:
    Q_INVOKABLE void OnScroll(QPointF delta);

protected:
    void OnEnable() override { OnScroll({1, 1}); }
};

} // namespace Zintu
