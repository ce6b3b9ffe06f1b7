/*
 * Stacks a form's items, each with a picture at the left, texts beside it and option controls
 * underneath. Layout hands LayoutStacked a step that places one item from a given top and returns
 * the top of the next. The step sizes each object before placing it, because the later positions
 * are derived from those sizes.
 */
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrBigPic, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrBigPic::GetName() const
{
    return u"Big Picture";
}

unsigned ECommFormLayoutMgrBigPic::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrBigPic>& ECommFormLayoutMgrBigPic::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrBigPic> table(RUNTIME_CLASS(ECommFormLayoutMgrBigPic),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}

void ECommFormLayoutMgrBigPic::Layout()
{
    constexpr int kPictureSide = 150000;
    LayoutStacked([&](ECommVisitorItem& item, int top) {
        const int left = kGap;
        DrawObject* picture = item.m_Picture.GetPageObject();
        const CSize pictureSize = PictureSize(picture, kPictureSide);
        PlaceAt(picture, left, top, pictureSize);
        const int text = picture ? left + pictureSize.cx + kGap : left;

        const CSize name = SizeOf(item.m_pNameText);
        PlaceAt(item.m_pNameText, text, top, name);
        const CSize price = SizeOf(item.m_pPriceText, kPriceWidth);
        PlaceAt(item.m_pPriceText, name.cx ? text + name.cx + kGap : text, top, price);
        int y = top;
        // With neither name nor price the descriptions start level with the picture's top.
        if (const int line = std::max(name.cy, price.cy))
            y += line + kGap;
        y = PlaceDescriptions(item, text, y);

        // The lower of picture and texts decides: a picture 150000 high beside texts ending at top
        // + 90000 gives top + 150000 + kGap.
        const int labels = std::max<int>(picture ? top + pictureSize.cy + kGap : top, y);
        const int prompts = TallestPrompt(item);
        const int controls = prompts ? labels + prompts + kGap : labels;
        const int bottom = PlaceOptionColumns(item, left, labels, controls);
        // PlaceOptionColumns answers controls itself for an empty row; a second gap would then be
        // too much.
        return bottom > controls ? bottom + kGap : controls;
    });
}
