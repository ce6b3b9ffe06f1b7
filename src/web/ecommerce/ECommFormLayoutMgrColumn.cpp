/*
 * Arranges each item as one centred column with its descriptions to the right, and leaves the
 * stacking of the items to LayoutStacked. An item takes two passes: the first measures everything
 * that goes into the column to find its width, the second places the objects around the centre
 * line from the top down. OptionBlock serves both passes, measuring or placing by its last
 * argument.
 */
#include "web/ecommerce/ECommFormLayoutMgrColumn.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrColumn, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrColumn::GetName() const
{
    return u"Column";
}

unsigned ECommFormLayoutMgrColumn::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrColumn>& ECommFormLayoutMgrColumn::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrColumn> table(RUNTIME_CLASS(ECommFormLayoutMgrColumn),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}

void ECommFormLayoutMgrColumn::Layout()
{
    constexpr int kPictureSide = 75000;
    LayoutStacked([&](ECommVisitorItem& item, int top) {
        const int left = kGap;
        DrawObject* picture = item.m_Picture.GetPageObject();
        const CSize pictureSize = PictureSize(picture, kPictureSide);
        const CSize include = SizeOf(item.m_IncludeBox);
        const CSize name = SizeOf(item.m_pNameText);
        const CSize price = SizeOf(item.m_pPriceText, kPriceWidth);
        const CSize quantityLabel = SizeOf(item.m_pQuantityLabel);
        const CSize quantity = SizeOf(item.m_QuantityEdit, kMinControlWidth);
        // Include box and name are centred together as one line; the gap counts only when both are
        // there.
        const int line = include.cx + (include.cx && name.cx ? kGap : 0) + name.cx;
        int width = std::max<int>(
            {int(pictureSize.cx), line, int(price.cx), int(quantityLabel.cx), int(quantity.cx)});
        // The widest prompt or option block also widens the column, so this has to finish before
        // the centre is computed.
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o)
            width = std::max<int>(
                {width, int(SizeOf(item.m_OptionPrompt[o]).cx), int(OptionBlock(item, o, 0, 0, false).cx)});
        // Half the width is rounded up and each object's own half down, so nothing starts left of
        // the margin: a width of 5 gives left + 3, and the widest object starts at left + 1.
        const int centre = left + (width + 1) / 2;
        const auto centred = [&](DrawObject* object, const CSize& size, int& y, bool gapBelow) {
            // A missing object returns before y moves, so it leaves no empty gap in the column.
            if (!object)
                return;
            PlaceAt(object, centre - size.cx / 2, y, size);
            y += size.cy + (gapBelow ? kGap : 0);
        };

        int y = top;
        centred(picture, pictureSize, y, true);
        if (line) {
            const int start = centre - line / 2;
            PlaceAt(item.m_IncludeBox, start, y, include);
            // Measured back from the line's end, which falls right after the include box and its
            // gap, or on start when there is no box.
            PlaceAt(item.m_pNameText, start + line - name.cx, y, name);
            // No gap is added here, so the price follows directly under the name.
            y += std::max(include.cy, name.cy);
        }
        centred(item.m_pPriceText, price, y, true);
        for (int o = 0; o < ECommVisitorItem::kOptionSlots; ++o) {
            centred(item.m_OptionPrompt[o], SizeOf(item.m_OptionPrompt[o]), y, true);
            // Measured again because the block's left edge depends on its own width; an empty
            // block takes no room.
            const CSize block = OptionBlock(item, o, 0, 0, false);
            if (!block.cx && !block.cy)
                continue;
            OptionBlock(item, o, centre - block.cx / 2, y, true);
            y += block.cy + (block.cy ? kGap : 0);
        }
        centred(item.m_pQuantityLabel, quantityLabel, y, true);
        centred(item.m_QuantityEdit.GetPageObject(), quantity, y, true);

        // The descriptions begin level with the item's top, so the item ends at the lower of the
        // two columns.
        const int descriptions = PlaceDescriptions(item, left + width + kGap, top);
        return std::max(y, descriptions);
    });
}
