/*
 * Gathers radio group names by a tree walk in one of two modes, chosen by whether a stop name is
 * set. Without one, distinct names are listed; with one, the walk ends at the first non-empty name
 * that differs. Run empties the earlier results, so a visitor can run again.
 */
#include "web/forms/WebFormRadioVisitor.h"

#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"

void WebFormRadioVisitor::Run()
{
    m_Names.clear();
    m_Seen.clear();
    if (m_pRoot)
        Walk(m_pRoot);
}

CString WebFormRadioVisitor::FirstGroupOtherThan(DrawObject* root, const CString& own)
{
    WebFormRadioVisitor visitor(root);
    // Borrows the caller's string, which outlives this local visitor.
    visitor.m_pStopAtOtherThan = &own;
    visitor.Run();
    return visitor.m_Names.empty() ? CString() : visitor.m_Names.front();
}

int WebFormRadioVisitor::VisitWebFormObject(WebFormObject* form)
{
    return static_cast<DrawObject*>(form) == m_pRoot ? Visitor::Continue : Visitor::SkipChildren;
}

int WebFormRadioVisitor::VisitWebFormRadioObject(WebFormRadioObject* radio)
{
    const CString& name = radio->GetName();
    if (m_pStopAtOtherThan) {
        if (name.IsEmpty() || name == *m_pStopAtOtherThan)
            return Visitor::Continue;
        m_Names.push_back(name);
        return Visitor::Stop;
    }
    // The second member tells whether the name was new: buttons named A, B, A list A and B.
    if (!name.IsEmpty() && m_Seen.insert(name).second)
        m_Names.push_back(name);
    return Visitor::Continue;
}
