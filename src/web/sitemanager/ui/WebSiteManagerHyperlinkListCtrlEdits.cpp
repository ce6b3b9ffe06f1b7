/*
 * Turns edits from cells, the footer and the dialogs into changes of the rows' working data. The
 * callbacks find the record with GetLinkData and hand the value to a setter, which changes a
 * copied attribute for a text row and the EditLink copy for other links, and marks the row
 * modified. Cells and footer are then refreshed where the change calls for it. Operations that
 * open a link dialog or delete a link commit the open editors first, and a removed link leads to a
 * Rebuild instead of a refresh of one row.
 */
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "dialogs/WebPopupSettingsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupIFrameControls.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/visitors/links/ObjectHyperlinkVisitor.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/TypeCastCache.h"
#include "web/objects/IFrameObject.h"
#include "web/sitemanager/ui/WebHyperlinkManagerSearchReplaceDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

// Editing the rows: targets, frames, pop-ups, the footer and the link dialogs.

using HyperlinkData = WebSiteManagerHyperlinkListCtrl::HyperlinkData;

// Each call copies the row's current attribute, so earlier edits carry over, and a row without one
// starts from a default attribute. The row holds the copy; use the returned pointer before the
// next call replaces it. As modified is set here, the text branches of the callers don't set it
// again.
HyperLinkAttProxy* WebSiteManagerHyperlinkListCtrl::EditAttribute(HyperlinkData& data)
{
    // Never the attribute the story holds: an edited copy.
    auto* copy = data.textAttribute ? new HyperLinkAttProxy(*data.textAttribute) : new HyperLinkAttProxy();
    data.textAttribute = Kernel::CPtr<HyperLinkAttProxy>(copy);
    data.modified = true;
    return copy;
}

void WebSiteManagerHyperlinkListCtrl::SetTargetName(HyperlinkData& data, const CString& name)
{
    // An empty name leaves the row untouched and unmodified.
    if (name.IsEmpty())
        return;
    if (data.kind == TextLinks) {
        HyperLinkAttProxy* attribute = EditAttribute(data);
        // The target is read out, changed and written back whole, so its type and active frame
        // survive a change of name.
        HyperlinkTarget target;
        attribute->GetTarget(target);
        target.SetTargetName(name);
        attribute->SetTarget(target);
        // The attribute keeps the name in its target string as well as in the target, and both
        // must change together.
        attribute->SetTargetString(name);
    } else if (Hyperlink* link = data.EditLink()) {
        link->m_Target.SetTargetName(name);
        data.modified = true;
    }
}

void WebSiteManagerHyperlinkListCtrl::SetTargetType(HyperlinkData& data, int type)
{
    if (data.kind == TextLinks) {
        HyperLinkAttProxy* attribute = EditAttribute(data);
        HyperlinkTarget target;
        attribute->GetTarget(target);
        // Types from 7 up become Self in a text row, so 6 is kept and 7 is not.
        target.SetTargetType(type < 7 ? type : HyperlinkTarget::Self);
        // A named target needs a name, so one without gets "Named"; a name set earlier is kept.
        if (target.GetTargetType() == HyperlinkTarget::Named && target.GetTargetName().IsEmpty())
            target.SetTargetName(CString(u"Named"));
        attribute->SetTarget(target);
        if (target.GetTargetType() == HyperlinkTarget::Named)
            attribute->SetTargetString(target.GetTargetName());
    } else if (Hyperlink* link = data.EditLink()) {
        link->m_Target.SetTargetType(type);
        data.modified = true;
    }
}

