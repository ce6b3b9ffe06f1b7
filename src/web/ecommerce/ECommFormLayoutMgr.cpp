/*
 * Runs one layout operation on an e-commerce form and gives concrete layouts their shared
 * measuring and placing steps. Begin stores the document, transaction, area and flags, Refresh
 * does the work, and End drops that state again. Refresh first tidies the labels, then either lays
 * the form out or puts just the newly created objects in a row beside the rest. IsCreated decides
 * much of this: objects made during the operation are measured and given a size, while older ones
 * keep theirs. The steps collect the form's items afresh, so they see what earlier steps made or
 * deleted.
 */
#include "web/ecommerce/ECommFormLayoutMgr.h"

#include <algorithm>
#include <cmath>

#include "commands/CmdTransaction.h"
#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/forms/EditWebFormObjectInfoCmd.h"
#include "web/forms/WebFormSizeVisitor.h"

IMPLEMENT_DYNAMIC(ECommFormLayoutMgr, WebFormLayoutMgrBase)

namespace {

using Tag = WebFormObjectInfo;

constexpr int kKindSchema = 1;

// Rounds instead of truncating, so a shift of 99.6 becomes 100. PlaceAt compares the resulting box
// exactly with its goal.
CPoint Translation(const DrawObject& object)
{
    const V2DLtGeneral transform = object.GetLocalTransform();
    return CPoint(static_cast<int>(std::lround(transform.GetDx())),
                  static_cast<int>(std::lround(transform.GetDy())));
}

// The object's box in its parent's coordinates.
CRect PlacedBox(DrawObject& object)
{
    CRect box(object.GetBBox(true));
    const CPoint at = Translation(object);
    box.OffsetRect(at.x, at.y);
    return box;
}

} // namespace

ECommFormLayoutMgr::ECommFormLayoutMgr() = default;

ECommFormLayoutMgr::~ECommFormLayoutMgr() = default;

// CopyFrom, IsEqual, Serialize and ExchangeProperties work from this one table, so a lasting
// setting belongs here. The state of a running operation, such as m_pArea, is not listed.
const AttributeTable<ECommFormLayoutMgr>& ECommFormLayoutMgr::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommFormLayoutMgr;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommFormLayoutMgr), nullptr,
        Step<Self>(u"LayoutBase", 0,
                   [](CArchive& ar, Self& self, int) { self.WebFormLayoutMgrBase::Serialize(ar); }),
        Field(&Self::m_bReformatAfterMerge, u"ReformatAfterMerge", Bool{}, false, Stored).Stored(2));
    return table;
}

// Creating through the runtime class makes a derived manager clone to its own kind. The result is
// null when no object can be created.
ECommFormLayoutMgr* ECommFormLayoutMgr::Clone() const
{
    auto* copy = static_cast<ECommFormLayoutMgr*>(GetRuntimeClass()->CreateObject());
    if (copy)
        copy->CopyFrom(*this);
    return copy;
}

void ECommFormLayoutMgr::CopyFrom(const ECommFormLayoutMgr& other)
{
    if (&other != this)
        Attributes::Copy(GetAttributeTable(), *this, other);
}

// The class check comes first, so two kinds of layout with the same settings still count as
// different.
bool ECommFormLayoutMgr::IsEqual(const ECommFormLayoutMgr& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() &&
           Attributes::Equal(GetAttributeTable(), *this, other);
}

// Two schema numbers pass through the archive before the fields: the kind's, then this class's.
// Their order is part of the stored format. The second one tells the table which schema it is
// handling.
void ECommFormLayoutMgr::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kKindSchema, kKindSchema);
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool ECommFormLayoutMgr::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void ECommFormLayoutMgr::BeginForm(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst,
                                   bool reformat, ECommFormObject* form)
{
    Begin(document, transaction, resizeFirst, reformat, form, false);
}

