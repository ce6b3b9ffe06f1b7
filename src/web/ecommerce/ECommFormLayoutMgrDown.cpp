/*
 * Fills a block of fixed width per item: include box, name and price on one line, then
 * descriptions and picture, then one line per option and one for the quantity. LayoutStacked calls
 * the step for each item, and a running y carries the position from line to line. A line adds its
 * tallest object and a gap to y, or nothing when it is empty. Widths are settled from the outside
 * in, so the price is measured before the name and the picture before the text beside it.
 */
#include "web/ecommerce/ECommFormLayoutMgrDown.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrDown, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrDown::GetName() const
{
    return u"Down Left Layout";
}

unsigned ECommFormLayoutMgrDown::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrDown>& ECommFormLayoutMgrDown::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrDown> table(RUNTIME_CLASS(ECommFormLayoutMgrDown),
                                                              &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}

void ECommFormLayoutMgrDown::Layout()
{
    constexpr int kItemWidth = 375000;
    constexpr int kPriceLayoutWidth = 75000;
    constexpr int kPictureSide = 75000;
    constexpr int kWidestCounted = 300000;
    constexpr int kRightAligned = 2;
    constexpr int kJustified = 3;
    LayoutStacked([&](ECommVisitorItem& item, int top) {
        const int end = kItemWidth - kGap;

        const CSize include = SizeOf(item.m_IncludeBox);
        PlaceAt(item.m_IncludeBox, kGap, top, include);
        // The alignment below goes only to a frame that counts as created; any other price text
        // keeps its paragraph setting.
        const bool newPrice = IsCreated(item.m_pPriceText);
        const CSize price = SizeOf(item.m_pPriceText, kPriceLayoutWidth);
        // Placed back from the right edge, so prices of different widths all end at the same x.
        PlaceAt(item.m_pPriceText, end - price.cx, top, price);
        if (newPrice)
            SetParagraphAttribute(item.m_pPriceText, kRightAligned);
        const int nameX = kGap + (include.cx ? include.cx + kGap : 0);
        // The name gets what is left between nameX and one gap before the price. At least 1 is
        // passed because a layout width of 0 means none was given.
        const CSize name =
            SizeOf(item.m_pNameText, std::max(1, kItemWidth - 2 * kGap - int(price.cx) - nameX));
        PlaceAt(item.m_pNameText, nameX, top, name);
        int y = top;
        if (const int line = std::max({include.cy, price.cy, name.cy}))
            y += line + kGap;

        // One description stands beside the picture, the long one by preference; when both exist
        // the short one takes a full line above.
        Frame* beside = item.m_pLongDesc ? item.m_pLongDesc : item.m_pShortDesc;
        if (item.m_pShortDesc && item.m_pLongDesc) {
            const CSize size = SizeOf(item.m_pShortDesc, end - kGap);
            PlaceAt(item.m_pShortDesc, kGap, y, size);
            y += size.cy + kGap;
        }
        DrawObject* picture = item.m_Picture.GetPageObject();
        const CSize pictureSize = PictureSize(picture, kPictureSide);
        PlaceAt(picture, kGap, y, pictureSize);
        // At most 300000 of the picture's width counts: one 400000 wide still puts the text at
        // 300000 + 2 * kGap, which leaves it a width of 75000 - 3 * kGap.
        const int text = kGap + (picture ? std::min<int>(pictureSize.cx, kWidestCounted) + kGap : 0);
        const bool newText = IsCreated(beside);
        const CSize description = SizeOf(beside, std::max(1, end - text));
        PlaceAt(beside, text, y, description);
        if (beside && newText)
            SetParagraphAttribute(beside, kJustified);
        if (const int line = std::max(pictureSize.cy, description.cy))
            y += line + kGap;

        // One x for the controls of all lines: the widest prompt or label, plus the left margin
        // and a gap between. It must be known before the first option is placed.
        int column = SizeOf(item.m_pQuantityLabel).cx;
        for (Frame* prompt : item.m_OptionPrompt)
            column = std::max<int>(column, SizeOf(prompt).cx);
        column += 2 * kGap;
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            const CSize prompt = SizeOf(item.m_OptionPrompt[o]);
            PlaceAt(item.m_OptionPrompt[o], kGap, y, prompt);
            const CSize block = OptionBlock(item, o, column, y, true);
            // The option's prompt and block share a top, and the taller one sets the line; an
            // unused option takes no line.
            if (const int line = std::max(prompt.cy, block.cy))
                y += line + kGap;
        }
        const CSize label = SizeOf(item.m_pQuantityLabel);
        PlaceAt(item.m_pQuantityLabel, kGap, y, label);
        const CSize quantity = SizeOf(item.m_QuantityEdit, kMinControlWidth);
        PlaceAt(item.m_QuantityEdit, column, y, quantity);
        if (const int line = std::max(label.cy, quantity.cy))
            y += line + kGap;
        return y;
    });
}