// Returns false, with the row unchanged, when the frame is on the link's own page: a link on
// spread index 3 can't take a frame whose pageIndex is 3. Navigation tree rows and links on master
// spreads skip this test. A null frame clears the choice by storing page -1 and an empty name.
bool WebSiteManagerHyperlinkListCtrl::SetActiveFrame(HyperlinkData& data, const ActiveIFrameData* frame)
{
    DornelDoc* document = GetDocument();
    if (frame && data.kind != NavigationTree && document && data.spread && !data.spread->IsMasterSpread() &&
        document->GetSpreadIndex(data.spread, false) == frame->pageIndex)
        return false;
    const int page = frame ? frame->pageIndex : -1;
    const CString name = frame ? frame->frameName : CString();
    if (data.kind == TextLinks) {
        HyperLinkAttProxy* attribute = EditAttribute(data);
        HyperlinkTarget target;
        attribute->GetTarget(target);
        target.SetActiveFramePage(page);
        target.SetActiveFrame(name);
        attribute->SetTarget(target);
    } else if (Hyperlink* link = data.EditLink()) {
        link->m_Target.SetActiveFramePage(page);
        link->m_Target.SetActiveFrame(name);
        data.modified = true;
    }
    return true;
}

// Switching off passes type 0 and no settings to the link, but the row keeps its own popup record,
// so switching on again brings the same settings back. picturePopup decides which of the two popup
// types is used.
void WebSiteManagerHyperlinkListCtrl::SetUsePopup(HyperlinkData& data, bool on)
{
    data.usePopup = on;
    const int type = on ? (data.picturePopup ? Hyperlink::PopupImage : Hyperlink::PopupFixed) : 0;
    if (data.kind == TextLinks)
        EditAttribute(data)->SetPopup(type, on ? &data.PopupSettings() : nullptr);
    else if (Hyperlink* link = data.EditLink()) {
        link->SetPopup(type, on ? &data.PopupSettings() : nullptr);
        data.modified = true;
    }
}

void WebSiteManagerHyperlinkListCtrl::SetPopupSettings(HyperlinkData& data, const WebPopupInfo& settings)
{
    data.PopupSettings() = settings;
    if (data.kind == TextLinks) {
        HyperLinkAttProxy* attribute = EditAttribute(data);
        // The popup type is read back from the attribute, so only the settings change.
        attribute->SetPopup(attribute->GetPopupType(), data.popup.get());
    } else if (data.Link() && data.Link()->GetPopupInfo()) {
        // Reached only when the link already has popup settings, so a link without them is neither
        // copied nor marked modified. The row still remembers the new settings for a later
        // SetUsePopup.
        Hyperlink* link = data.EditLink();
        link->SetPopup(link->GetPopupType(), data.popup.get());
        data.modified = true;
    }
}

void WebSiteManagerHyperlinkListCtrl::OnCheckChanged(int row, int column, CellState* cells, int value,
                                                     bool fromFooter, bool)
{
    HyperlinkData* data = GetLinkData(row);
    // A tick only selects the row and changes no link, so at most the footer needs updating.
    if (!data || !cells || column == TickColumn) {
        if (!fromFooter)
            RefreshFooter();
        return;
    }
    // Column numbers are shared between kinds, so the kind must be tested first. Column 6 is both
    // NavigationColumn and UsePopupColumn: in the navigation tree it has to be caught before the
    // popup branch, or the tick would switch on a popup.
    if (m_nKind == DocumentFrames && data->frameCopy) {
        if (column == ActiveDocumentColumn)
            data->frameCopy->SetActive(value != 0);
        else if (column == ShowBorderColumn)
            data->frameCopy->SetBorder(value != 0);
        data->modified = true;
    } else if (m_nKind == NavigationTree && column == NavigationColumn) {
        // This value is kept in the row, not in the link, so no working copy is made.
        data->includeInNavigation = value != 0;
        data->modified = true;
    } else if (column == UsePopupColumn) {
        SetUsePopup(*data, value != 0);
    } else if (column == StandardColoursColumn && m_nKind == TextLinks) {
        EditAttribute(*data)->SetUsingHyperLinkColour(value != 0);
    } else if (column == UnderlinedColumn && m_nKind == TextLinks) {
        EditAttribute(*data)->SetUnderlined(value != 0);
    }
    RefreshCells(row);
    if (!fromFooter)
        UpdateFooter(column);
}

