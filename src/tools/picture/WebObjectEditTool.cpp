#include "tools/picture/WebObjectEditTool.h"

#include <vector>

#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(WebObjectEditTool, SelectTool)

namespace {

const SelectTool::ButtonRecord kWebButtons[] = {
    {15402, WebObjectEditTool::StateReplaceButton, WebObjectEditTool::kReplaceStatus, 5},
    {15489, SelectTool::StateAttachedButton, 0, 15489},
    {-1, 0, 0, 0},
};

// One row of the toolbar table: the class (or a kind of it), its controls
// (0 a separator). A row without controls gives the pointer tool's bar.
struct ClassControls
{
    const char* className;
    std::vector<UINT> controls;
};

bool Is(const DrawObject* object, const char* className)
{
    return object && DrawObject::IsKindOfNamed(object, className);
}

const std::vector<ClassControls>& Rows()
{
    // Tested in order; the first row of the object's class decides.
    static const std::vector<ClassControls> rows = {
        {"WebFormEditObject", {35350, 35458}},
        {"WebFormCaptchaObject", {35347, 35458}},
        {"WebFormTextAreaObject", {35354, 35458}},
        {"WebFormCheckboxObject", {35348, 35458}},
        {"WebFormRadioObject", {35353, 35458}},
        {"WebFormFileObject", {35351, 35458}},
        {"WebFormComboboxObject", {35349, 35458}},
        {"RolloverObject", {31306, 35461, 35458}},
        {"PopupRolloverObject", {31305, 35461, 35458}},
        {"YoutubeObject", {34706}},
        {"GoogleMapsObject", {34640}},
        {"GoogleAdsenseObject", {}},
        {"AnimatedGIFObject", {34616, 35461}},
        {"AnimatedMarqueeObject", {34618}},
        {"JavaAppletObject", {34656}},
        {"SoundObject", {34687}},
    };
    return rows;
}

} // namespace

WebObjectEditTool::WebObjectEditTool()
{
    SetButtonTable(kWebButtons);
}

WebObjectEditTool::~WebObjectEditTool() = default;

bool WebObjectEditTool::GetClassControls(const DrawObject* object, std::vector<UINT>& controls)
{
    controls.clear();
    if (!object)
        return false;
    // The video, form and form-button rows ask their classes about the
    // file, the shop and the button; they come with those classes.
    if (Is(object, "PhotoGalleryObject")) {
        controls = {34922};
        return true;
    }
    for (const ClassControls& row : Rows())
        if (Is(object, row.className)) {
            controls = row.controls;
            return true;
        }
    if (Is(object, "HTMLFragmentObject")) {
        controls = Is(object, "PVRolloverObject") ? std::vector<UINT>{34631, 35461} : std::vector<UINT>{35459};
        return true;
    }
    return false;
}

const CRuntimeClass* WebObjectEditTool::GetSelectionToolClass()
{
    const CRuntimeClass* answer = SelectTool::GetSelectionToolClass();
    // Staying current for another object still rebuilds the bar for it.
    DornelView* view = GetDornelView();
    if (view && view->GetCurrentTool() && view->GetCurrentTool()->GetRuntimeClass() == RUNTIME_CLASS(WebObjectEditTool))
        RefreshContextToolbar(true);
    return answer;
}

bool WebObjectEditTool::GetStatusText(CString& text)
{
    if (GetHitState() == StateReplaceButton) {
        text = LoadResString(kReplaceStatus);
        return true;
    }
    return SelectTool::GetStatusText(text);
}

void WebObjectEditTool::BuildContextToolbar()
{
    std::vector<UINT> controls;
    if (GetClassControls(GetSingleSelectedObject(), controls)) {
        ClearContextToolbar();
        for (const UINT id : controls)
            AddContextControl(id);
    } else {
        SelectTool::BuildContextToolbar();
    }
    SetButtonTable(kWebButtons);
}

void WebObjectEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetHitState() == StateReplaceButton) {
        SendFrameCommand(kReplacePicture, true);
        return;
    }
    SelectTool::OnPress(flags, client);
}

bool WebObjectEditTool::IsButtonShown(int hitState)
{
    if (hitState == StateReplaceButton)
        return Is(GetSingleSelectedObject(), "AnimatedGIFObject");
    return SelectTool::IsButtonShown(hitState);
}
