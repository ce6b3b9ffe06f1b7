#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/forms/WebFormLayoutMgrBase.h"

template <typename Owner> class AttributeTable;
class ECommArea;
class ECommFormObject;
class ECommMergeForm;
class WebFormObjectInfo;

// What arranges the generated objects of an e-commerce form or repeating
// form. The kinds differ only in how they place the items; each names
// itself and the labels and pictures it offers for the wizard's list. A
// form owns its manager, and only ReformatAfterMerge is stored with it.
//
// An operation runs between BeginForm (or BeginMergeForm) and End. Objects
// the operation made are sized by the manager; every other object keeps the
// size the user gave it and is only moved.
//
// Stored forms: docs/formats.md "E-commerce layout managers".
class ECommFormLayoutMgr : public WebFormLayoutMgrBase, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(ECommFormLayoutMgr)

public:
    static constexpr int kSchema = 2;
    static constexpr int kGap = kSpacing;
    // The layout width of descriptions, and of prices beside a name.
    static constexpr int kDescriptionWidth = 300000;
    static constexpr int kPriceWidth = 37500;

    // What a kind offers on a form.
    enum Capability : unsigned
    {
        OffersPicture = 1u << 0,
        OffersShortDescription = 1u << 1,
        OffersLongDescription = 1u << 2,
        OffersItemLabel = 1u << 3,
        OffersPriceLabel = 1u << 4,
        OffersQuantityLabel = 1u << 5,
    };

    ~ECommFormLayoutMgr() override;

    bool GetReformatAfterMerge() const { return m_bReformatAfterMerge; }
    void SetReformatAfterMerge(bool reformat) { m_bReformatAfterMerge = reformat; }

    // A manager of the same kind with the same settings.
    ECommFormLayoutMgr* Clone() const;
    void CopyFrom(const ECommFormLayoutMgr& other);
    // The same kind with the same settings.
    bool IsEqual(const ECommFormLayoutMgr& other) const;

    // The name in the wizard's list; empty for a kind the list leaves out.
    virtual CString GetName() const = 0;
    // The picture resource of the list entry; 0 for none.
    virtual unsigned GetIconId() const = 0;
    virtual unsigned GetCapabilities() const = 0;
    bool Offers(Capability capability) const { return (GetCapabilities() & capability) != 0; }

    // Without a transaction the form is changed directly (one not in a
    // document yet).
    void BeginForm(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst, bool reformat,
                   ECommFormObject* form);
    void BeginMergeForm(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst, bool reformat,
                        ECommMergeForm* form);
    void End();
    bool IsReady() const override;
    ECommArea* GetArea() const { return m_pArea; }

    // Refresh.
    void Apply();
    void TidyAndLayout();
    // The natural size first when asked, Tidy, then Layout with reformat,
    // else the new objects flowed to the right of the others.
    void Refresh();
    // Makes and deletes the labels that come and go with their objects.
    void Tidy();
    // The kind's arrangement of every item, then the form's size and the
    // tab order.
    virtual void Layout() {}
    using WebFormLayoutMgrBase::Layout;
    // The new objects in a row to the right of the others.
    void FlowNewObjects();
    // Brings the e-commerce objects to the front in reading order.
    virtual void TabOrder();

    void LayoutAll() override { Layout(); }
    void PlaceNew() override { FlowNewObjects(); }
    void OrderObjects() override { TabOrder(); }

    // Each makes the frame when given none and marks it (new or given).
    Frame* EnsureOptionPrompt(Frame* frame, int item, int option, const CString& text);
    Frame* EnsureItemLabel(Frame* frame, int item);
    Frame* EnsurePriceLabel(Frame* frame, int item);
    Frame* EnsureQuantityLabel(Frame* frame, int item);
    // Gives the object the tag, as an undoable change within a transaction.
    void MarkObject(DrawObject* object, int type, int item, int option, int radio, bool labelNext);
    void SetTag(DrawObject* object, const WebFormObjectInfo& tag);

    // Every kind's own part is its schema alone, written here before the
    // shared part.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool GetProperties(IClassProperty* properties) override
    {
        return PropertyExchangeHandler::GetProperties(properties);
    }
    bool SetProperties(IClassProperty* properties) override
    {
        return PropertyExchangeHandler::SetProperties(properties);
    }

    static const AttributeTable<ECommFormLayoutMgr>& GetAttributeTable();

protected:
    ECommFormLayoutMgr();

    bool GetReformat() const { return m_bReformat; }
    ECommObjectVisitor CollectItems() const;
    // The items a layout arranges: only the first in a repeating form.
    int CountItemsToLayout(const ECommObjectVisitor& items) const;

    // The size the object is laid out at: a new text frame's text measured
    // (in the layout width when one is given), a new object's made size at
    // least the smallest, and anyone else's present size. Zero for none.
    CSize SizeOf(DrawObject* object, int layoutWidth = 0, int smallestWidth = 0);
    CSize SizeOf(const ObjectLocation& location, int smallestWidth = 0);
    // Puts an object on the form's layer at the point with the size; an
    // object in text stays where its text holds it.
    void PlaceAt(DrawObject* object, int x, int y, const CSize& size);
    void PlaceAt(const ObjectLocation& location, int x, int y, const CSize& size);
    // The option's Fixed value text, edit box, combo box and placeholder at
    // the point, its radio buttons in a column from there with their texts
    // beside them; the block's extent. Measures only when not placing.
    CSize OptionBlock(ECommVisitorItem& item, int option, int x, int y, bool place);
    // A picture this operation made at the side each way, another at its size.
    CSize PictureSize(DrawObject* picture, int side);
    // The tallest of the item's option prompts and "Quantity:" label.
    int TallestPrompt(ECommVisitorItem& item);
    // From x: the include box on the controls row; then per option its
    // prompt on the labels row over its block on the controls row, and
    // "Quantity:" over the quantity box, each column as wide as the wider of
    // the two plus a gap. The lowest bottom on the controls row, or the
    // controls row itself when nothing stands there.
    int PlaceOptionColumns(ECommVisitorItem& item, int x, int labels, int controls);
    // The items one below the other from one gap in: the step places an
    // item from its top and answers where the next one starts. Then the
    // button below them, at least the narrowest control wide, the form
    // around its objects, and the tab order.
    void LayoutStacked(const std::function<int(ECommVisitorItem& item, int top)>& placeItem);
    // The short description over the long one from the point, each in the
    // description width and a gap below; where the next line starts.
    int PlaceDescriptions(ECommVisitorItem& item, int x, int y);
    // The form sized around its objects with a gap right and below, then
    // the tab order.
    void FinishAroundObjects(bool withTabOrder = true);
    // The form sized to the totals, then the tab order.
    void FinishWithSize(const CSize& size);

private:
    void Begin(DornelDoc* document, CmdTransaction* transaction, bool resizeFirst, bool reformat,
               ECommArea* area, bool mergeForm);
    // The label kept (made when missing) or deleted.
    void TidyLabel(bool wanted, bool make, Frame* label, const std::function<void()>& ensure);
    void DeleteFrame(Frame* frame);

    bool m_bReformatAfterMerge = false;
    bool m_bResizeFirst = false;
    bool m_bReformat = false;
    bool m_bMergeForm = false;
    ECommArea* m_pArea = nullptr;
    // Measured text, by frame and layout width, for one operation.
    std::map<std::pair<const DrawObject*, int>, CSize> m_Measured;
};