void ECommFormLayoutMgr::BeginMergeForm(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst,
                                        bool reformat, ECommMergeForm* form)
{
    Begin(document, transaction, resizeFirst, reformat, form, true);
}

void ECommFormLayoutMgr::Begin(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst,
                               bool reformat, ECommArea* area, bool mergeForm)
{
    // A null area is accepted here, but then IsReady stays false, so Refresh, Tidy and the layout
    // steps return without touching anything.
    Setup(document, transaction, area ? area->GetDrawObject() : nullptr);
    m_pArea = area;
    m_bResizeFirst = resizeFirst;
    m_bReformat = reformat;
    m_bMergeForm = mergeForm;
    m_Measured.clear();
}

void ECommFormLayoutMgr::End()
{
    Clear();
    m_pArea = nullptr;
    // The cache is keyed by object address, so sizes must not outlive the operation: a later frame
    // could get the same address and be given the wrong size.
    m_Measured.clear();
}

bool ECommFormLayoutMgr::IsReady() const
{
    return WebFormLayoutMgrBase::IsReady() && m_pArea;
}

void ECommFormLayoutMgr::Apply()
{
    // Refresh tidies and lays out already; doing both again changes nothing.
    Refresh();
}

// Unlike Refresh, this lays the form out whatever m_bReformat says, and it does not resize the
// form first.
void ECommFormLayoutMgr::TidyAndLayout()
{
    Tidy();
    Layout();
}

// Tidy has to run before placing, because it makes and deletes the labels that need room. Without
// m_bReformat the existing objects stay where they are and just the new ones are placed.
void ECommFormLayoutMgr::Refresh()
{
    if (!IsReady())
        return;
    if (m_bResizeFirst)
        ResizeForm(GetForm(), GetForm()->GetDefaultSize());
    Tidy();
    if (m_bReformat)
        Layout();
    else
        FlowNewObjects();
}

// Returns a new collection by value, empty when no area is set. Frames made or deleted after the
// call do not show up in it.
ECommObjectVisitor ECommFormLayoutMgr::CollectItems() const
{
    ECommObjectVisitor items;
    if (m_pArea)
        ECommObjectVisitor::CollectForm(items, *m_pArea);
    return items;
}

// A merge form has at most its first item laid out: five items give 1, and none gives 0.
int ECommFormLayoutMgr::CountItemsToLayout(const ECommObjectVisitor& items) const
{
    return m_bMergeForm ? std::min(1, items.GetItemCount()) : items.GetItemCount();
}

void ECommFormLayoutMgr::DeleteFrame(Frame* frame)
{
    if (frame)
        DeleteObject(GetTransaction(), GetDocument(), frame);
}

// There are three outcomes: an unwanted label is deleted, a wanted one is ensured when make is
// set, and otherwise things stay as they are, even if the label is absent.
void ECommFormLayoutMgr::TidyLabel(bool wanted, bool make, Frame* label, const std::function<void()>& ensure)
{
    if (!wanted)
        DeleteFrame(label);
    else if (make)
        ensure();
}

