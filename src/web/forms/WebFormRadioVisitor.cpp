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

int WebFormRadioVisitor::VisitWebFormObject(WebFormObject* form)
{
    return static_cast<DrawObject*>(form) == m_pRoot ? Visitor::Continue : Visitor::SkipChildren;
}

int WebFormRadioVisitor::VisitWebFormRadioObject(WebFormRadioObject* radio)
{
    const CString& name = radio->GetName();
    if (!name.IsEmpty() && m_Seen.insert(name).second)
        m_Names.push_back(name);
    return Visitor::Continue;
}
