/*
 * Carries the fields of a Passage to the QML that draws it; EbookPage creates one view for each
 * passage and fills it through SetData.
 */
#pragma once

#include "platform/runtime/SceneComponent.h"
#include "reader/ebook/Markdown.h"

namespace Zintu {

/// Shows one passage of an e-book.
class PassageView : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PassageViewBase)
    SHOWN(QString, markup)
    SHOWN(QString, marker)
    SHOWN(int, headingLevel)
    SHOWN(int, listDepth)
    SHOWN(bool, isQuotation)
    SHOWN(bool, isRule)

public:
    void SetData(const Passage& passage);
};

} // namespace Zintu
