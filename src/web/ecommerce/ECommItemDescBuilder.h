#pragma once

class CString;
class ECommFormLayoutMgr;
class ECommItemDescInfo;
struct ECommVisitorItem;

// Puts an item's picture and its short and long descriptions into a form,
// replaces or removes them, through the form's layout manager and inside
// its operation.
class ECommItemDescBuilder
{
public:
    // The item's picture is replaced unless it is the same embedded file
    // (then only its export settings change); a description frame is made
    // when missing and keeps the text it has, or goes when turned off. A
    // picture that cannot be imported leaves the item without one and
    // names the file.
    static void ApplyToForm(ECommFormLayoutMgr& layout, ECommVisitorItem& item, int itemIndex,
                            const ECommItemDescInfo& record, CString* failedFile = nullptr);
};
