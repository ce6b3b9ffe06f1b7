/*
 * Adapts the pointer tool to a single selected web object by choosing toolbar controls, context
 * menu items and an extra on-object button from the object's class. Classes are matched by name
 * through Is, mostly against two tables that are searched from the top, so the order of the rows
 * matters. GetClassControls feeds BuildContextToolbar, while GetContextMenu works from the
 * placeholder table. Whatever has no special case here falls through to SelectTool.
 */
#include "tools/picture/WebObjectEditTool.h"

#include <vector>

#include <QAction>
#include <QMenu>

#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "tools/ContextMenuItems.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNCREATE(WebObjectEditTool, SelectTool)

namespace {

// The table is handed over without a count, so the row starting with -1 has to stay last.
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
    // A null object is of no class, which lets callers pass GetSingleSelectedObject() straight in.
    return object && DrawObject::IsKindOfNamed(object, className);
}

const std::vector<ClassControls>& Rows()
{
    // Tested in order; the first row of the object's class decides.
    static const std::vector<ClassControls> rows = {
        {"WebFormEditObject", {35350, 35458}},
        {"WebFormCaptchaObject", {35347, 35458}},
        {"WebFormButtonObject", {35346, 35458}},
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
    // The rows are built once, on the first call, and callers get a reference to that one table.
    return rows;
}

// The menu's placeholder item by class: rewritten to the command with the
// string's text, or (command 0) taken out. Tested in order.
struct PlaceholderRow
{
    const char* className;
    UINT command;
    UINT text;
};
constexpr UINT kPlaceholder = 34687;
constexpr UINT kObjectId = 34266;
constexpr UINT kAttachHtml = 34251;
constexpr UINT kHyperlink = 34646;
constexpr UINT kRemoveHyperlink = 34966;
constexpr UINT kAnchor = 34703;
constexpr UINT kEditFlashText = 5572;
// A class must stand above any class it is a kind of. PVRolloverObject comes before
// HTMLFragmentObject for this reason: the fragment row has command 0 and would take the item out
// instead of giving it 34631.
constexpr PlaceholderRow kPlaceholders[] = {
    {"PVRolloverObject", 34631, 2094},
    {"HTMLFragmentObject", 0, 0},
    {"SoundObject", 34687, 5500},
    {"FlashSlideGalleryObject", 0, 0},
    {"FlashPhotoGalleryObject", 34276, 2250},
    {"VideoObject", 31307, 5972},
    {"PhotoGalleryObject", 34276, 2250},
    {"YoutubeObject", 34706, 6893},
    {"GoogleMapsObject", 34640, 2844},
    {"GoogleAdsenseObject", 0, 0},
    {"AnimatedGIFObject", 34616, 1144},
    {"AnimatedMarqueeObject", 34618, 1145},
    {"JavaAppletObject", 34656, 3530},
    {"RolloverObject", 31306, 5114},
    {"PopupRolloverObject", 31305, 4633},
    {"WebFormObject", 35352, 6786},
    {"WebFormEditObject", 35350, 6811},
    {"WebFormCaptchaObject", 35347, 6808},
    // No shop objects here: every button is a form button.
    {"WebFormButtonObject", 35346, 6807},
    {"WebFormTextAreaObject", 35354, 6817},
    {"WebFormCheckboxObject", 35348, 6809},
    {"WebFormRadioObject", 35353, 6815},
    {"WebFormFileObject", 35351, 6812},
    {"WebFormComboboxObject", 35349, 6810},
};

} // namespace

WebObjectEditTool::WebObjectEditTool()
{
    SetButtonTable(kWebButtons);
}

WebObjectEditTool::~WebObjectEditTool() = default;

