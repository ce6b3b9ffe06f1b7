/*
 * Lists the objects directly below a root in tree order: the root is passed through, and other
 * objects are recorded with their children skipped.
 */
#include "web/forms/WebTabOrderVisitor.h"

#include "model/Layer.h"

void WebTabOrderVisitor::Run()
{
    m_Objects.clear();
    if (m_pRoot)
        Walk(m_pRoot);
}

int WebTabOrderVisitor::VisitLayer(Layer* layer)
{
    if (static_cast<DrawObject*>(layer) == m_pRoot)
        return Visitor::Continue;
    return VisitDrawObject(layer);
}

int WebTabOrderVisitor::VisitDrawObject(DrawObject* object)
{
    if (object == m_pRoot)
        return Visitor::Continue;
    m_Objects.push_back(object);
    return Visitor::SkipChildren;
}
