#pragma once

class DornelDoc;
class DrawObject;
class ECommActionInfo;
class MergeArea;
class NameValueList;

// What the merge needs of the shopping carts, which sit above it: the form
// that stands for one record of a repeating e-commerce form, and the
// record's values in a repeating link. The carts install theirs when their
// library is registered; without one, areas merge as plain areas and
// e-commerce links are cleared.
class IMergeFormRecords
{
public:
    virtual ~IMergeFormRecords() = default;

    static IMergeFormRecords* Get();
    static void Install(IMergeFormRecords* records);

    // Whether the area is a repeating e-commerce form.
    virtual bool IsMergeForm(const MergeArea& area) const = 0;
    // A new e-commerce form of the area's size (not placed), laid out by a
    // copy of the area's manager, or by the simple layout when told to
    // fall back to it and the area has none.
    virtual DrawObject* CreateRecordForm(MergeArea& area, bool simpleWithoutManager) = 0;
    // The area's form settings on the record's form, then the cart's
    // values for the area's current record.
    virtual void CopyFormSettings(DornelDoc* document, MergeArea& area, DrawObject& recordForm) = 0;
    // The cart's values of the current record in a repeating link; false
    // for a link of no known cart.
    virtual bool UpdateAction(MergeArea& area, ECommActionInfo& action, NameValueList& values) = 0;
};
