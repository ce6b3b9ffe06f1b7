#pragma once

#include "app/IWebFormTool.h"
#include "tools/PlacementTool.h"

// Places a new form or form control, or a form object built elsewhere. A
// prepared object and the controls that have no size to drag out (button,
// radio button, combo box, check box) go down at once where the drag
// begins; a new blank form gets a submit button in its corner.
class WebFormTool : public PlacementTool, public IWebFormTool
{
    DECLARE_DYNCREATE(WebFormTool)

public:
    enum : UINT
    {
        IDS_SUBMIT_BUTTON = 6744,
        IDS_FIRST_RADIO_GROUP = 6788,
        ID_EDIT_COMBO_BOX = 35349,
    };
    // Room kept between the submit button and the form's edges.
    static constexpr LONG kButtonMargin = 3750;

    void SetNewObject(DrawObject* object, bool newControl, bool prepared) override;
    DrawObject* GetPendingObject() override { return GetPlacementObject(); }
    bool IsNewControl() const override { return m_bNewControl; }
    bool IsPrepared() const override { return m_bPrepared; }

    bool PlacesAtOnce();

    // PlacementTool.
    bool PlacesAtPress() override { return PlacesAtOnce(); }
    // A prepared object keeps the size it was built with.
    void GetDefaultSize(CSize& size) override;
    void BeforeInsert(DrawObject& object, const CRect& placed) override;
    void AfterInsert(DrawObject& placed) override;
    // Shift does not square a form or a control.
    void SnapMovePoint(CPoint& paper) override { SnapPoint(paper); }

private:
    void AddSubmitButton(DrawObject& form);

    bool m_bNewControl = false;
    bool m_bPrepared = false;
};
