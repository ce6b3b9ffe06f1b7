/*
 * Builds a drop-down navigation bar out of generated form controls. Regenerate walks the site's
 * link tree, turns pages into list entries, adds a combo box and, when asked, a button placed
 * against it, then aligns the whole to where the bar stood. The include and indent flags are the
 * settings this class adds; one table copies, archives and exchanges them after the base class has
 * dealt with its own. The controls are derived from the settings, so a load ends with
 * ResetGenerated.
 */
#include "web/objects/ComboboxNavBarObject.h"

#include <memory>

#include "document/DornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/RebuildWaitCursor.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormComboboxObject.h"

IMPLEMENT_SERIAL(ComboboxNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kDescription = 3893;
constexpr UINT kHomeItem = 3896;
constexpr UINT kGoLabel = 6286;
constexpr int kInvalidateDelay = 250;
// A document without a site tree.
constexpr int kNoSiteMode = 2;

WebFormComboboxObject::Item MakeItem(const CString& name, bool selected, bool disabled)
{
    WebFormComboboxObject::Item item;
    item.m_strName = name;
    item.m_bSelected = selected;
    item.m_bDisabled = disabled;
    return item;
}

} // namespace

ComboboxNavBarObject::ComboboxNavBarObject() = default;

// The literal true handed to the base makes the bar horizontal.
ComboboxNavBarObject::ComboboxNavBarObject(int factoryType, bool includeHome, bool includeParent,
                                           bool includeAnchors, bool hideCurrent, bool named, int anchorPoint,
                                           HyperlinkTree* customTree, const HyperlinkTarget& target,
                                           bool includeChildren, bool indentChildren, bool includeButton)
    : NavBarObject(factoryType, includeHome, includeParent, includeAnchors, hideCurrent, named, true, anchorPoint,
                   customTree, target),
      m_bIncludeChildren(includeChildren), m_bIndentChildren(indentChildren), m_bIncludeButton(includeButton)
{
}

ComboboxNavBarObject::ComboboxNavBarObject(const ComboboxNavBarObject& other) : NavBarObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

ComboboxNavBarObject::~ComboboxNavBarObject() = default;

TESSARY_VISIT_ACCEPT(ComboboxNavBarObject)

const AttributeTable<ComboboxNavBarObject>& ComboboxNavBarObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ComboboxNavBarObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ComboboxNavBarObject), &NavBarObject::GetAttributeTable(),
        Field(&Self::m_bIncludeChildren, u"IncludeChildren", Bool{}, true, Stored),
        Field(&Self::m_bIndentChildren, u"IndentChildren", Bool{}, true, Stored),
        Field(&Self::m_bIncludeButton, u"IncludeButton", Bool{}, true, Stored));
    return table;
}

