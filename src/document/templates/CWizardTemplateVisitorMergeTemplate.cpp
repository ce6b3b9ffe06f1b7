/*
 * Merges two sibling lists by moving source nodes into the target's tree. The walk visits the
 * first source node, whose kind selects the template or the category rule; that visit then handles
 * all the following siblings itself and skips the children. Same-named categories recurse through
 * MergeInto, with a new visitor, and so a separate held-back list, for each level.
 */
#include "document/templates/CWizardTemplateVisitorMergeTemplate.h"

#include <algorithm>

#include "document/templates/CWizardCategory.h"
#include "document/templates/CWizardTemplate.h"
#include "document/templates/CWizardTemplateVisitorGetTemplateFromName.h"

namespace Wizard {

namespace {

bool SameName(const CWizardTemplateObject& a, const CWizardTemplateObject& b)
{
    return a.GetName().ToQString() == b.GetName().ToQString();
}

} // namespace

void MergeWizardTemplateSiblings(CWizardTemplateObject* source, CWizardTemplateObject* target)
{
    if (!source || !target)
        return;
    CWizardTemplateVisitorMergeTemplate merge(target);
    merge.Walk(*source, -1);
}

int CWizardTemplateVisitorMergeTemplate::VisitTemplate(CWizardTemplate& first)
{
    if (!m_pTarget)
        return kSkipChildren;
    for (CWizardTemplateObject* node = &first; node;) {
        CWizardTemplateObject* next = node->GetNextSibling();
        // The search covers everything below the target's parent, nested categories included, and
        // ignores case: a source "report" is left out when "Report" exists. The existing template
        // is not changed.
        if (!GetTemplateFromName(m_pTarget->GetParent(), node->GetName()))
            m_pTarget->AppendSibling(node);
        node = next;
    }
    return kSkipChildren;
}

void CWizardTemplateVisitorMergeTemplate::MergeInto(CWizardTemplateObject& target, CWizardTemplateObject& source)
{
    target.SetVisible(source.GetVisible());
    target.SetLabel(source.GetLabel());
    if (target.GetFirstChild()) {
        MergeWizardTemplateSiblings(source.GetFirstChild(), target.GetFirstChild());
        return;
    }
    // A merge needs an existing node as its target, so an empty target first takes over one child,
    // and the remaining source children merge into the list that child starts.
    if (CWizardTemplateObject* moved = source.GetFirstChild()) {
        target.AppendChild(moved);
        MergeWizardTemplateSiblings(source.GetFirstChild(), moved);
    }
}

int CWizardTemplateVisitorMergeTemplate::VisitCategory(CWizardCategory& first)
{
    if (!m_pTarget)
        return kSkipChildren;
    CWizardTemplateObject& target = *m_pTarget;
    for (CWizardTemplateObject* node = &first; node;) {
        CWizardTemplateObject* next = node->GetNextSibling();
        // Only the target node itself is compared in this pass. With source X, A, Y, Z and target
        // A, B, Y, X goes ahead of A, A merges, and Y and Z are held back.
        if (SameName(*node, target)) {
            // Those held back so far go ahead of the target's list, in order.
            for (auto held = m_heldBack.rbegin(); held != m_heldBack.rend(); ++held)
                target.InsertFirstSibling(*held);
            m_heldBack.clear();
            MergeInto(target, *node);
        } else {
            m_heldBack.push_back(node);
        }
        node = next;
    }
    // Now the held nodes meet the target and its later siblings: in the example Y merges into Y,
    // and Z is left for the append below, giving X, A, B, Y, Z.
    for (CWizardTemplateObject* node = &target; node; node = node->GetNextSibling()) {
        for (auto held = m_heldBack.begin(); held != m_heldBack.end();) {
            if (SameName(*node, **held)) {
                MergeInto(*node, **held);
                held = m_heldBack.erase(held);
            } else {
                ++held;
            }
        }
    }
    for (CWizardTemplateObject* held : m_heldBack)
        target.AppendSibling(held);
    m_heldBack.clear();
    return kSkipChildren;
}

} // namespace Wizard
