#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

// Replaces the whole text of every text object it visits and lays it out
// again.
class ChangeTextVisitor : public Visitor
{
public:
    explicit ChangeTextVisitor(const CString& text) : m_strText(text) {}

    int VisitTextObject(TextObject* object) override;

private:
    CString m_strText;
};
