/*
 * Declares a problem that needs two objects: the base class holds the control, and this class adds
 * the form in which its name is compared.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

class WebFormObject;

// A form control named like another control of its form.
class WebSiteErrorFormRepeatedName : public WebSiteDrawObjectError
{
public:
    WebSiteErrorFormRepeatedName(DornelDoc* document, bool active, Spread* spread, DrawObject* control, WebFormObject* form);

    int GetKind() const override { return 29; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
    WebFormObject* GetForm() const { return m_pForm; }
protected:
    int Retest() override;

private:
    // Stored as given and not deleted here, so it must stay valid for later fixes, edits and
    // retests.
    WebFormObject* m_pForm;
};
