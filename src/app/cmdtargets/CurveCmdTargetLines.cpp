// The line controls of the context toolbar (a part of CurveCmdTarget).
#include "app/cmdtargets/CurveCmdTarget.h"

#include <memory>

#include "app/DNXTPLineWidthComboBox.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/commandbars/CXTPLineStylesComboBox.h"
#include "platform/ui/commandbars/CXTPUnitComboBox.h"
#include "ui/panels/CStrokePropertiesDlg.h"

namespace {

// The control numbers repeat those in CurveCmdTarget.cpp, whose enum is private to that file. Both
// lists must stay equal, or a control's handlers are mapped under an id it does not use.
enum : UINT
{
    ID_LINE_END = 34793,
    ID_LINE_START = 34794,
    ID_LINE_STYLE = 34795,
    ID_LINE_WIDTH = 34797,
    ID_LINE_END_SCALE = 34798,
    // The main window's line handlers, one for each aspect of the line.
    ID_MAIN_LINE_FINISH = 31026,
    ID_MAIN_LINE_START = 31027,
    ID_MAIN_LINE_TEMPLATE = 31028,
    ID_MAIN_LINE_WIDTH = 31029,
};
// The notification code ChangeLine sends to the main window; the data with it is a pointer to a
// line style.
constexpr int kLineStyleCode = 1;
// A list's or a box's choice (the bar's own code 101 is every control's).
constexpr int kComboChosen = 100;
constexpr const char16_t* kDefaultLineStyle = u"DefaultLineStyle";

// Clone hands over a new object, which the returned pointer owns. Cloning keeps the run-time type
// of the style, which a plain copy through the base class would lose.
std::unique_ptr<VorelGDI::CLineStyle> Copy(const VorelGDI::CLineStyle& style)
{
    return std::unique_ptr<VorelGDI::CLineStyle>(style.Clone());
}

// The default's stroke settings taken over by a style chosen from the list.
void TakeStrokeSettings(VorelGDI::CLineStyle& chosen, const VorelGDI::CLineStyle& current)
{
    // Whatever is not set here stays as the chosen style has it. A new stroke setting has to be
    // added to this list, or choosing a style from the list would reset it in the default line.
    chosen.SetWidth(current.GetWidth());
    chosen.SetStartLineEnd(current.GetStartLineEnd());
    chosen.SetFinishLineEnd(current.GetFinishLineEnd());
    chosen.SetCorner(current.GetCornerType(), current.GetCornerValue());
    chosen.SetCap(current.GetCap());
    chosen.SetScaleWithObject(current.GetScaleWithObject());
    chosen.SetIsInternalEnds(current.GetIsInternalEnds());
    chosen.SetLineEndScale(current.GetLineEndScale());
    chosen.SetBehindContents(current.GetBehindContents());
    chosen.SetInnerWidthScalar(current.GetInnerWidthScalar());
    chosen.SetOuterWidthScalar(current.GetOuterWidthScalar());
}

} // namespace

// The result is borrowed from the object or from the document's attributes, so callers copy it
// before they change anything. With several objects selected there is no single one, and the
// document's default is the answer.
const VorelGDI::CLineStyle* CurveCmdTarget::GetCurrentLineStyle() const
{
    if (const DrawObject* object = GetSingleSelectedObject())
        return &object->GetEffectiveLineStyle();
    DornelDoc* document = dynamic_cast<DornelDoc*>(GetDocument());
    // Starts as null, so that a missing document or attributes manager is reported as no line.
    const VorelGDI::CLineStyle* defaults = nullptr;
    if (document && document->GetAttributesMgr())
        document->GetAttributesMgr()->GetConst(CString(kDefaultLineStyle), defaults);
    return defaults;
}

// There are two routes, each with its own input: the selected object gets the line prepared by the
// caller, while the default is built by changeDefault from the stored default. That keeps the
// default's other settings when only one aspect is changed.
void CurveCmdTarget::ChangeLine(UINT mainWindowId, const VorelGDI::CLineStyle& changed,
                                const DefaultChange& changeDefault)
{
    if (GetSingleSelectedObject()) {
        // The cast is needed because notification data is a non-const pointer. The line has to
        // stay alive only during this call, as the routing is synchronous.
        SendNotifyToMainWindow(mainWindowId, kLineStyleCode, const_cast<VorelGDI::CLineStyle*>(&changed));
    } else if (DornelDoc* document = dynamic_cast<DornelDoc*>(GetDocument()); document && document->GetAttributesMgr()) {
        const VorelGDI::CLineStyle* defaults = nullptr;
        document->GetAttributesMgr()->GetConst(CString(kDefaultLineStyle), defaults);
        const VorelGDI::CLineStyleSolid plain;
        // Without a stored default the change starts from a plain solid line.
        const std::unique_ptr<VorelGDI::CLineStyle> line = changeDefault(defaults ? *defaults : plain);
        document->GetAttributesMgr()->Set(CString(kDefaultLineStyle), line.get());
    }
    // Focus returns to the page on both routes. The update handlers skip a control that has the
    // focus, so without this the control would not be refreshed after a choice.
    if (auto* view = dynamic_cast<DornelView*>(GetView()))
        view->setFocus();
}

