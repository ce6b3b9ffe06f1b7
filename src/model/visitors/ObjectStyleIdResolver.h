#pragma once

#include "model/visitors/Visitor.h"

class ObStyleCategoryParent;

// After a read, each object that names a style by its id is attached to
// the style of that id under the root, or to none when there is none; the
// objects of non-printing layers too.
// Without keep attributes (files before the fill of closed curves was
// kept apart), a style found for a closed curve no longer defines its
// brush fill.
class ObjectStyleIdResolver : public Visitor
{
public:
    ObjectStyleIdResolver(ObStyleCategoryParent* root, bool keepAttributes);
    ~ObjectStyleIdResolver() override;

    int VisitDrawObject(DrawObject* object) override;

private:
    ObStyleCategoryParent* m_pRoot;
    bool m_bKeepAttributes;
};
