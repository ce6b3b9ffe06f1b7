#include "web/forms/WebFormRadioVisitor.h"

#include <algorithm>

#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"

void WebFormRadioVisitor::Run()
{
    m_Names.clear();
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
    if (!name.IsEmpty() && std::find(m_Names.begin(), m_Names.end(), name) == m_Names.end())
        m_Names.push_back(name);
    return Visitor::Continue;
}