// Despite its name this also makes the change; false means that nothing was applied.
bool WebSiteManagerHyperlinkListCtrl::CanApplyComboChange(int row, int column, CellState* cells,
                                                          bool fromFooter, QComboBox* combo)
{
    HyperlinkData* data = GetLinkData(row);
    if (!data || !cells)
        return false;
    // A footer change reads the footer's own combo, while a cell change reads the selection stored
    // in the cell.
    const int index = fromFooter && combo ? combo->currentIndex() : cells[column].comboSelection;
    if (index < 0)
        return false;
    if (m_nKind == DocumentFrames) {
        if (column != ScrollBarsColumn || !data->frameCopy)
            return false;
        data->frameCopy->SetScrollingType(std::clamp(index, 0, 2));
        data->modified = true;
    } else if (column == TargetTypeColumn) {
        QComboBox* types = GetCombo(0);
        if (!types || index >= types->count())
            return false;
        // The type is the entry's item data, not its position in the combo.
        SetTargetType(*data, types->itemData(index).toInt());
    } else if (column == ActiveFrameColumn) {
        // Footer and cell combos keep separate frame lists, and the index only fits the list of
        // its own combo. Entry 0 stands for no frame, so with three frames index 3 takes frames[2]
        // and index 4 is refused.
        const std::vector<ActiveIFrameData>& frames = fromFooter ? m_Frames : m_CellFrames;
        if (index > int(frames.size()))
            return false;
        if (!SetActiveFrame(*data, index == 0 ? nullptr : &frames[size_t(index - 1)]))
            return false;
    } else {
        return false;
    }
    RefreshCells(row);
    if (!fromFooter)
        UpdateFooter(column);
    return true;
}

bool WebSiteManagerHyperlinkListCtrl::ValidateText2(CString& text)
{
    HyperlinkData* data = GetLinkData(GetEditRow());
    // The trimmed text also goes back to the caller through the reference.
    text = CString(text.ToQString().trimmed());
    if (!data || text.IsEmpty())
        return false;
    SetTargetName(*data, text);
    return true;
}

// The length is tested after trimming and upper-casing: " a " gives "A", "ab" is refused, and so
// is "ß", which becomes "SS". Empty text is refused too.
bool WebSiteManagerHyperlinkListCtrl::ValidateText3(CString& text)
{
    HyperlinkData* data = GetLinkData(GetEditRow());
    const QString key = text.ToQString().trimmed().toUpper();
    if (!data || key.size() != 1)
        return false;
    if (data->kind == TextLinks)
        EditAttribute(*data)->m_cAccessKey = key.at(0).unicode();
    else if (Hyperlink* link = data->EditLink()) {
        link->m_cAccessKey = key.at(0).unicode();
        data->modified = true;
    }
    text = CString(key);
    return true;
}

// Unlike a target name, an empty title is accepted, which lets the user clear it.
bool WebSiteManagerHyperlinkListCtrl::ValidateText4(CString& text)
{
    HyperlinkData* data = GetLinkData(GetEditRow());
    if (!data || data->kind != TextLinks)
        return false;
    text = CString(text.ToQString().trimmed());
    EditAttribute(*data)->m_strTitle = text;
    return true;
}

bool WebSiteManagerHyperlinkListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    HyperlinkData* data = GetLinkData(row);
    // Text that arrives while the list is refreshing is not a user's edit and must not reach the
    // rows.
    if (!data || m_bRefreshing)
        return false;
    const CString trimmed(text.ToQString().trimmed());
    // The kind is tested because column 4 is ShowBorderColumn for document frames.
    if (column == TargetNameColumn && m_nKind != DocumentFrames && m_nKind != AllLinks) {
        if (trimmed.IsEmpty())
            return false;
        SetTargetName(*data, trimmed);
        return true;
    }
    if (column == TitleColumn && m_nKind == TextLinks) {
        EditAttribute(*data)->m_strTitle = trimmed;
        return true;
    }
    return false;
}