void ECommFormLayoutMgr::Tidy()
{
    if (!IsReady())
        return;
    // Deleting a label does not empty its slot in this local collection, so the collection must
    // not be used for placing afterwards.
    ECommObjectVisitor items = CollectItems();
    const int count = CountItemsToLayout(items);
    for (int i = 0; i < count; ++i) {
        ECommVisitorItem& item = items.GetItem(i);
        // A missing label is made on a full reformat or together with a new name text. Otherwise
        // it stays missing, so a label the user removed does not come back with an unrelated
        // change.
        TidyLabel(item.m_pNameText && Offers(OffersItemLabel), m_bReformat || IsCreated(item.m_pNameText),
                  item.m_pItemLabel, [&] { EnsureItemLabel(item.m_pItemLabel, i); });
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            // The first radio button stands for the whole group. A prompt is deleted when its slot
            // has no control of any kind; missing prompts are not made here.
            const bool hasControl = item.m_FixedValueText[o] || item.m_OptionEdit[o].IsValid() ||
                                    item.m_OptionCombo[o].IsValid() || item.m_DummyOption[o].IsValid() ||
                                    (!item.m_OptionRadios[o].empty() && item.m_OptionRadios[o][0].IsValid());
            if (!hasControl)
                DeleteFrame(item.m_OptionPrompt[o]);
        }
        TidyLabel(item.m_QuantityEdit.IsValid() && Offers(OffersQuantityLabel),
                  m_bReformat || IsCreated(item.m_QuantityEdit.GetDrawObject()), item.m_pQuantityLabel,
                  [&] { EnsureQuantityLabel(item.m_pQuantityLabel, i); });
        // An existing "Price:" label stays as it is.
        TidyLabel(item.m_pPriceText && Offers(OffersPriceLabel),
                  !item.m_pPriceLabel && (m_bReformat || IsCreated(item.m_pPriceText)), item.m_pPriceLabel,
                  [&] { EnsurePriceLabel(nullptr, i); });
    }
}

// Starts from the present tag so that its other settings survive. labelNext can switch the label
// flag on but never off: passing false leaves the flag as it was.
void ECommFormLayoutMgr::MarkObject(DrawObject* object, int type, int item, int option, int radio,
                                    bool labelNext)
{
    if (!object)
        return;
    Tag tag;
    if (const Tag* present = object->GetWebFormObjectInfo(false))
        tag = *present;
    const Tag before = tag;
    tag.SetECommType(type);
    tag.SetItemIndex(item);
    tag.SetOption(option);
    tag.SetRadioIndex(radio);
    if (labelNext)
        tag.SetLabelNextWebFormItem(true);
    // An unchanged tag adds no command to the transaction. An object without a tag is still
    // written, even if the wanted values equal the defaults, or it would stay untagged.
    if (object->GetWebFormObjectInfo(false) && before == tag)
        return;
    SetTag(object, tag);
}

// An object that was there before the operation is changed by a command in the transaction. One
// created in it, or any object when there is no transaction, is written directly.
void ECommFormLayoutMgr::SetTag(DrawObject* object, const WebFormObjectInfo& tag)
{
    if (GetTransaction() && !IsCreated(object)) {
        GetTransaction()->DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new EditWebFormObjectInfoCmd(*object, tag)));
        return;
    }
    *object->GetWebFormObjectInfo(true) = tag;
}

// The text is used just for a new frame. An existing prompt keeps its wording but gets its item
// and option tags renewed.
Frame* ECommFormLayoutMgr::EnsureOptionPrompt(Frame* frame, int item, int option, const CString& text)
{
    if (!frame)
        frame = CreateTextFrame(text, true);
    MarkObject(frame, Tag::ECommOptionPrompt, item, option, 0, true);
    return frame;
}

// An existing label is returned untouched, tag included, unlike the option prompt and the quantity
// label, which are marked again on every call.
Frame* ECommFormLayoutMgr::EnsureItemLabel(Frame* frame, int item)
{
    if (!frame) {
        frame = CreateTextFrame(u"Item:", true);
        MarkObject(frame, Tag::ECommItemNamePrompt, item, 0, 0, false);
    }
    return frame;
}

Frame* ECommFormLayoutMgr::EnsurePriceLabel(Frame* frame, int item)
{
    if (!frame) {
        frame = CreateTextFrame(u"Price:", true);
        MarkObject(frame, Tag::ECommPricePrompt, item, 0, 0, false);
    }
    return frame;
}

Frame* ECommFormLayoutMgr::EnsureQuantityLabel(Frame* frame, int item)
{
    if (!frame)
        frame = CreateTextFrame(u"Quantity:", true);
    MarkObject(frame, Tag::ECommQuantityPrompt, item, 0, 0, true);
    return frame;
}

