#pragma once

#include "model/webinfo/HTMLAnnotationListOwner.h"

class CObject;
class DrawObject;

// The HTML code-item part a drawable holds. The owner's questions (its
// description and ids) go back to the drawable, whose kinds answer them.
class DrawObjectAnnotations : public HTMLAnnotationListOwner
{
public:
    explicit DrawObjectAnnotations(DrawObject& object) : m_Object(object) {}
    DrawObjectAnnotations(const DrawObjectAnnotations&) = delete;
    DrawObjectAnnotations& operator=(const DrawObjectAnnotations&) = delete;

    // Kinds offer their own placements when they are made.
    using HTMLAnnotationListOwner::SetDefaultAnnotations;

    DrawObject& GetDrawObject() { return m_Object; }
    const DrawObject& GetDrawObject() const { return m_Object; }

    void GetAnnotationOwnerDescription(CString& text) const override;
    bool GetAnnotationOwnerId(CString& id) const override;
    bool GetAnnotationParentId(CString& id) const override;

    // The drawable's part; null for null.
    static DrawObjectAnnotations* Of(DrawObject* object);
    static const DrawObjectAnnotations* Of(const DrawObject* object);
    // The code-item owner of a node: a drawable's or a column's part, else
    // the node itself when it is an owner (site pages); null otherwise.
    static HTMLAnnotationListOwner* OwnerOf(CObject* node);
    static const HTMLAnnotationListOwner* OwnerOf(const CObject* node);
    // The node an owner stands for: the drawable or column for its part,
    // else the owner itself when it is a node; null otherwise (a table
    // cell's part).
    static CObject* NodeOf(HTMLAnnotationListOwner* owner);
    static const CObject* NodeOf(const HTMLAnnotationListOwner* owner);

private:
    DrawObject& m_Object;
};
