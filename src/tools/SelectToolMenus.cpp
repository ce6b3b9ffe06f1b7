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
#include "platform/gdi/CFill.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/VUICommandBars.h"
#include "tools/SelectTool.h"

namespace {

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
    kSendToBack = 34063,
    kApplyToFill = 34397,
    kApplyToLine = 34399,
    kApplyToBoth = 34396,
};
constexpr UINT kAlignTitle = 7135;
constexpr UINT kEditECommerceButtonText = 2215;
constexpr int kSingleGraphic = 2;

// The menu of one selected object's class, the first row it belongs to;
// classes the program does not have yet never match.
struct ClassMenu
{
    const char* className;
    const char16_t* menu;
};
constexpr ClassMenu kClassMenus[] = {
    {"RSSFeedObject", u"TessaryRSSFeedItemPopup"},
    {"BitmapObject", u"DornelPicture"},
    {"MetaFileObject", u"DornelPicture"},
    {"PictureObject", u"DornelPicture"},
    {"LogoObject", u"DornelLogo"},
    {"WarpObject", u"DornelShape"},
    {"GroupObject", u"DornelGroup"},
    {"OleObject", u"DornelShape"},
    {"CalendarObject", u"DornelShape"},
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

bool IsOfClass(const DrawObject* object, const char* className)
{
    const CRuntimeClass* wanted = CRuntimeClass::FromName(className);
    return wanted && object->GetRuntimeClass()->IsDerivedFrom(wanted);
}

QAction* FindCommand(QMenu& menu, UINT id)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->menu() && action->data().toUInt() == id)
            return action;
    return nullptr;
}

void RemoveCommand(QMenu& menu, UINT id)
{
    if (QAction* action = FindCommand(menu, id))
        menu.removeAction(action);
}

// Taken out with the separator before it when separators stand on both
// sides, so that no two meet.
void RemoveCommandAndSeparator(QMenu& menu, UINT id)
{
    QAction* action = FindCommand(menu, id);
    if (!action)
        return;
    const QList<QAction*> actions = menu.actions();
    const qsizetype at = actions.indexOf(action);
    if (at > 0 && at + 1 < actions.size() && actions[at - 1]->isSeparator() && actions[at + 1]->isSeparator())
        menu.removeAction(actions[at - 1]);
    menu.removeAction(action);
}

// The frame's action of the command, under the text of the string.
QAction* CommandItem(UINT id, UINT textId)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    if (!bars)
        return nullptr;
    QAction* action = bars->GetAction(id);
    const QStringList parts = LoadResString(textId).ToQString().split(QLatin1Char('\n'));
    if (!parts.constLast().isEmpty())
        action->setText(parts.constLast());
    return action;
}

// Greyed in this menu alone: the shared action stays as the frame has it.
void GreyCommand(QMenu& menu, UINT id)
{
    QAction* shared = FindCommand(menu, id);
    if (!shared)
        return;
    auto* grey = new QAction(shared->icon(), shared->text(), &menu);
    grey->setData(id);
    grey->setEnabled(false);
    menu.insertAction(shared, grey);
    menu.removeAction(shared);
}

} // namespace

QMenu* SelectTool::GetContextMenu(CPoint& client)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return nullptr;
    QMenu* menu = nullptr;
    if (selection->CountSpreads() > 1) {
        menu = view->GetDefaultContextMenu(CString(u"DornelShape"));
        if (menu)
            for (const UINT id : {kObjectDefault, kAddFill})
                GreyCommand(*menu, id);
    } else if (selection->GetCount() > 1) {
        menu = view->GetDefaultContextMenu(CString(u"DornelGroup"));
        if (menu && !IsOfClass(selection->GetAt(0), "FormObject"))
            RemoveCommandAndSeparator(*menu, kFormFieldProperties);
    } else {
        DrawObject* single = selection->GetAt(0);
        const char16_t* name = u"DornelShape";
        for (const ClassMenu& row : kClassMenus)
            if (IsOfClass(single, row.className)) {
                name = row.menu;
                break;
            }
        if (!name)
            return nullptr;
        menu = view->GetDefaultContextMenu(CString(name));
        if (!menu)
            return nullptr;
        if (IsOfClass(single, "PictureObject") && !DornelApp::IsLumiraEnabled())
            RemoveCommand(*menu, kEditInPhotoEditor);
        if (IsOfClass(single, "GroupObject") && !IsOfClass(single, "WarpObject")) {
            const WebExportInfo* info = single->GetWebExportInfo(false);
            if (!info || info->GetTreeOutputType() != kSingleGraphic)
                for (const UINT id : {kAnchor, kObjectId, kMakeFormLabel, kImageButton})
                    RemoveCommand(*menu, id);
        }
        // An object in text lines up in its text: the stacking order gives
        // way to the alignment of attached objects.
        if (single->GetAnchorPlaceHolder())
            for (QAction* action : menu->actions())
                if (QMenu* sub = action->menu(); sub && !sub->actions().isEmpty() &&
                                                 sub->actions().first()->data().toUInt() == kSendToBack) {
                    QMenu* align = view->GetDefaultContextMenu(CString(u"GlyphObject"));
                    if (!align)
                        break;
                    align->setTitle(LoadResString(kAlignTitle).ToQString());
                    align->setParent(menu, align->windowFlags());
                    align->setAttribute(Qt::WA_DeleteOnClose, false);
                    menu->insertMenu(action, align);
                    menu->removeAction(action);
                    break;
                }
        if (!single->CanBeFormLabel())
            RemoveCommand(*menu, kMakeFormLabel);
        if (!single->CanBeImageButton())
            RemoveCommand(*menu, kImageButton);
        if (DornelApp::IsEcommEnabled() && IsOfClass(single, "ECommButton"))
            if (QAction* hyperlink = FindCommand(*menu, kHyperlink))
                if (QAction* edit = CommandItem(kEditECommerceButton, kEditECommerceButtonText)) {
                    menu->insertAction(hyperlink, edit);
                    menu->removeAction(hyperlink);
                }
    }
    if (menu && client == CPoint(-1, -1) && selection->GetCount() == 1) {
        // From the keyboard: at the object's top-left corner.
        DrawObject* single = selection->GetAt(0);
        CRect box(single->GetBBox(true));
        TileEngine* engine = GetTileEngine();
        V2DLtGeneral toPaper = engine ? engine->GetObjectTransform(single, false) : single->GetWorldTransform();
        toPaper.ApplyTo(static_cast<RECT&>(box));
        box.NormalizeRect();
        client = view->PaperToClient(CPoint(box.left, box.top));
    }
    return menu;
}

void SelectTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    Selection* selection = GetSelection();
    if (!menu || !fill || !selection || selection->IsEmpty())
        return;
    const QList<QAction*> before = menu->actions();
    QAction* first = menu->insertSeparator(before.isEmpty() ? nullptr : before.first());
    std::vector<UINT> items{kApplyToFill};
    if (fill->GetKind() == VorelGDI::CFill::Kind::Solid && !fill->IsTransparency())
        items = {kApplyToFill, kApplyToLine, kApplyToBoth};
    for (const UINT id : items)
        if (QAction* action = CommandItem(id, id))
            menu->insertAction(first, action);
}