void ComboboxNavBarObject::CopyComboboxSettings(const ComboboxNavBarObject& other)
{
    CopyNavBarSettings(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

int ComboboxNavBarObject::Depth(const HyperlinkTree* entry)
{
    int depth = 0;
    // A root, like a null entry, has depth 0; a page under a child of the root has depth 2.
    for (const Tree* node = entry ? entry->GetParent() : nullptr; node; node = node->GetParent())
        ++depth;
    return depth;
}

CString ComboboxNavBarObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void ComboboxNavBarObject::CopyFrom(const DrawObject* other)
{
    // Any other kind of object is ignored, and the bar keeps its settings.
    if (auto* bar = dynamic_cast<const ComboboxNavBarObject*>(other))
        CopyComboboxSettings(*bar);
}

void ComboboxNavBarObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // Its controls give the bar its size: a scale is only ever a move.
    NavBarObject::ApplyTransform(WithoutScale(transform, flags), flags);
}

DrawObject* ComboboxNavBarObject::Clone() const
{
    return new ComboboxNavBarObject(*this);
}

bool ComboboxNavBarObject::Regenerate()
{
    const RebuildWaitCursor cursor;
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return false;
    // Taken before the new controls change the bounds: AlignToAnchorPoint needs the old box at the
    // end. A bar that has no valid bounds yet passes an empty one.
    const CRect previous = AreBoundsValid() ? CRect(GetBBox(true)) : CRect(0, 0, 0, 0);
    MarkUpToDate();

    auto* combo = new WebFormComboboxObject;
    AppendChild(combo);
    WebFormComboboxObject::WebFormComboItemArray items;
    // With no site to walk, the list is a single home entry, shown selected.
    if (document->GetDocumentMode() == kNoSiteMode) {
        items.push_back(MakeItem(LoadResString(kHomeItem), true, false));
    } else {
        std::unique_ptr<HyperlinkTreeIterator> it(BuildLinkTree(document, GetCurrentSitePage(), false));
        HyperlinkTree* current = it ? it->GetCurrentEntry() : nullptr;
        for (; it && it->Current(); it->Next()) {
            HyperlinkTree* entry = it->Current();
            if (!entry->IsInNavigation())
                continue;
            const bool linked = entry->GetHyperlink().GetType() != Hyperlink::NoLink;
            const bool real = it->HasTarget();
            // An entry without a link is neither selected nor disabled. One with a link but no
            // target is disabled, and even the current page is selected only when its target
            // exists.
            items.push_back(MakeItem(it->GetLabel(), linked && real && entry == current, linked && !real));
            if (!m_bIncludeChildren)
                continue;
            // Descendants depth first; one left out of navigation hides its
            // own below it, not its later siblings.
            std::vector<HyperlinkTree*> stack;
            if (HyperlinkTree* child = entry->GetFirstItem())
                stack.push_back(child);
            while (!stack.empty()) {
                HyperlinkTree* node = stack.back();
                stack.pop_back();
                // The sibling is pushed before the child, so the child comes off first. With A
                // holding A1 and B following A, the list reads A, A1, B; with A out of navigation
                // it is B alone.
                if (HyperlinkTree* next = node->GetNextItem())
                    stack.push_back(next);
                if (!node->IsInNavigation())
                    continue;
                CString name = node->GetTitle();
                if (m_bIndentChildren) {
                    CString indent;
                    // Two spaces for each ancestor, counted from the tree's root and not from the
                    // bar's own entry: depth 3 puts six spaces before the title.
                    for (int level = Depth(node); level > 0; --level)
                        indent += u"  ";
                    name = indent + name;
                }
                items.push_back(MakeItem(name, node == current, false));
                if (HyperlinkTree* child = node->GetFirstItem())
                    stack.push_back(child);
            }
        }
    }
    // The items go in and the bounds are invalidated before the box is read, because the button is
    // placed from it.
    combo->SetItems(items);
    combo->InvalidateBounds(kInvalidateDelay);
    const CRect comboBox(combo->GetBBox(true));

    if (m_bIncludeButton) {
        auto* button = new WebFormButtonObject;
        button->SetButtonLabel(LoadResString(kGoLabel));
        button->FitToNaturalSize();
        AppendChild(button);
        const CRect buttonBox(button->GetBBox(true));
        // Moves the button by the difference between the boxes: with a list ending at 60000 and a
        // button starting at 0, it shifts right by 63750, and the two tops meet.
        button->ApplyTransform(V2DLtGeneral(V2DLtTranslate(comboBox.right + kButtonGap - buttonBox.left,
                                                           comboBox.top - buttonBox.top)),
                               0);
    }
    InvalidateBounds(kInvalidateDelay);
    AlignToAnchorPoint(previous);
    return true;
}

void ComboboxNavBarObject::Serialize(CArchive& ar)
{
    // The schema comes ahead of the base class's data, and a read has to keep that order.
    VCFF::SerializeSchema(ar, 0, kSchema);
    NavBarObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    // Done last, once the settings the controls are built from have been read.
    if (ar.IsLoading())
        ResetGenerated();
}

bool ComboboxNavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!NavBarObject::ExchangeProperties(ex))
        return false;
    // Can only run once the base class's properties are in, and on a load alone.
    if (ex.IsLoading())
        CustomWithoutTreeToHome();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        ResetGenerated();
    return true;
}
