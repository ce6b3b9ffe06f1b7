// The pointer tool's context menus: one named menu by what is selected,
// with the items that do not apply to the selection taken out.
#include <QAction>
#include <QMenu>

#include <vector>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "tools/ContextMenuItems.h"
#include "tools/SelectTool.h"

namespace {

using ContextMenuItems::CommandItem;
using ContextMenuItems::Find;

enum : UINT
{
    kObjectDefault = 34533,
    kAddFill = 34503,
    kFormFieldProperties = 34497,
    kEditInPhotoEditor = 34258,
    kAnchor = 34703,
    kObjectId = 34266,
    kMakeFormLabel = 35368,
    kImageButton = 35356,
    kHyperlink = 34646,
    kEditECommerceButton = 34201,
    kApplyToFill = 34397,
    kApplyToLine = 34399,
    kApplyToBoth = 34396,
};
constexpr UINT kEditECommerceButtonText = 2215;
constexpr UINT kEditCalendar = 34225;
constexpr UINT kEditCalendarText = 2286;
constexpr int kEditCalendarPosition = 6;
constexpr int kSingleGraphic = 2;

// The menu of one selected object's class, the first row it belongs to;
// classes the program does not have yet never match.
struct ClassMenu
{
    const char* className;
    // Null means that objects of this class get no context menu at all.
    const char16_t* menu;
};
// The first matching row wins and a derived class matches its base's row, so a special class has
// to stand before the more general one, as WarpObject does before GroupObject.
constexpr ClassMenu kClassMenus[] = {
    {"RSSFeedObject", u"TessaryRSSFeedItemPopup"},
    // A picture calendar is a picture to the class tree, but it is edited
    // as a calendar: its row is asked before the pictures'.
    {"CalendarObject", u"DornelShape"},
    {"BitmapObject", u"DornelPicture"},
    {"MetaFileObject", u"DornelPicture"},
    {"PictureObject", u"DornelPicture"},
    {"LogoObject", u"DornelLogo"},
    {"WarpObject", u"DornelShape"},
    {"GroupObject", u"DornelGroup"},
    {"OleObject", u"DornelShape"},
    {"ThemeGraphicObject", u"TessaryThemeGraphic"},
    {"ThemeGraphicNavBarObject", u"TessaryThemeGraphicNavBar"},
    {"ComboboxNavBarObject", u"TessaryComboboxNavBar"},
    {"SiteMapNavBarObject", u"TessarySiteMap"},
    {"ECommMergeForm", u"TessaryECommMergeFrame"},
    {"MergeArea", u"DornelMergeFrame"},
    {"FormObject", u"DornelFormObject"},
    {"PDFAnnotation", u"DornelAnnotationObject"},
    {"IFrameObject", nullptr},
};

// Looks the class up by name at run time, so the table needs none of their headers. An unknown
// name is simply no match; the object itself must not be null.
bool IsOfClass(const DrawObject* object, const char* className)
{
    const CRuntimeClass* wanted = CRuntimeClass::FromName(className);
    return wanted && object->GetRuntimeClass()->IsDerivedFrom(wanted);
}

// Greyed in this menu alone: the shared action stays as the frame has it.
void GreyCommand(QMenu& menu, UINT id)
{
    QAction* shared = Find(menu, id);
    if (!shared)
        return;
    // The copy belongs to the menu and is freed with it. It carries the same id as its data but is
    // not connected to anything, which does no harm while it is disabled.
    auto* grey = new QAction(shared->icon(), shared->text(), &menu);
    grey->setData(id);
    grey->setEnabled(false);
    // Inserted before the shared action is taken out, because that action marks the place.
    menu.insertAction(shared, grey);
    menu.removeAction(shared);
}

} // namespace

