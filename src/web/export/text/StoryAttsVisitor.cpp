#include "web/export/text/StoryAttsVisitor.h"

#include "model/text/TextObject.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"

void StoryAttsVisitor::VisitAllColumns(TextObject* object)
{
    if (!object)
        return;
    const int count = object->GetColumnCount();
    for (int index = 0; index < count; ++index)
        if (Story::CColumn* column = object->GetColumn(index)) {
            if (!column->IsComposed())
                column->Compose();
            VisitColumn(*column);
        }
}

void StoryAttsVisitor::VisitRun(const Story::CLinePart& line, int first, int last)
{
    const Story::CParagraph* paragraph = line.GetParagraph();
    if (!paragraph || first >= last || first >= paragraph->size())
        return;
    if (const Story::CGlyphAtts* atts = (*paragraph)[first].GetAtts())
        OnGlyphAtts(*atts);
}

void StoryAttsVisitor::OnGlyphAtts(const Story::CGlyphAtts& atts)
{
    VisitGlyphAtts(atts);
    m_current = Kernel::CPtr<const Story::CGlyphAtts>(&atts);
}
