#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class Selection;

// Adds the objects whose name equals the label to the selection, without
// descending into groups. Objects carry no name yet, so none is added.
class ObjectLabelVisitor : public Visitor
{
public:
    ObjectLabelVisitor(const CString& label, Selection* selection, int mode)
        : m_strLabel(label), m_pSelection(selection), m_nMode(mode)
    {
    }

    const CString& GetLabel() const { return m_strLabel; }

private:
    CString m_strLabel;
    Selection* m_pSelection;
    int m_nMode;
};
