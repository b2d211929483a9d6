#pragma once

#include "core/layout/ResponsiveHeader.h"
#include "core/tabs/TabContainers.h"

namespace Zintu {

/// A header that shrinks on scrolling from the height it was given, above several tab containers.
class ResponsiveScroll : public Zintu::ResponsiveHeader {
    Q_OBJECT
    QML_ELEMENT
    WIRED_LIST(Zintu::TabContainers, scrollView)

public:
    Q_INVOKABLE void OnScroll(QPointF delta);

protected:
    void OnStart() override;

private:
    bool m_knowsHeight = false;
};

} // namespace Zintu