void CurveCmdTarget::MapLineControls()
{
    CMessageMap& map = GetMessageMap();
    map.OnUpdate(ID_LINE_WIDTH, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        auto* combo = dynamic_cast<DNXTPLineWidthComboBox*>(CXTPControl::FromUI(ui));
        // A box with the focus is left alone, since an update in the middle of typing would
        // overwrite the entry.
        if (!combo || combo->HasFocus())
            return;
        combo->InitUnit(CStrokePropertiesDlg::GetLineUnits(dynamic_cast<DornelDoc*>(GetDocument())));
        const VorelGDI::CLineStyle* line = GetCurrentLineStyle();
        // A missing line and a line of the none kind both show as width 0.
        combo->SetSize(line && !line->IsNone() ? line->GetWidth() : 0);
    });
    map.OnNotify(ID_LINE_WIDTH, kComboChosen, [this](CmdNotifyInfo& info) {
        auto* combo = dynamic_cast<DNXTPLineWidthComboBox*>(static_cast<CXTPControl*>(info.m_pData));
        double width = 0;
        // Leaves m_lResult untouched when the box holds no readable size.
        if (!combo || !combo->GetSize(width))
            return;
        info.m_lResult = 1;
        // Rounds to the nearest whole width: 2.4 becomes 2 and 2.6 becomes 3. Adding the half is
        // needed because the conversion to int cuts the fraction off.
        const int newWidth = int(width + 0.5);
        const VorelGDI::CLineStyle* current = GetCurrentLineStyle();
        // A none line cannot simply be given a width and then show, so a new solid line takes its
        // place.
        std::unique_ptr<VorelGDI::CLineStyle> changed =
            current && !current->IsNone() ? Copy(*current) : std::make_unique<VorelGDI::CLineStyleSolid>();
        changed->SetWidth(newWidth);
        // The id picks the width handler for a selected object; the function is used only for the
        // document's default, which may differ from the line copied above.
        ChangeLine(ID_MAIN_LINE_WIDTH, *changed, [newWidth](const VorelGDI::CLineStyle& line) {
            std::unique_ptr<VorelGDI::CLineStyle> wider = Copy(line);
            wider->SetWidth(newWidth);
            return wider;
        });
    });

    // Start and end controls differ only in their ids and in the end they read and write, so one
    // loop maps both from this table.
    const struct
    {
        UINT id;
        UINT mainWindowId;
        bool start;
    } ends[] = {{ID_LINE_START, ID_MAIN_LINE_START, true}, {ID_LINE_END, ID_MAIN_LINE_FINISH, false}};
    for (const auto& end : ends) {
        // The flag is copied into the handler because the table is local and gone when the handler
        // runs.
        map.OnUpdate(end.id, [this, start = end.start](CCmdUI* ui) {
            ui->Enable(TRUE);
            auto* combo = dynamic_cast<CXTPLineStylesComboBox*>(CXTPControl::FromUI(ui));
            const VorelGDI::CLineStyle* line = GetCurrentLineStyle();
            if (!combo || combo->HasFocus() || !line)
                return;
            combo->GetLineStyles().SelectLineEnd(start ? line->GetStartLineEnd() : line->GetFinishLineEnd());
        });
        map.OnNotify(end.id, kComboChosen, [this, end](CmdNotifyInfo& info) {
            auto* combo = dynamic_cast<CXTPLineStylesComboBox*>(static_cast<CXTPControl*>(info.m_pData));
            // The entries of this list are whole line styles, of which only the one end matters
            // here.
            const VorelGDI::CLineStyle* chosen = combo ? combo->GetLineStyles().GetCurStyle() : nullptr;
            if (!chosen)
                return;
            info.m_lResult = 1;
            const int code = end.start ? chosen->GetStartLineEnd() : chosen->GetFinishLineEnd();
            const std::unique_ptr<VorelGDI::CLineStyle> copy = Copy(*chosen);
            // The main window gets the entire chosen style, and the id tells its handler which end
            // is meant. The default line takes over only the end's code and keeps its width, its
            // other end and the rest.
            ChangeLine(end.mainWindowId, *copy, [code, start = end.start](const VorelGDI::CLineStyle& line) {
                std::unique_ptr<VorelGDI::CLineStyle> ended = Copy(line);
                if (start)
                    ended->SetStartLineEnd(code);
                else
                    ended->SetFinishLineEnd(code);
                return ended;
            });
        });
    }

    // The end scale shows as a percentage; a new one goes into the default
    // line and, with objects selected, onto all of them in one step.
    map.OnUpdate(ID_LINE_END_SCALE, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        auto* combo = dynamic_cast<CXTPUnitComboBox*>(CXTPControl::FromUI(ui));
        if (!combo || combo->HasFocus())
            return;
        const VorelGDI::CLineStyle* line = GetCurrentLineStyle();
        // A scale of 1.5 shows as 150. Without a visible line the box is emptied, as 0 would look
        // like a real scale.
        if (line && !line->IsNone())
            combo->SetSize(line->GetLineEndScale() * 100.0);
        else
            combo->SetNoSize();
    });
    map.OnNotify(ID_LINE_END_SCALE, kComboChosen, [this](CmdNotifyInfo& info) {
        auto* combo = dynamic_cast<CXTPUnitComboBox*>(static_cast<CXTPControl*>(info.m_pData));
        DornelDoc* document = dynamic_cast<DornelDoc*>(GetDocument());
        double percent = 0;
        // Zero and negative percentages are refused before the notification is marked as handled.
        if (!combo || !document || !document->GetAttributesMgr() || !combo->GetSize(percent) || percent <= 0)
            return;
        info.m_lResult = 1;
        const VorelGDI::CLineStyle* defaults = nullptr;
        document->GetAttributesMgr()->GetConst(CString(kDefaultLineStyle), defaults);
        std::unique_ptr<VorelGDI::CLineStyle> scaled =
            defaults ? Copy(*defaults) : std::make_unique<VorelGDI::CLineStyleSolid>();
        // The reverse of the update's conversion: 150 is stored as 1.5.
        scaled->SetLineEndScale(percent / 100.0);
        Selection* selection = GetSelection();
        // Unlike ChangeLine, this covers a selection of several objects, so it does not go through
        // the main window. The command is told that only the end scale of the given line counts,
        // and the transaction makes it one step for all objects. This handler writes the default
        // itself only when nothing is selected.
        if (selection && !selection->IsEmpty()) {
            CmdTransaction transaction(document, CString());
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(*scaled, nullptr,
                                                                     LineStyleSelectionCmd::LineEndScale, nullptr, true)),
                selection);
        } else {
            document->GetAttributesMgr()->Set(CString(kDefaultLineStyle), scaled.get());
        }
        if (auto* view = dynamic_cast<DornelView*>(GetView()))
            view->setFocus();
    });

    map.OnUpdate(ID_LINE_STYLE, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        auto* combo = dynamic_cast<CXTPLineStylesComboBox*>(CXTPControl::FromUI(ui));
        const VorelGDI::CLineStyle* line = GetCurrentLineStyle();
        // With no line to show, the list keeps its present choice.
        if (!combo || combo->HasFocus() || !line)
            return;
        combo->GetLineStyles().SelectStyle(*line);
    });
    map.OnNotify(ID_LINE_STYLE, kComboChosen, [this](CmdNotifyInfo& info) {
        auto* combo = dynamic_cast<CXTPLineStylesComboBox*>(static_cast<CXTPControl*>(info.m_pData));
        const VorelGDI::CLineStyle* chosen = combo ? combo->GetLineStyles().GetCurStyle() : nullptr;
        if (!chosen)
            return;
        info.m_lResult = 1;
        const std::unique_ptr<VorelGDI::CLineStyle> copy = Copy(*chosen);
        // The copy is captured by reference, which holds only because ChangeLine calls the
        // function before it returns and does not store it.
        ChangeLine(ID_MAIN_LINE_TEMPLATE, *copy, [&copy](const VorelGDI::CLineStyle& line) {
            std::unique_ptr<VorelGDI::CLineStyle> replaced = Copy(*copy);
            // Choosing a style changes the pattern of the default but not its stroke settings: a
            // chosen style of width 5 over a default of width 20 gives the new pattern at width
            // 20.
            TakeStrokeSettings(*replaced, line);
            return replaced;
        });
    });
}
