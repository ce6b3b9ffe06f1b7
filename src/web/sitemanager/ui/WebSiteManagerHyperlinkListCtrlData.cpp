/*
 * Keeps one link row's record: where its link comes from, its working copy, and how two rows are
 * told to show the same link. Reads go to the document until EditLink or SetLink sets workingLink;
 * after that the row's own link counts, even when it is null. RefersToSame and SameKey belong
 * together, so rows that match in the first must give equal keys in the second.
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

// The row data a link row keeps: the link as read, and the edits made to it.

WebSiteManagerHyperlinkListCtrl::HyperlinkData::HyperlinkData() : WebSiteManagerListCtrlData(0, false)
{
    // The cells live in the record itself, 12 of them, enough for text links, whose last column is
    // 11.
    HoldCells(m_RowCells);
}

// Defined here because the unique_ptr members need the full types of Hyperlink, IFrameObject and
// WebPopupInfo, which the header only declares.
WebSiteManagerHyperlinkListCtrl::HyperlinkData::~HyperlinkData() = default;

// An index of 2 reads the object's element 2, while -1 reads the object's own link. A text row has
// neither node nor object and gets null.
const Hyperlink* WebSiteManagerHyperlinkListCtrl::HyperlinkData::DocumentLink() const
{
    if (offsite)
        return offsite->GetHyperlink();
    if (!object)
        return nullptr;
    return internalIndex >= 0 ? object->GetIndexedHyperlink(internalIndex) : object->GetHyperlink();
}

// A removed link stays removed: its flag is already set, so nothing is cloned again. Callers must
// test for null, which also comes back when the document holds no link.
Hyperlink* WebSiteManagerHyperlinkListCtrl::HyperlinkData::EditLink()
{
    if (!workingLink) {
        const Hyperlink* own = DocumentLink();
        link.reset(own ? own->Clone() : nullptr);
        workingLink = true;
    }
    return link.get();
}

// Takes ownership of the replacement. The flag is set for null too, or Link() would fall back to
// the document's link. Callers set modified themselves.
void WebSiteManagerHyperlinkListCtrl::HyperlinkData::SetLink(Hyperlink* replacement)
{
    link.reset(replacement);
    workingLink = true;
}

WebPopupInfo& WebSiteManagerHyperlinkListCtrl::HyperlinkData::PopupSettings()
{
    if (!popup)
        popup = std::make_unique<WebPopupInfo>();
    return *popup;
}

bool WebSiteManagerHyperlinkListCtrl::HyperlinkData::RefersToSame(
    const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const HyperlinkData*>(&other);
    if (!data)
        return false;
    if (hasRange && data->hasRange)
        return start == data->start && end == data->end;
    if (offsite || data->offsite)
        return offsite == data->offsite;
    // The null test keeps two rows without an object from counting as the same.
    return object && object == data->object && internalIndex == data->internalIndex;
}

// The leading 1, 2 or 3 sets the three sorts apart in the hash. The story pointers are hashed too,
// since the same paragraph and glyph numbers can occur in different stories.
std::optional<std::size_t> WebSiteManagerHyperlinkListCtrl::HyperlinkData::SameKey() const
{
    // Rows are of three sorts, never mixed: a text range (no object, no
    // off-site node), an off-site node, an object's link.
    if (hasRange)
        return qHashMulti(1, static_cast<const void*>(start.GetStory()), start.GetIPara(), start.GetIGlyph(),
                          static_cast<const void*>(end.GetStory()), end.GetIPara(), end.GetIGlyph());
    if (offsite)
        return qHashMulti(2, static_cast<const void*>(offsite));
    return qHashMulti(3, static_cast<const void*>(object), internalIndex);
}
