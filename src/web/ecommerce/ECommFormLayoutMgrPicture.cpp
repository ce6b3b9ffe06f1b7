/*
 * Lays out each item in two parts: the picture with its descriptions beside it, and below them a
 * two-row strip with the name over the price at the left and the option columns to the right. The
 * step given to LayoutStacked fixes the strip's two rows, labels and controls, before anything is
 * placed on them, and returns the top of the next item.
 */
#include "web/ecommerce/ECommFormLayoutMgrPicture.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrPicture, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrPicture::GetName() const
{
    return u"Picture";
}

unsigned ECommFormLayoutMgrPicture::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrPicture>& ECommFormLayoutMgrPicture::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrPicture> table(RUNTIME_CLASS(ECommFormLayoutMgrPicture),
                                                                 &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}

void ECommFormLayoutMgrPicture::Layout()
{
    constexpr int kPictureSide = 75000;
    constexpr int kWidestCounted = 300000;
    LayoutStacked([&](ECommVisitorItem& item, int top) {
        const int left = kGap;
        DrawObject* picture = item.m_Picture.GetPageObject();
        const CSize pictureSize = PictureSize(picture, kPictureSide);
        PlaceAt(picture, left, top, pictureSize);
        // A picture wider than 300000 counts as 300000, so it moves the descriptions no further
        // right.
        const int text = picture ? left + std::min<int>(pictureSize.cx, kWidestCounted) + kGap : left;
        const int y = PlaceDescriptions(item, text, top);

        const int labels = std::max<int>(picture ? top + pictureSize.cy + kGap : top, y);
        const CSize name = SizeOf(item.m_pNameText, kPriceWidth);
        PlaceAt(item.m_pNameText, left, labels, name);
        // The name stands on the labels row too, so a name wrapped to several lines pushes the
        // controls row down.
        const int prompts = std::max<int>(name.cy, TallestPrompt(item));
        const int controls = prompts ? labels + prompts + kGap : labels;
        const CSize price = SizeOf(item.m_pPriceText, kPriceWidth);
        PlaceAt(item.m_pPriceText, left, controls, price);

        const int width = std::max(name.cx, price.cx);
        // Without name and price the option columns start at the left margin.
        int bottom = PlaceOptionColumns(item, width ? left + width + kGap : left, labels, controls);
        // PlaceOptionColumns knows nothing of the price: with controls at 1000, options ending at
        // 1100 and a price 200 high, the row ends at 1200.
        if (price.cy)
            bottom = std::max<int>(bottom, controls + price.cy);
        return bottom > controls ? bottom + kGap : controls;
    });
}
