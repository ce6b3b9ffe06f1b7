#pragma once

class DornelDoc;
class ECommActionInfo;
class ECommFormObject;
class ECommMergeForm;
class MergeArea;
class NameValueList;

// What the data merge runs once for every product record of a PayPal
// repeating form or repeating link: the record's values come from the
// merge provider of the repeating area, at its current record.
class PaypalRecordWriter
{
public:
    // Fills the record's form, a copy of the repeating form's template.
    static void WriteMergeRecordForm(DornelDoc* document, ECommMergeForm& mergeForm,
                                     ECommFormObject& recordForm);
    // Turns a repeating link into an ordinary one for the record; other
    // kinds are left as they are.
    static void WriteRepeatingLinkRecord(MergeArea& area, ECommActionInfo& action, NameValueList& values);
};
