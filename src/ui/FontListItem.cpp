/*
 * Builds a font item from a face name and turns it back into Qt fonts of a wanted height.
 * FromFaceName is the one place where an item is made: property reading and archive loading both
 * go through it, so metrics are measured again on the machine that loads. CreateFont relies on
 * those metrics to convert a cell height to a character height.
 */
#include "ui/FontListItem.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

namespace {

const char16_t kFaceNameKey[] = u"FaceName";

} // namespace

FontListItem FontListItem::FromFaceName(const CString& faceName)
{
    FontListItem item;
    item.m_logFont = LOGFONT();
    item.m_logFont.lfFaceName = faceName.Left(kMaxFaceName);
    item.m_logFont.lfHeight = kStoredHeight;
    item.m_logFont.lfWeight = FW_DONTCARE;
    item.m_logFont.lfCharSet = DEFAULT_CHARSET;
    if (!item.m_logFont.lfFaceName.IsEmpty()) {
        // Measured with CreateFont(0), which reads the logical font, so the fields above must be
        // set first.
        const QFontMetrics metrics(item.CreateFont(0));
        item.m_metrics.tmHeight = metrics.height();
        item.m_metrics.tmAveCharWidth = metrics.averageCharWidth();
        item.m_metrics.tmMaxCharWidth = metrics.maxWidth();
    }
    return item;
}

QFont FontListItem::CreateFont(int height) const
{
    QFont font(m_logFont.lfFaceName.ToQString());
    font.setItalic(m_logFont.lfItalic != 0);
    if (height == 0) {
        font.setPixelSize(std::max(1, int(std::abs(m_logFont.lfHeight))));
        if (m_logFont.lfWeight != FW_DONTCARE)
            font.setWeight(QFont::Weight(std::clamp(int(m_logFont.lfWeight), 1, 1000)));
        return font;
    }
    // A cell height: the stored height's metrics give the em it takes.
    const int stored = std::max(1, int(std::abs(m_logFont.lfHeight)));
    const int cell = m_metrics.tmHeight > 0 ? m_metrics.tmHeight : stored;
    // With a stored height of 100 and a measured cell of 120, a request for 60 gives an em of 50.
    // A negative height is the em itself: -24 gives 24. Without metrics the cell equals the stored
    // height, so a positive request passes unchanged.
    const int em = height > 0 ? height * stored / cell : -height;
    font.setPixelSize(std::max(1, em));
    return font;
}

bool FontListItem::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    node->SetValue(kFaceNameKey, CVariant(m_logFont.lfFaceName));
    return true;
}

bool FontListItem::SetProperties(IClassProperty* node)
{
    CVariant value;
    CString face;
    // The item is replaced after the read has succeeded, so a failure leaves it as it was.
    if (!node || !node->GetValue(kFaceNameKey, value) || !value.ToString(face))
        return false;
    *this = FromFaceName(face);
    return true;
}

void FontListItem::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    CString face = m_logFont.lfFaceName;
    VCFF::Serialize(ar, face);
    if (ar.IsLoading())
        *this = FromFaceName(face);
}
