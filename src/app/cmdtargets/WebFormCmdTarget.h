#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class DornelDoc;
class DornelView;
class IWebFormTool;
class WebFormBaseObject;
struct CRuntimeClass;

// The form commands: new forms and controls handed to the form tool (or
// put into HTML text at the caret), the form and edit-field editors, the
// form-label role and the tab-order tool.
class WebFormCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WebFormCmdTarget)

public:
    WebFormCmdTarget();

private:
    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
    // The form tool made current; null when the view has none.
    IWebFormTool* TakeFormTool() const;
    // The form tool while it is current, else null.
    IWebFormTool* CurrentFormTool() const;

    void OnNewBlankForm();
    void OnInsertControl(const CRuntimeClass* controlClass);
    bool InsertIntoText(WebFormBaseObject* control);
    bool IsHoldingNewControl(const CRuntimeClass* objectClass) const;
    void OnEditForm();
    void OnEditTextField();
    void OnEditFormObject();
    bool CanEditFormObject() const;
    bool CanToggleFormLabel() const;
    void OnToggleFormLabel();
    void OnTabOrder();
    void UpdateTabOrder(CCmdUI* ui);
    bool IsTabOrderCurrent() const;
};
