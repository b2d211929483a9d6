#include "reader/ebook/PassageView.h"

namespace Zintu {

void PassageView::SetData(const Passage& passage)
{
    marker = passage.marker;
    headingLevel = passage.headingLevel;
    listDepth = passage.listDepth;
    isQuotation = passage.isQuotation;
    isRule = passage.isRule;
    markup = passage.markup; // Last, so that the text is laid out once.
}

} // namespace Zintu
