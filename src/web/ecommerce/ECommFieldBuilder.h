#pragma once

#include <functional>

#include "model/forms/WebFormComboItemArray.h"
#include "platform/mfc/CString.h"

class DrawObject;
class ECommFormLayoutMgr;
class ECommObjectVisitor;
class ECommOptionInfo;
class Frame;
class NameValueList;
class ObjectLocation;
struct ECommFormLayoutChoice;
struct ECommVisitorItem;

// Makes, replaces and deletes the generated objects of one item of an
// e-commerce form after a wizard: the picture and description fields of a
// repeating form, the quantity box and the controls of each product option.
// Everything goes through the form's layout manager, inside its operation;
// placing is left to its layout or flow.
class ECommFieldBuilder
{
public:
    static constexpr int kOptionMaxLength = 200;
    static constexpr int kPictureFieldSide = 56250;

    explicit ECommFieldBuilder(ECommFormLayoutMgr& layout) : m_Layout(layout) {}

    // The picture, description and quantity builders give back what the
    // item holds afterwards, or null when it is off.
    DrawObject* BuildItemPictureField(bool on, ECommVisitorItem& item);
    Frame* BuildShortDescField(bool on, Frame* frame);
    Frame* BuildLongDescField(bool on, Frame* frame);
    // An unchanged box (same name and quantity) is kept as the user left it.
    DrawObject* BuildQuantityBox(bool on, ECommVisitorItem& item, const CString& controlName, int itemIndex,
                                 int quantity);

    void BuildPayPalOptionControls(int option, bool present, ECommVisitorItem& item,
                                   const ECommOptionInfo& info, NameValueList& values);
    void BuildRomanCartOptionControls(int itemIndex, int option, bool present, ECommVisitorItem& item,
                                      const ECommOptionInfo& info, NameValueList& values);
    void BuildMalsOptionControls(int itemIndex, int option, bool present, ECommVisitorItem& item,
                                 const ECommOptionInfo& info, NameValueList& values);
    // A new text frame of the text followed by one merge field, tagged with
    // the type, item 0 and the option; null without a document.
    Frame* MakeMergeFieldFrame(const CString& prefix, const CString& field, int type, int option = 0);
    // An item's name or price label, made or rewritten with the text, or
    // deleted when it is not shown; a repeating form's holds a merge field
    // of the column after the text, and one there stays. The item's slot is
    // emptied either way.
    void UpdateItemLabel(bool show, bool merged, Frame*& label, const CString& text, const CString& column,
                         int type, int itemIndex);
    // What an item's labels show: nothing for an item out of use.
    struct ItemLabels
    {
        bool inUse = false;
        CString name;
        CString price;
    };
    // The name and price labels of the first count items; a mixed state
    // leaves every item's as it is. A repeating form's (database) hold merge
    // fields of the name column and of "price".
    void UpdateItemLabels(ECommObjectVisitor& items, const ECommFormLayoutChoice& layout, bool database,
                          int count, const CString& nameColumn,
                          const std::function<ItemLabels(int index)>& labels);
    // A repeating form's picture, description and quantity fields and its
    // placeholder option controls with their prompts.
    void BuildPlaceholders(ECommVisitorItem& item, const ECommFormLayoutChoice& layout);
    // The control takes the placeholder's anchor name and width and its place.
    void ReplaceDummyOption(const ObjectLocation& dummy, DrawObject* control);

    static CString GetRomanCartControlName(int itemIndex, int option);
    static CString GetMalsControlName(int itemIndex, bool priceChange);
    // The choices of a price-changing PayPal option as the controls send
    // them ("Large:2.50" sends "Large"), each one's value and amount set as
    // pairs; without a ":" the amount is "1.00".
    static WebFormComboItemArray PreparePayPalPriceItems(int option, const WebFormComboItemArray& items,
                                                         NameValueList& values);

private:
    enum class Provider
    {
        PayPal,
        RomanCart,
        Mals
    };

    void BuildOptionControls(Provider provider, const CString& controlName, int tagItem, int option,
                             bool present, ECommVisitorItem& item, const ECommOptionInfo& info,
                             const WebFormComboItemArray& items);
    Frame* BuildMergeFieldFrame(bool on, Frame* frame, const char16_t* field, int type);
    // The new object where the located one was (in its stacking place), or
    // added as a new object when nothing was there; null deletes.
    void PutInPlace(const ObjectLocation& location, DrawObject* object);

    ECommFormLayoutMgr& m_Layout;
};
