/*
 * Sets the used flag on the style of each object visited. The constructor clears the sheet's
 * flags, so it must run before the walk whose marks are wanted.
 */
#include "model/visitors/ObjectStyleArchiveVisitor.h"

#include "model/DrawObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleSheet.h"

ObjectStyleArchiveVisitor::ObjectStyleArchiveVisitor(ObStyleSheet* sheet) : m_pSheet(sheet)
{
    if (m_pSheet)
        m_pSheet->ClearUsedFlags();
}

ObjectStyleArchiveVisitor::~ObjectStyleArchiveVisitor() = default;

int ObjectStyleArchiveVisitor::VisitDrawObject(DrawObject* object)
{
    if (ObStyle* style = object ? object->GetObjectStyle() : nullptr)
        style->SetUsed(true);
    return 0;
}
