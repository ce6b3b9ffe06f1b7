#pragma once

#include "platform/mfc/CString.h"

class CView;
class DornelDoc;

// The dialogs that insert a text field: date or time ("InsertDateTimeDlg"),
// site information ("InsertDocInfoDlg"), user details
// ("InsertUserDetailsDlg") and page information ("InsertWebPageInfoDlg").
// Each offers a list of items (or formats) and the choice between a field
// that stays up to date and the plain text it shows now.
class IInsertFieldDlg
{
public:
    virtual ~IInsertFieldDlg() = default;

    virtual void SetDocument(DornelDoc* document) = 0;
    // True for OK. The parent is null for the page information.
    virtual bool Run(CView* parent) = 0;
    // The chosen list entry: the date or time format code, the site item,
    // the user detail, the page item.
    virtual int GetChoice() const = 0;
    // A field (updated automatically) rather than plain text.
    virtual bool IsField() const = 0;
    // The user details' texts put before and after the detail.
    virtual CString GetPrefix() const { return CString(); }
    virtual CString GetSuffix() const { return CString(); }
};
