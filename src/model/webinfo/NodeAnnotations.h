#pragma once

#include <functional>

#include "model/webinfo/HTMLAnnotationListOwner.h"

class CObject;

// The HTML code-item part a text column or a table cell holds, so that
// their headers need not carry the code items. The description in default
// code texts is the holder's, asked through the function it gives.
class NodeAnnotations : public HTMLAnnotationListOwner
{
public:
    using Describe = std::function<void(CString& text)>;

    // node is the holder when it is a node of the document's tree (a
    // column), else null (a table cell).
    NodeAnnotations(Describe describe, CObject* node) : m_Describe(std::move(describe)), m_pNode(node) {}
    // A copy of the other's items for a new holder.
    NodeAnnotations(const NodeAnnotations& other, Describe describe, CObject* node)
        : HTMLAnnotationListOwner(other), m_Describe(std::move(describe)), m_pNode(node)
    {
    }
    NodeAnnotations(const NodeAnnotations&) = delete;
    NodeAnnotations& operator=(const NodeAnnotations&) = delete;

    // Holders offer their placements when they are made.
    using HTMLAnnotationListOwner::SetDefaultAnnotations;

    CObject* GetNode() const { return m_pNode; }

    void GetAnnotationOwnerDescription(CString& text) const override;

private:
    Describe m_Describe;
    CObject* m_pNode;
};
