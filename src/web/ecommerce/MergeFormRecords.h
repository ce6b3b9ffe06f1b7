#pragma once

#include "merge/IMergeFormRecords.h"

// The carts' part of a merge: record forms of repeating e-commerce forms
// and the record's values in repeating links, by the cart's writer.
class MergeFormRecords : public IMergeFormRecords
{
public:
    static MergeFormRecords& Instance();

    bool IsMergeForm(const MergeArea& area) const override;
    DrawObject* CreateRecordForm(MergeArea& area, bool simpleWithoutManager) override;
    void CopyFormSettings(DornelDoc* document, MergeArea& area, DrawObject& recordForm) override;
    bool UpdateAction(MergeArea& area, ECommActionInfo& action, NameValueList& values) override;
};