// An object from before the operation keeps its box, and both width arguments are ignored. For
// created objects, layoutWidth applies to text frames and smallestWidth to everything else.
CSize ECommFormLayoutMgr::SizeOf(DrawObject* object, int layoutWidth, int smallestWidth)
{
    if (!object)
        return CSize(0, 0);
    if (!IsCreated(object)) {
        const CRect box(object->GetBBox(true));
        return CSize(box.Width(), box.Height());
    }
    if (auto* frame = dynamic_cast<Frame*>(object)) {
        // The width is part of the key because one frame can be measured both at its natural width
        // (0) and wrapped to a given width, with different results.
        const auto key = std::make_pair(static_cast<const DrawObject*>(frame), layoutWidth);
        auto found = m_Measured.find(key);
        if (found == m_Measured.end())
            found = m_Measured
                        .emplace(key, layoutWidth > 0 ? MeasureTextInWidth(frame, layoutWidth)
                                                      : MeasureText(frame))
                        .first;
        return found->second;
    }
    const CRect box(object->GetBBox(true));
    return CSize(std::max<LONG>(box.Width(), smallestWidth), box.Height());
}

CSize ECommFormLayoutMgr::SizeOf(const ObjectLocation& location, int smallestWidth)
{
    return SizeOf(location.GetDrawObject(), 0, smallestWidth);
}

// Coordinates are the parent's: x 100, y 50 and size 30 by 20 give the box 100, 50, 130, 70. An
// object without a parent is skipped, and one already in place is not changed again.
void ECommFormLayoutMgr::PlaceAt(DrawObject* object, int x, int y, const CSize& size)
{
    if (!object || !object->GetParent())
        return;
    const CRect goal(x, y, x + size.cx, y + size.cy);
    if (PlacedBox(*object) == goal)
        return;
    PlaceObject(object, goal);
}

void ECommFormLayoutMgr::PlaceAt(const ObjectLocation& location, int x, int y, const CSize& size)
{
    PlaceAt(location.GetPageObject(), x, y, size);
}

// Returns the extent of one option's controls from x, y; with place false it measures without
// moving anything. Single controls share the same corner, while radio buttons are stacked in rows.
CSize ECommFormLayoutMgr::OptionBlock(ECommVisitorItem& item, int option, int x, int y, bool place)
{
    CSize extent(0, 0);
    const auto single = [&](DrawObject* object, int smallest) {
        const CSize size = SizeOf(object, 0, smallest);
        if (place)
            PlaceAt(object, x, y, size);
        extent.cx = std::max(extent.cx, size.cx);
        extent.cy = std::max(extent.cy, size.cy);
    };
    single(item.m_FixedValueText[option], 0);
    single(item.m_OptionEdit[option].GetPageObject(), kMinControlWidth);
    single(item.m_OptionCombo[option].GetPageObject(), 0);
    single(item.m_DummyOption[option].GetPageObject(), kMinControlWidth);
    const ObjectLocationArray& radios = item.m_OptionRadios[option];
    const std::vector<Frame*>& texts = item.m_OptionRadioTexts[option];
    int row = y;
    for (std::size_t r = 0; r < radios.size(); ++r) {
        DrawObject* radio = radios[r].GetPageObject();
        Frame* text = r < texts.size() ? texts[r] : nullptr;
        // A row with neither button nor text takes no height, so the rows below close up.
        if (!radio && !text)
            continue;
        const CSize radioSize = SizeOf(radio);
        const CSize textSize = SizeOf(text);
        const int textX = x + radioSize.cx + kGap;
        if (place) {
            PlaceAt(radio, x, row, radioSize);
            PlaceAt(text, textX, row, textSize);
        }
        // For example, with a gap of 10, a 20 by 20 button and an 80 by 30 text make a row 110
        // wide. Two such rows are 70 high, since the gap after the last one is not counted.
        extent.cx = std::max<LONG>(extent.cx, textSize.cx ? textX + textSize.cx - x : radioSize.cx);
        const int height = std::max(radioSize.cy, textSize.cy);
        extent.cy = std::max<LONG>(extent.cy, row + height - y);
        row += height + kGap;
    }
    return extent;
}

