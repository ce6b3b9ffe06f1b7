/*
 * Fills Anchors during a walk and then answers questions about the list. VisitDocument empties the
 * list first; a walk started at a lower level adds to what is there.
 */
#include "model/visitors/ObjectAnchorVisitor.h"

#include "model/DrawObject.h"

int ObjectAnchorVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    const CString& name = object->GetAnchorName();
    if (name.ToQString().trimmed().isEmpty())
        return 0;
    if (WantedName.IsEmpty()) {
        Anchors.push_back(object);
        return 0;
    }
    // Trimming serves only the test for blanks. Names are compared untrimmed, so "Top " does not
    // match "Top".
    if (name != WantedName)
        return 0;
    Anchors.push_back(object);
    return Stop;
}

int ObjectAnchorVisitor::VisitDocument(IDornelDoc* document)
{
    Anchors.clear();
    return Visitor::VisitDocument(document);
}

DrawObject* ObjectAnchorVisitor::GetObject(int index) const
{
    return index >= 0 && index < GetCount() ? Anchors[size_t(index)] : nullptr;
}

// Calling again with the last result as after steps through all objects sharing a name, since the
// search resumes one place behind it.
DrawObject* ObjectAnchorVisitor::FindOther(const CString& name, const DrawObject* after,
                                           const DrawObject* ignore) const
{
    size_t i = 0;
    if (after) {
        while (i < Anchors.size() && Anchors[i] != after)
            ++i;
        // Not listed: there is nothing after it.
        if (i == Anchors.size())
            return nullptr;
        ++i;
    }
    for (; i < Anchors.size(); ++i)
        if (Anchors[i] != ignore && Anchors[i]->GetAnchorName() == name)
            return Anchors[i];
    return nullptr;
}
