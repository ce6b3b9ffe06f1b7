#pragma once

#include <QImage>

#include "platform/ui/swatches/VUIStripCtrlInfo.h"

class DornelDoc;
class Spread;

// One page of the design template in the template strip: as wide as its
// pages are for the strip's height, its thumbnail drawn once per size.
class PageInfo : public VUIStripCtrlInfo
{
public:
    PageInfo(DornelDoc* templateDocument, Spread* spread);

    int GetItemWidth(int height) const override;
    void DrawItem(QPainter& painter, const QRect& rect, bool selected) override;
    void ResetCache() override { m_Thumbnail = QImage(); }

    Spread* GetSpread() const { return m_pSpread; }
    bool HasThumbnail() const { return !m_Thumbnail.isNull(); }

private:
    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    QImage m_Thumbnail;
};
