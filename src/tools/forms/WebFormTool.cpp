#include "tools/forms/WebFormTool.h"

#include <QTimer>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormRadioVisitor.h"

IMPLEMENT_DYNCREATE(WebFormTool, PlacementTool)

namespace {

constexpr LONG kHintObjectChanged = 8;

} // namespace

void WebFormTool::SetNewObject(DrawObject* object, bool newControl, bool prepared)
{
    SetPlacementObject(object);
    m_bNewControl = newControl;
    m_bPrepared = prepared;
}

void WebFormTool::GetDefaultSize(CSize& size)
{
    PlacementTool::GetDefaultSize(size);
    DrawObject* object = GetPlacementObject();
    if (!m_bPrepared || !object)
        return;
    const CRect box = object->GetBBox(true);
    if (!box.IsRectEmpty())
        size = CSize(box.Width(), box.Height());
}

bool WebFormTool::PlacesAtOnce()
{
    if (m_bPrepared)
        return true;
    DrawObject* object = GetPlacementObject();
    return dynamic_cast<WebFormButtonObject*>(object) || dynamic_cast<WebFormRadioObject*>(object) ||
           dynamic_cast<WebFormComboboxObject*>(object) || dynamic_cast<WebFormCheckboxObject*>(object);
}

void WebFormTool::BeforeInsert(DrawObject& object, const CRect& placed)
{
    if (m_bPrepared) {
        // A prepared group cannot be fitted to a rectangle: it is moved, as
        // built, so that its corner lands where the placement puts it.
        CRect box(object.GetBBox(true));
        object.GetLocalTransform().ApplyTo(static_cast<RECT&>(box));
        box.NormalizeRect();
        if (!box.IsRectEmpty() && box.TopLeft() != placed.TopLeft())
            object.ApplyTransform(
                V2DLtGeneral(V2DLtTranslate(placed.left - box.left, placed.top - box.top)), 0);
        return;
    }
    if (!m_bNewControl || !dynamic_cast<WebFormObject*>(&object))
        return;
    // A blank form is as large as its rectangle, never a scaled copy of its
    // natural size (a solid drag stretches what it draws): the stretched
    // picture goes from the screen first.
    if (DornelView* view = GetDornelView(); view && view->GetDornelDoc())
        view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectChanged, &object);
    object.FitToRect(placed, true);
    AddSubmitButton(object);
}

void WebFormTool::AddSubmitButton(DrawObject& form)
{
    auto* spread = dynamic_cast<Spread*>(&form);
    Layer* layer = spread ? spread->GetLastLayer() : nullptr;
    if (!layer)
        return;
    auto button = std::make_unique<WebFormButtonObject>();
    button->SetButtonType(WebFormButtonType::Submit);
    button->SetButtonLabel(LoadResString(IDS_SUBMIT_BUTTON));
    button->FitToNaturalSize();
    const CRect buttonBox = button->GetBBox(true);
    const CSize size(buttonBox.Width(), buttonBox.Height());
    const CRect formBox = form.GetBBox(true);
    // A form too small for it gets none.
    if (size.cx >= formBox.Width() || size.cy >= formBox.Height())
        return;
    const LONG x = std::max<LONG>(0, formBox.Width() - size.cx - kButtonMargin);
    const LONG y = std::max<LONG>(0, formBox.Height() - size.cy - kButtonMargin);
    button->ApplyTransform(V2DLtGeneral(V2DLtTranslate(x, y)), 0);
    layer->AddObject(button.release(), false);
}

void WebFormTool::AfterInsert(DrawObject& placed)
{
    if (m_bNewControl) {
        if (auto* radio = dynamic_cast<WebFormRadioObject*>(&placed)) {
            DrawObject* root = radio->GetWebFormObject();
            if (!root)
                root = radio->GetSpread();
            // The new button itself has no group yet.
            const CString found = WebFormRadioVisitor::FirstGroupOtherThan(root, radio->GetName());
            radio->SetName(found.IsEmpty() ? LoadResString(IDS_FIRST_RADIO_GROUP) : found);
        } else if (auto* control = dynamic_cast<WebFormBaseObject*>(&placed)) {
            // Named after its id, which its placing made final.
            if (!placed.GetObjectID().IsEmpty())
                control->SetName(placed.GetObjectID());
        }
        if (dynamic_cast<WebFormComboboxObject*>(&placed))
            if (CMainFrame* frame = GetMainFrame())
                QTimer::singleShot(0, frame->GetWidget(),
                                   [frame] { frame->OnCmdMsg(ID_EDIT_COMBO_BOX, CN_COMMAND); });
    }
    // A prepared object may bring text of its own (labels) not yet laid out.
    if (m_bPrepared)
        if (DornelView* view = GetDornelView(); view && view->GetDornelDoc())
            if (StoryLayoutList* layouts = StoryLayoutList::Of(view->GetDornelDoc()->GetStoryRoot()))
                for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
                    layout->FullUpdate();
    m_bNewControl = false;
    m_bPrepared = false;
}
