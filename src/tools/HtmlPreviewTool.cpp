/*
 * Serves the preview's size list from one table of sizes. The update handler refills the combo box
 * from the active preview frame's width and height, and the commit handler turns the chosen row
 * back into that entry's packed size for the frame. Both rely on GetSizeEntries giving the same
 * order each time, since a row is known only by its index. The custom entry must stay last,
 * because FindSizeEntry falls back on the last row.
 */
#include "tools/HtmlPreviewTool.h"

#include <QApplication>
#include <QComboBox>

#include "app/CMainFrame.h"
#include "document/web/IHtmlPreviewHost.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"

IMPLEMENT_DYNCREATE(HtmlPreviewTool, Tool)

namespace
{
// Width goes in the low 16 bits and height above it: 640 by 480 gives 640 + 480 * 65536 =
// 31457920. Both must be below 65536, or the width would run into the height.
constexpr unsigned Packed(unsigned width, unsigned height)
{
    return width + height * 65536;
}

CXTPControl* ControlOf(CCmdUI* ui)
{
    return CXTPControlCmdUI::ControlOf(ui);
}
}  // namespace

HtmlPreviewTool::HtmlPreviewTool()
{
    CMessageMap& map = GetMessageMap();
    map.OnUpdate(ID_SIZE_LIST, [](CCmdUI* ui) {
        ui->Enable(TRUE);
        IHtmlPreviewFrame* frame = GetActivePreviewFrame();
        if (auto* box = dynamic_cast<CXTPControlComboBox*>(ControlOf(ui)); box && frame)
            FillSizeList(*box, frame->GetPreviewWidth(), frame->GetPreviewHeight());
    });
    map.OnNotify(ID_SIZE_LIST, CXTPControlEdit::kNotifyCommitted, [](CmdNotifyInfo& info) {
        const auto* box = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
        const std::vector<SizeEntry> entries = GetSizeEntries();
        IHtmlPreviewFrame* frame = GetActivePreviewFrame();
        // The row is checked at both ends, so with nothing chosen the frame is told nothing.
        if (box && frame && box->GetCurSel() >= 0 && box->GetCurSel() < int(entries.size()))
            frame->OnSizeListSelected(entries[std::size_t(box->GetCurSel())].itemData);
        info.m_lResult = 1;
    });
}

void HtmlPreviewTool::BuildContextToolbar()
{
    static constexpr UINT kControls[] = {ID_BACK, ID_FORWARD, ID_REFRESH, ID_CLOSE_PREVIEW, 0, ID_SIZE_LIST};
    for (const UINT id : kControls)
        AddContextControl(id);
}

std::vector<HtmlPreviewTool::SizeEntry> HtmlPreviewTool::GetSizeEntries()
{
    return {
        {CString(u"640x480"), Packed(640, 480)},
        {CString(u"800x600"), Packed(800, 600)},
        {CString(u"1024x768"), Packed(1024, 768)},
        {CString(u"1280x1024"), Packed(1280, 1024)},
        {CString(u"1600x1200"), Packed(1600, 1200)},
        {LoadResString(IDS_WIDE_16_9), Packed(1280, 720)},
        {LoadResString(IDS_WIDE_5_3), Packed(1280, 768)},
        {LoadResString(IDS_WIDE_8_5), Packed(1280, 800)},
        {LoadResString(IDS_CUSTOM), 0},
    };
}

int HtmlPreviewTool::FindSizeEntry(int width, int height)
{
    // By the size each entry carries: the widescreen entries say more than
    // their size, and are found too.
    const std::vector<SizeEntry> entries = GetSizeEntries();
    // Larger sizes skip the search, since 66176 by 479 would pack to the same number as 640 by
    // 480. 1280 by 720 is found at index 5; an unlisted size gets index 8.
    if (width > 0 && height > 0 && width < 65536 && height < 65536)
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].itemData == Packed(unsigned(width), unsigned(height)))
                return int(i);
    return int(entries.size()) - 1;
}

void HtmlPreviewTool::FillSizeList(CXTPControlComboBox& combo, int width, int height)
{
    // Emptied first, as this runs on each update of the control and the rows would pile up.
    combo.ResetContent();
    if (QComboBox* box = combo.GetComboBox())
        box->setFixedWidth(kSizeListWidth);
    for (const SizeEntry& entry : GetSizeEntries())
        combo.AddString(entry.text.ToQString());
    combo.SetCurSel(FindSizeEntry(width, height));
}

IHtmlPreviewFrame* HtmlPreviewTool::GetActivePreviewFrame()
{
    // An active child that is not a preview, or no child at all, casts to null, and the search
    // goes on to the next window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = dynamic_cast<CMainFrame*>(window))
            if (auto* frame = dynamic_cast<IHtmlPreviewFrame*>(main->MDIGetActive()))
                return frame;
    return nullptr;
}
