#pragma once

#include <vector>

#include "app/cmdtargets/BaseCmdTarget.h"

class CFormAction;
class DornelDoc;
class DornelView;
class FormObject;
struct CRuntimeClass;

// The PDF form commands of the page view: new fields and ready-made
// buttons handed to the placing tool, the tab order tool, and the font and
// point size of the selected fields from the context toolbar. None works
// in a web-site document.
class FormCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FormCmdTarget)

public:
    enum : UINT
    {
        ID_BUTTON = 34489,
        ID_BUTTON_FLYOUT = 34490,
        ID_PRINT_BUTTON = 34491,
        ID_RESET_BUTTON = 34492,
        ID_SUBMIT_BUTTON = 34493,
        ID_CHECK_BOX = 34494,
        ID_COMBO_BOX = 34495,
        ID_LIST_BOX = 34496,
        ID_FIELD_PROPERTIES = 34497,
        ID_RADIO_BUTTON = 34498,
        ID_SIGNATURE = 34499,
        ID_TAB_ORDER = 34500,
        ID_TEXT_FIELD = 34501,
        ID_FONT_COMBO = 35108,
        ID_SIZE_COMBO = 35111,
        IDS_BUTTON_NAME = 2620,
        IDS_PRINT_BUTTON_NAME = 2621,
        IDS_RESET_BUTTON_NAME = 2622,
        IDS_SUBMIT_BUTTON_NAME = 2623,
        IDS_UNGROUP_FIELDS = 3842,
        IDS_AUTO = 1296,
    };

    FormCmdTarget();

    // The field waiting in the placing tool; null when none waits.
    FormObject* GetFieldToPlace() const;

private:
    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
    bool IsWebDocument() const;
    // The kind's field under its default name, made unique, handed to the
    // placing tool.
    void InsertField(FormObject* field);
    // A push button of the name with the action on mouse up.
    void InsertButton(UINT nameString, CFormAction* action);
    // The submit wizard, then a button whose submit action goes where the
    // wizard said in its format; nothing when the wizard is cancelled.
    void OnSubmitButton();
    // Whether a push button waits whose name begins with the button name.
    bool IsPlacingButton(UINT nameString) const;
    bool IsPlacingPlainButton() const;

    // The options sheet of the selected fields, its changes one step.
    void OnFieldProperties();
    void OnTabOrder();
    bool CanSetTabOrder() const;
    bool IsTabOrderCurrent() const;

    // The selected form fields; empty unless every selected object is one.
    std::vector<FormObject*> SelectedFields() const;
    bool HasTextCaret() const;
    void UpdateFontCombo(CCmdUI* ui);
    void UpdateSizeCombo(CCmdUI* ui);
    void OnFontChosen();
    void OnSizeChosen();
    void FocusView();
};
