/*
 * Groups the labelled pictures and texts below an object into parameters. Visit starts the walk at
 * the children, the type-specific methods filter what they meet, and Add files each object under
 * its kind and name. A visitor told to stop at the first match ends the walk without recording it.
 */
#include "model/logo/LogoVisitor.h"

#include "model/pictures/PictureObject.h"
#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/CLayout.h"

namespace {

constexpr UINT kUnnamed = 1904;

} // namespace

CString LogoVisitor::ParameterLabel(const DrawObject* object)
{
    if (!object)
        return CString();
    const CString& label = object->GetLabel();
    if (label.IsEmpty() || label == LoadResString(kUnnamed))
        return CString();
    return label;
}

void LogoVisitor::Add(DrawObject* object, const CString& name, int kind)
{
    const LogoParam wanted(name, kind);
    // A picture and a text that share a label stay two parameters, because the kind is compared
    // too.
    for (LogoParam& param : m_Params) {
        if (param.IsSame(wanted)) {
            param.GetObjects().push_back(object);
            return;
        }
    }
    m_Params.push_back(wanted);
    m_Params.back().GetObjects().push_back(object);
}

int LogoVisitor::VisitPictureObject(PictureObject* object)
{
    const CString name = ParameterLabel(object);
    if (name.IsEmpty())
        return SkipChildren;
    if (m_bStopAtFirst)
        return Stop;
    Add(object, name, LogoParam::Picture);
    return SkipChildren;
}

int LogoVisitor::VisitTextObject(TextObject* object)
{
    const CString name = ParameterLabel(object);
    if (name.IsEmpty())
        return Continue;
    if (m_bStopAtFirst)
        return Stop;
    // The layout is brought up to date before HasText decides whether the object counts.
    if (Story::CLayout* layout = object->GetLayout(0))
        layout->FullUpdate();
    if (object->HasText())
        Add(object, name, LogoParam::Text);
    return Continue;
}

int LogoVisitor::Visit(DrawObject* object)
{
    if (!object)
        return Stop;
    int result = Continue;
    for (Tree* child = object->GetFirstChild(); child && result != Stop;) {
        // The sibling is fetched before the walk, so the loop does not rely on the child's links
        // afterwards.
        Tree* next = child->GetNextSibling();
        result = WalkGroup(child);
        child = next;
    }
    return result;
}

bool HasLogoParameters(DrawObject* object)
{
    if (!object)
        return false;
    // Must be false: with true the visitor stops before Add, and the list tested below would stay
    // empty.
    LogoVisitor visitor(false);
    visitor.Visit(object);
    return !visitor.GetParams().empty();
}