CSize ECommFormLayoutMgr::PictureSize(DrawObject* picture, int side)
{
    if (!picture)
        return CSize(0, 0);
    return IsCreated(picture) ? CSize(side, side) : SizeOf(picture);
}

// The quantity label counts too, because PlaceOptionColumns puts it in the same row as the
// prompts.
int ECommFormLayoutMgr::TallestPrompt(ECommVisitorItem& item)
{
    int tallest = SizeOf(item.m_pQuantityLabel).cy;
    for (Frame* prompt : item.m_OptionPrompt)
        tallest = std::max<int>(tallest, SizeOf(prompt).cy);
    return tallest;
}

// labels and controls are the tops of two rows, prompts above and controls below. The result is
// the lowest edge reached by the controls, or the controls value itself when there are none.
int ECommFormLayoutMgr::PlaceOptionColumns(ECommVisitorItem& item, int x, int labels, int controls)
{
    int bottom = controls;
    const auto reach = [&](const CSize& size) {
        if (size.cy)
            bottom = std::max<int>(bottom, controls + size.cy);
    };
    const CSize include = SizeOf(item.m_IncludeBox);
    PlaceAt(item.m_IncludeBox, x, controls, include);
    reach(include);
    for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
        const CSize prompt = SizeOf(item.m_OptionPrompt[o]);
        PlaceAt(item.m_OptionPrompt[o], x, labels, prompt);
        const CSize block = OptionBlock(item, o, x, controls, true);
        reach(block);
        const int width = std::max(prompt.cx, block.cx);
        // An unused option slot has no width and leaves no hole. With a gap of 10, a prompt 50
        // wide over a control 80 wide moves x on by 90.
        if (width)
            x += width + kGap;
    }
    PlaceAt(item.m_pQuantityLabel, x, labels, SizeOf(item.m_pQuantityLabel));
    const CSize quantity = SizeOf(item.m_QuantityEdit, kMinControlWidth);
    PlaceAt(item.m_QuantityEdit, x, controls, quantity);
    reach(quantity);
    return bottom;
}

// Returns the top for whatever comes next, with the gap already added, or y unchanged when the
// item has no description.
int ECommFormLayoutMgr::PlaceDescriptions(ECommVisitorItem& item, int x, int y)
{
    for (Frame* description : {item.m_pShortDesc, item.m_pLongDesc}) {
        if (!description)
            continue;
        const CSize size = SizeOf(description, kDescriptionWidth);
        PlaceAt(description, x, y, size);
        y += size.cy + kGap;
    }
    return y;
}

// placeItem gets the top of its item and returns the top of the next, so it must include the space
// between them. The form button goes at the last value returned.
void ECommFormLayoutMgr::LayoutStacked(const std::function<int(ECommVisitorItem& item, int top)>& placeItem)
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    const int count = CountItemsToLayout(items);
    int top = kGap;
    for (int i = 0; i < count; ++i)
        top = placeItem(items.GetItem(i), top);
    const ObjectLocation& button = items.GetFormButton();
    PlaceAt(button, kGap, top, SizeOf(button, kMinControlWidth));
    FinishAroundObjects();
}

// Call this after everything is placed, since the size comes from where the objects are. A reach
// of 300 by 200 with a gap of 10 gives 310 by 210; a negative reach counts as 0.
void ECommFormLayoutMgr::FinishAroundObjects(bool withTabOrder)
{
    WebFormSizeVisitor bounds;
    bounds.Walk(GetForm());
    const CRect& reach = bounds.GetRect();
    SizeForm(CSize(std::max<LONG>(reach.right, 0) + kGap, std::max<LONG>(reach.bottom, 0) + kGap));
    if (withTabOrder)
        TabOrder();
}