// InPlaceButtonId means the button in the row being edited; other values lead to find and replace
// on the ticked rows.
bool WebSiteManagerHyperlinkListCtrl::OnDialogButton0(int column, QWidget*)
{
    if (column == InPlaceButtonId)
        ModifyLink(GetEditRow());
    else
        FindAndReplace();
    return true;
}

bool WebSiteManagerHyperlinkListCtrl::OnDialogButton1(int column, QWidget*)
{
    // Pending editor text goes into the rows before the dialog reads them.
    CommitEditors();
    if (column == InPlaceButtonId) {
        HyperlinkData* data = GetLinkData(GetEditRow());
        if (!data)
            return true;
        WebPopupSettingsDlg dialog(data->picturePopup, this);
        dialog.SetSettings(data->PopupSettings());
        if (dialog.DoModal() == IDOK) {
            SetPopupSettings(*data, dialog.GetSettings());
            RefreshCells(GetEditRow());
        }
        return true;
    }
    WebPopupSettingsDlg dialog(false, this);
    if (dialog.DoModal() != IDOK)
        return true;
    // One copy of the settings is taken before the loop and given to each row that qualifies.
    const WebPopupInfo settings = dialog.GetSettings();
    for (int row = 0; row < GetRowCount(false); ++row) {
        HyperlinkData* data = GetLinkData(row);
        if (!data || !IsRowTicked(row) || !data->GetCells()[PopupSettingsColumn].enabled)
            continue;
        // Only links that already have popup settings take the new ones. Without this test
        // SetPopupSettings would copy the attribute of a text row that has no popup and mark it
        // modified.
        const bool has = data->kind == TextLinks ? data->textAttribute && data->textAttribute->GetPopupInfo()
                                                 : data->Link() && data->Link()->GetPopupInfo();
        if (has) {
            SetPopupSettings(*data, settings);
            RefreshCells(row);
        }
    }
    return true;
}

// The column is ignored, since the footer's state is worked out anew for all columns from 3 on.
void WebSiteManagerHyperlinkListCtrl::UpdateFooter(int)
{
    if (!GetFooter() || !GetFooter()->IsBuilt())
        return;
    EnableFooterByRows(3, GetColumnCount());
    // With no active frames on the site there is nothing to choose. This comes after
    // EnableFooterByRows so that the combo ends up disabled whatever the rows allow.
    if (m_nKind != DocumentFrames && m_nKind != AllLinks && m_nActiveFrames == 0)
        GetFooter()->EnableFooterControl(ColumnKind::ComboBox, 1, false);
}

void WebSiteManagerHyperlinkListCtrl::RefreshFooter()
{
    UpdateFooter(PageColumn);
}

// Takes ownership of the dialog's link. A null link and one of type NoLink both end as a null
// working link, which callers read as removed. Otherwise the popup flags and settings are copied
// into the row, so that its cells and later popup edits match the new link.
void WebSiteManagerHyperlinkListCtrl::TakeDialogLink(HyperlinkData& data, Hyperlink* link)
{
    data.SetLink(link);
    data.modified = true;
    // The row already owns the link here, so replacing it with null also deletes it.
    if (link && link->GetType() == Hyperlink::NoLink)
        data.SetLink(nullptr);
    else if (link) {
        data.usePopup = link->GetPopupType() != 0;
        data.picturePopup = link->GetPopupType() == Hyperlink::PopupImage;
        if (link->GetPopupInfo())
            data.PopupSettings() = *link->GetPopupInfo();
    }
}