// Chooses the menu by how much is selected: several spreads first, then several objects, then a
// single object's class. The point is both input and output: (-1, -1) asks for a place to be
// worked out.
QMenu* SelectTool::GetContextMenu(CPoint& client)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return nullptr;
    QMenu* menu = nullptr;
    // Tested before the count, so two objects on different spreads get the shape menu with two
    // commands greyed, not the group menu.
    if (selection->CountSpreads() > 1) {
        menu = view->GetDefaultContextMenu(CString(u"DornelShape"));
        if (menu)
            for (const UINT id : {kObjectDefault, kAddFill})
                GreyCommand(*menu, id);
    } else if (selection->GetCount() > 1) {
        // Only the first object is examined here; if it is not a FormObject, the form field
        // properties go.
        menu = view->GetDefaultContextMenu(CString(u"DornelGroup"));
        if (menu && !IsOfClass(selection->GetAt(0), "FormObject"))
            ContextMenuItems::RemoveWithSeparator(*menu, kFormFieldProperties);
    } else {
        DrawObject* single = selection->GetAt(0);
        // The menu for classes that have no row in the table.
        const char16_t* name = u"DornelShape";
        for (const ClassMenu& row : kClassMenus)
            if (IsOfClass(single, row.className)) {
                name = row.menu;
                break;
            }
        // A matching row with a null menu, not the lack of a row, leads here.
        if (!name)
            return nullptr;
        menu = view->GetDefaultContextMenu(CString(name));
        if (!menu)
            return nullptr;
        if (IsOfClass(single, "CalendarObject")) {
            // If the menu is shorter than the wanted position, QList's value() returns null and
            // insertAction then appends the item at the end.
            if (QAction* edit = CommandItem(kEditCalendar, kEditCalendarText))
                menu->insertAction(menu->actions().value(kEditCalendarPosition), edit);
        } else if (IsOfClass(single, "PictureObject") && !DornelApp::IsLumiraEnabled()) {
            ContextMenuItems::Remove(*menu, kEditInPhotoEditor);
        }
        if (IsOfClass(single, "GroupObject") && !IsOfClass(single, "WarpObject")) {
            const WebExportInfo* info = single->GetWebExportInfo(false);
            // A group with no export info is treated like one that is not exported as a single
            // graphic: the items that need one image or one element are removed.
            if (!info || info->GetTreeOutputType() != kSingleGraphic)
                for (const UINT id : {kAnchor, kObjectId, kMakeFormLabel, kImageButton})
                    ContextMenuItems::Remove(*menu, id);
        }
        // An object in text lines up in its text: the stacking order gives
        // way to the alignment of attached objects.
        if (single->GetAnchorPlaceHolder())
            ContextMenuItems::ReplaceArrangeWithAlign(*menu, *view);
        // These two tests apply to every class, so for a group the items may already have been
        // taken out above.
        if (!single->CanBeFormLabel())
            ContextMenuItems::Remove(*menu, kMakeFormLabel);
        if (!single->CanBeImageButton())
            ContextMenuItems::Remove(*menu, kImageButton);
        // The hyperlink item is swapped only if it is in the menu and its replacement could be
        // made; otherwise it stays.
        if (DornelApp::IsEcommEnabled() && IsOfClass(single, "ECommButton"))
            if (QAction* hyperlink = Find(*menu, kHyperlink))
                if (QAction* edit = CommandItem(kEditECommerceButton, kEditECommerceButtonText)) {
                    menu->insertAction(hyperlink, edit);
                    menu->removeAction(hyperlink);
                }
    }
    // A mouse position is left as given. With several objects selected, (-1, -1) is passed back
    // unchanged.
    if (menu && client == CPoint(-1, -1) && selection->GetCount() == 1) {
        // From the keyboard: at the object's top-left corner.
        DrawObject* single = selection->GetAt(0);
        CRect box(single->GetBBox(true));
        TileEngine* engine = GetTileEngine();
        V2DLtGeneral toPaper = engine ? engine->GetObjectTransform(single, false) : single->GetWorldTransform();
        toPaper.ApplyTo(static_cast<RECT&>(box));
        // A rotation or flip can put the mapped left edge to the right of the mapped right edge,
        // so the corners are sorted before the top-left one is read.
        box.NormalizeRect();
        client = view->PaperToClient(CPoint(box.left, box.top));
    }
    return menu;
}

// Puts the "apply to" commands above the items already in the menu.
void SelectTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    Selection* selection = GetSelection();
    if (!menu || !fill || !selection || selection->IsEmpty())
        return;
    const QList<QAction*> before = menu->actions();
    // The separator goes in first and serves as the marker: each command is inserted just before
    // it, so they appear in list order with the old items below. An empty menu gives a null
    // position, which appends.
    QAction* first = menu->insertSeparator(before.isEmpty() ? nullptr : before.first());
    std::vector<UINT> items{kApplyToFill};
    // Only an opaque solid fill is also offered for the line and for both; any other kind applies
    // to the fill alone.
    if (fill->GetKind() == VorelGDI::CFill::Kind::Solid && !fill->IsTransparency())
        items = {kApplyToFill, kApplyToLine, kApplyToBoth};
    for (const UINT id : items)
        if (QAction* action = CommandItem(id, id))
            menu->insertAction(first, action);
}
