#pragma once

#include <memory>

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/kernel/CPtr.h"

class DocumentCmd;
class DornelDoc;
class DornelView;
class DrawObject;
class ECommFormObject;
class QWidget;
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

    // The control's own dialog (a text field's is its sheet, not here):
    // on OK the changed copy, the form's command that goes with it when
    // there is one, and the step's description. False when cancelled or
    // for a control no dialog here edits.
    static bool RunControlEditDialog(WebFormBaseObject& control, QWidget* parent, std::unique_ptr<DrawObject>& copy,
                                     Kernel::CPtr<DocumentCmd>& formCommand, UINT& description);

private:
    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
    // The form tool made current; null when the view has none.
    IWebFormTool* TakeFormTool() const;
    // The form tool while it is current, else null.
    IWebFormTool* CurrentFormTool() const;

    void OnNewBlankForm();
    // The form wizard for a new form, or on the selected form.
    void OnFormWizard();
    void OnFormWizardOnSelection();
    void OnInsertControl(const CRuntimeClass* controlClass);
    // With the caret in an HTML text frame, objects go into its text.
    bool CanInsertIntoText() const;
    bool InsertIntoText(DrawObject* control);
    void OnStandardFormObject();
    bool IsHoldingNewControl(const CRuntimeClass* objectClass) const;
    void OnEditForm();
    void OnEditTextField();
    void OnEditFormObject();
    bool CanEditFormObject() const;
    // The command that edits the object, 0 for none.
    static UINT EditFormObjectCommand(const DrawObject* object);
    template <class Control>
    void OnEditControl()
    {
        if (auto* control = dynamic_cast<Control*>(GetSingleSelectedObject()))
            EditControl(*control);
    }
    // The control's dialog, then one undoable step; false when cancelled.
    bool EditControl(WebFormBaseObject& control);
    void OnImageButton();
    bool CanToggleFormLabel() const;
    void OnToggleFormLabel();
    void OnTabOrder();
    void UpdateTabOrder(CCmdUI* ui);
    bool IsTabOrderCurrent() const;
    // The single selected e-commerce form that is not yet a plain form.
    ECommFormObject* SelectedECommForm() const;
    void OnConvertECommToForm();
    // The single selected stand-alone e-commerce button, or null.
    DrawObject* SelectedECommButton() const;
    // The site's provider's wizard (after the configuration when there is
    // none yet); what it builds goes to the form tool for placing.
    void OnInsertECommObject();
};