// The row's kind chooses how the dialog is set up and how its result is stored. Cancelling leaves
// the link as it was, and removed stays false.
void WebSiteManagerHyperlinkListCtrl::ModifyLink(int row)
{
    CommitEditors();
    HyperlinkData* data = GetLinkData(row);
    DornelDoc* document = GetDocument();
    if (!data || !document)
        return;
    bool removed = false;
    // Lets the dialog see the pending Active Document values. The matching call with false follows
    // the branches, so none of them may return early.
    LendPendingFrameValues(true);
    if (data->kind == TextLinks) {
        DrawObject* frame = nullptr;
        // The frame that holds the text is looked up from the start of the range; without a host
        // or navigator the dialog simply gets no source page.
        if (IWebEditHost* host = IWebEditHost::Get())
            if (std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(document))
                frame = navigator->GetObjectAt(data->start);
        WebHyperlinkSetup dialog(document, data->spread, 0, this);
        dialog.AddTitleOnlyPage();
        if (frame)
            dialog.SetSourcePage(frame, LinkTypeOf(*data));
        dialog.SetTextHyperlink(data->textAttribute.get());
        if (dialog.DoModal() == IDOK) {
            data->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(dialog.CreateTextHyperlink());
            // A null result becomes an empty attribute, so the type can be read below.
            if (!data->textAttribute)
                data->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy());
            data->modified = true;
            // A text row marks removal by the type NoLink, where other rows have a null link.
            removed = data->textAttribute->GetType() == Hyperlink::NoLink;
        }
    } else if (data->kind == NavigationTree) {
        WebHyperlinkSetup dialog(document, nullptr, 3, this);
        dialog.SetHyperlink(data->Link());
        if (dialog.DoModal() == IDOK) {
            TakeDialogLink(*data, dialog.CreateHyperlink());
            removed = !data->Link();
        }
    } else if (data->kind == DocumentFrames) {
        WebHyperlinkSetup dialog(document, data->spread, 2, this);
        dialog.SetHyperlink(data->Link());
        if (dialog.DoModal() == IDOK) {
            TakeDialogLink(*data, dialog.CreateHyperlink());
            removed = !data->Link();
        }
    } else {
        WebHyperlinkSetup dialog(document, data->spread, 0, this);
        dialog.SetSourcePage(data->object, LinkTypeOf(*data));
        dialog.SetHyperlink(data->Link());
        if (dialog.DoModal() == IDOK) {
            TakeDialogLink(*data, dialog.CreateHyperlink());
            removed = !data->Link();
        }
    }
    LendPendingFrameValues(false);
    // Rebuild lists the rows again, so the row number and data must not be used after it.
    if (removed)
        Rebuild();
    else
        RefreshCells(row);
}

// A text row keeps an attribute of type NoLink, other rows a null working link. The record stays
// marked as modified, so the removal is still known when changes are applied.
void WebSiteManagerHyperlinkListCtrl::DeleteLink(int row)
{
    CommitEditors();
    HyperlinkData* data = GetLinkData(row);
    if (!data)
        return;
    if (data->kind == TextLinks)
        EditAttribute(*data)->SetType(Hyperlink::NoLink);
    else
        data->SetLink(nullptr);
    data->modified = true;
    Rebuild();
}

void WebSiteManagerHyperlinkListCtrl::DisplayLink(int row)
{
    HyperlinkData* data = GetLinkData(row);
    IWebEditHost* host = IWebEditHost::Get();
    std::unique_ptr<StoryNavigator> navigator =
        host && GetDocument() ? host->MakeNavigator(GetDocument()) : nullptr;
    if (!data || !navigator)
        return;
    if (data->kind == TextLinks) {
        // An empty range has nothing to select.
        if (!(data->start == data->end))
            navigator->SelectRange(data->start, data->end);
    } else if (data->object) {
        // Off-site rows have no object, so nothing is shown for them.
        navigator->ShowObject(data->object);
    }
}

void WebSiteManagerHyperlinkListCtrl::FindAndReplace()
{
    CommitEditors();
    if (GetRowCount(false) == 0 || !GetDocument())
        return;
    WebHyperlinkManagerSearchReplaceDlg dialog(GetDocument(), this);
    // The dialog gets pointers to the records themselves, so the rows must not be rebuilt until it
    // has closed.
    for (int row = 0; row < GetRowCount(false); ++row)
        if (HyperlinkData* data = GetLinkData(row); data && IsRowTicked(row))
            dialog.AddRow(data);
    dialog.DoModal();
    // Changed links may no longer suit the filter or the order shown, so the list is built again,
    // but only after a real change.
    if (dialog.HasChanged())
        Rebuild();
}
