// The web objects of old documents: marquees and HTML fragments.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {

constexpr int kMarqueeLines = 28;
constexpr int kMarqueeLineSize = 654;

void PlaceInRect(DrawObject& object, const CRect& rect)
{
    object.SetSize(CSize(rect.Width(), rect.Height()));
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
}

int MarqueeSize(int code)
{
    return code == 15 || code == 25 || code == 50 ? code : 75;
}

int MarqueeSpeed(int code)
{
    return code == 2 || code == 4 || code == 7 ? code : 11;
}

} // namespace

int COldDocuments::AddMarquee(int page, int objectId, const OldRecord& marquee)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    auto* object = new AnimatedMarqueeObject(m_document.GetResourceManager());
    object->SetBackgroundColour(ColourFromRef(marquee.Int32(24)).release());
    object->ClearMessages(true);
    // Lines past the third repeat the third; a count no marquee shows is cut.
    const int lines = std::clamp(marquee.Int32(20), 0, kMaxMarqueeLines);
    for (int line = 0; line < lines; ++line) {
        const int at = kMarqueeLines + std::min(line, 2) * kMarqueeLineSize;
        auto* message = new AnimatedMarqueeParam;
        message->SetSize(MarqueeSize(marquee.Int32(at)));
        message->SetSpeed(MarqueeSpeed(marquee.Int32(at + 4)));
        message->SetDirection(marquee.Int32(at + 8) == 2 ? AnimatedMarqueeParam::LeftToRight
                                                           : AnimatedMarqueeParam::RightToLeft);
        const int position = marquee.Int32(at + 12);
        message->SetPosition(position == 1   ? AnimatedMarqueeParam::Top
                             : position == 2 ? AnimatedMarqueeParam::Middle
                                             : AnimatedMarqueeParam::Bottom);
        message->SetText(marquee.Text(at + 16, 300));
        auto* link = new Hyperlink;
        link->SetURL(marquee.Text(at + 316, 300));
        message->SetHyperlink(link);
        message->SetColour(ColourFromRef(marquee.Int32(at + 616)).release());
        message->SetFont(marquee.Text(at + 620, 30));
        const int style = marquee.Int32(at + 650);
        message->SetStyle((style == 1 || style == 3 ? AnimatedMarqueeParam::Bold : 0) |
                          (style == 2 || style == 3 ? AnimatedMarqueeParam::Italic : 0));
        object->AddMessage(message);
    }
    PlaceInRect(*object, ConvertRect(marquee, 0, page));
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddHtmlFragment(int page, int objectId, const OldRecord& fragment)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    auto* object = new HTMLFragmentObject;
    object->SetCode(fragment.PointerText(16));
    PlaceInRect(*object, ConvertRect(fragment, 0, page));
    Place(object, *spread, objectId);
    return 1;
}