bool WebObjectEditTool::GetClassControls(const DrawObject* object, std::vector<UINT>& controls)
{
    // Cleared first, so a false result leaves no controls from an earlier call.
    controls.clear();
    if (!object)
        return false;
    // Only a video holding a Flash file has a bar of its own; the slide
    // gallery keeps the pointer tool's.
    if (const auto* video = dynamic_cast<const VideoObject*>(object)) {
        // Returning here keeps videos away from the name tests below. A Flash photo gallery gets
        // the single control 34922, another Flash video the longer bar, and a video without a
        // Flash file the pointer tool's.
        if (!video->GetIsShockwaveFile() || Is(object, "FlashSlideGalleryObject"))
            return false;
        controls = Is(object, "FlashPhotoGalleryObject") ? std::vector<UINT>{34922}
                                                         : std::vector<UINT>{34285, 0, 34935, 35046, 34981};
        return true;
    }
    if (Is(object, "PhotoGalleryObject")) {
        controls = {34922};
        return true;
    }
    // No shop forms here: a form takes the plain form's controls.
    if (Is(object, "WebFormObject")) {
        controls = {35372, 35352, 35371};
        return true;
    }
    // Tried before the HTML fragment test below, so a class with a row of its own gets that row
    // even if it is also a kind of fragment.
    for (const ClassControls& row : Rows())
        if (Is(object, row.className)) {
            controls = row.controls;
            return true;
        }
    if (Is(object, "HTMLFragmentObject")) {
        // A PVRolloverObject is a kind of fragment too, so it is told apart inside this branch.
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
    // The runtime classes are compared for identity, so the refresh is skipped while a different
    // tool is current, even one derived from this class.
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
    // Set again after either branch, so the web buttons are in force whichever way the bar was
    // built.
    SetButtonTable(kWebButtons);
}

void WebObjectEditTool::OnPress(UINT flags, const CPoint& client)
{
    // The press ends here and doesn't reach SelectTool, so clicking the button can't also begin a
    // drag or change the selection.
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

QMenu* WebObjectEditTool::GetContextMenu(CPoint&)
{
    DrawObject* single = GetSingleSelectedObject();
    DornelView* view = GetDornelView();
    if (!single || !view)
        return NoContextMenu();
    // From here on the menu is cut down and rewritten in place to suit the object; each step is
    // independent except the placeholder's, which needs the matching row.
    QMenu* menu = view->GetDefaultContextMenu(CString(u"DornelWebObject"));
    if (!menu)
        return NoContextMenu();
    const bool fragment = Is(single, "HTMLFragmentObject");
    if (fragment && single->GetAnchorPlaceHolder())
        ContextMenuItems::Remove(*menu, kObjectId);
    const PlaceholderRow* row = nullptr;
    for (const PlaceholderRow& candidate : kPlaceholders)
        if (Is(single, candidate.className)) {
            row = &candidate;
            break;
        }
    UINT text = row ? row->text : 0;
    // A video's item is named after what it holds.
    if (const auto* video = dynamic_cast<const VideoObject*>(single); video && video->GetIsShockwaveFile())
        if (text == 5972)
            text = kEditFlashText;
    // The tests run left to right, so Replace is called just for a row with a command.
    // YoutubeObject turns item 34687 into 34706 with text 6893; GoogleAdsenseObject has command 0,
    // so the item is removed. A failed Replace also ends in removal, so no unspecific item is left
    // behind.
    if (!row || row->command == 0 || !ContextMenuItems::Replace(*menu, kPlaceholder, row->command, text))
        ContextMenuItems::Remove(*menu, kPlaceholder);
    if (!fragment)
        ContextMenuItems::Remove(*menu, kAttachHtml);
    // The two hyperlink items survive for animated GIFs and the two rollover classes; other web
    // objects lose both.
    if (!Is(single, "AnimatedGIFObject") && !Is(single, "RolloverObject") && !Is(single, "PopupRolloverObject"))
        for (const UINT id : {kHyperlink, kRemoveHyperlink})
            ContextMenuItems::Remove(*menu, id);
    // Both items go in front of the same anchor item, so 35372 ends up above 35371.
    if (Is(single, "WebFormObject")) {
        ContextMenuItems::InsertBefore(*menu, kAnchor, 35372, 6806);
        ContextMenuItems::InsertBefore(*menu, kAnchor, 35371, 6799);
    }
    if (single->GetAnchorPlaceHolder())
        ContextMenuItems::ReplaceArrangeWithAlign(*menu, *view);
    return menu;
}