void ECommFormLayoutMgr::FinishWithSize(const CSize& size)
{
    SizeForm(size);
    TabOrder();
}

void ECommFormLayoutMgr::FlowNewObjects()
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    WebFormSizeVisitor others(GetCreatedObjects());
    others.Walk(GetForm());
    int x = kGap + std::max<LONG>(others.GetRect().right, 0);
    const int y = kGap;
    const auto flow = [&](DrawObject* object) {
        // Existing objects are passed over without moving x, so they neither shift nor leave holes
        // in the row of new ones.
        if (!object || !IsCreated(object))
            return;
        const CSize size = SizeOf(object, 0, kMinControlWidth);
        PlaceAt(object, x, y, size);
        x += size.cx + kGap;
    };
    flow(items.GetSearchBox().GetPageObject());
    const int count = CountItemsToLayout(items);
    for (int i = 0; i < count; ++i) {
        ECommVisitorItem& item = items.GetItem(i);
        flow(item.m_IncludeBox.GetPageObject());
        flow(item.m_Picture.GetPageObject());
        flow(item.m_pShortDesc);
        flow(item.m_pLongDesc);
        flow(item.m_pItemLabel);
        flow(item.m_pNameText);
        flow(item.m_pPriceLabel);
        flow(item.m_pPriceText);
        flow(item.m_pQuantityLabel);
        flow(item.m_QuantityEdit.GetPageObject());
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            flow(item.m_OptionPrompt[o]);
            // One single control per slot is placed, the fixed text taking precedence over the
            // combo, the edit and the placeholder. Radio buttons follow separately.
            if (item.m_FixedValueText[o])
                flow(item.m_FixedValueText[o]);
            else if (item.m_OptionCombo[o].IsValid())
                flow(item.m_OptionCombo[o].GetPageObject());
            else if (item.m_OptionEdit[o].IsValid())
                flow(item.m_OptionEdit[o].GetPageObject());
            else
                flow(item.m_DummyOption[o].GetPageObject());
            const std::vector<Frame*>& texts = item.m_OptionRadioTexts[o];
            for (std::size_t r = 0; r < item.m_OptionRadios[o].size(); ++r) {
                flow(item.m_OptionRadios[o][r].GetPageObject());
                flow(r < texts.size() ? texts[r] : nullptr);
            }
        }
    }
    flow(items.GetFormButton().GetPageObject());
    FinishAroundObjects();
}

// Each call lifts its object above those lifted before, so the order of the calls becomes the
// stacking order, ending with the form button on top. Moving a line here changes the tab order. It
// covers every item, even on a merge form.
void ECommFormLayoutMgr::TabOrder()
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    const auto front = [&](DrawObject* object) {
        if (object && object->GetParent())
            BringToFront(object);
    };
    for (int i = 0; i < items.GetItemCount(); ++i) {
        ECommVisitorItem& item = items.GetItem(i);
        front(item.m_IncludeBox.GetPageObject());
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            front(item.m_OptionPrompt[o]);
            front(item.m_FixedValueText[o]);
            front(item.m_OptionEdit[o].GetPageObject());
            front(item.m_OptionCombo[o].GetPageObject());
            front(item.m_DummyOption[o].GetPageObject());
            const std::vector<Frame*>& texts = item.m_OptionRadioTexts[o];
            for (std::size_t r = 0; r < item.m_OptionRadios[o].size(); ++r) {
                // The text goes before its button here, as the prompt goes before its control;
                // FlowNewObjects places them the other way round.
                front(r < texts.size() ? texts[r] : nullptr);
                front(item.m_OptionRadios[o][r].GetPageObject());
            }
        }
        front(item.m_pQuantityLabel);
        front(item.m_QuantityEdit.GetPageObject());
    }
    front(items.GetFormButton().GetPageObject());
}
