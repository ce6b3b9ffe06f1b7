#pragma once

#include <QImage>
#include <QString>

#include <memory>

#include "document/templates/DocumentSpreadPreviewDraw.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/grids/CGridCategoryCell.h"

class DocTemplateSpreadCell;
class Spread;

namespace VorelGDI {
class CLtBitmap;
}

// Told when a cell's picture has arrived.
class DocTemplateSpreadCellThreadInterface
{
public:
    virtual ~DocTemplateSpreadCellThreadInterface() = default;
    virtual void OnSpreadCellRendered(DocTemplateSpreadCell* cell) = 0;
};

// A page of an open template in a picker's grid: a picture of the spread,
// drawn when first needed, over a tick box and the page's name.
class DocTemplateSpreadCell : public VorelUiGdi::CGridCategoryCell, public DocumentSpreadPreviewDrawInterface
{
public:
    // The side of the picture rendered.
    static constexpr int kRenderSize = 400;
    static constexpr int kTickBox = 13;
    static constexpr int kPlaceholderSize = 32;

    DocTemplateSpreadCell(Spread* spread, DocTemplateSpreadCellThreadInterface* owner, bool renderOnDemand,
                          int number);
    ~DocTemplateSpreadCell() override;

    void SetName(const QString& name);
    const QString& GetName() const { return m_strName; }
    // A change also makes the picture stale.
    void SetDrawBackgrounds(bool draw);
    bool GetDrawBackgrounds() const { return m_bDrawBackgrounds; }
    bool IsTicked() const { return m_bTicked; }
    void SetTicked(bool ticked) { m_bTicked = ticked; }
    Spread* GetSpread() const { return m_pSpread; }
    int GetNumber() const { return m_nNumber; }
    bool NeedsRender() const { return m_bNeedsRender; }
    bool HasPicture() const { return !m_picture.isNull(); }
    const QImage& GetPicture() const { return m_picture; }

    void StartRender();
    void StopRender();
    void MarkStale() { m_bNeedsRender = true; }

    // Toggles the tick; answers the new state.
    bool OnLButtonDown();
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

    // Where the tick box and the name sit in a cell of that rectangle.
    static QRect GetTickRect(const QRect& cellRect, int nameWidth, int labelHeight);

protected:
    void SpreadDrawn(DocumentSpreadPreviewDraw* drawer) override;

private:
    void DrawSelection(QPainter& painter, const QRect& rect);

    bool m_bTicked = true;
    bool m_bDrawBackgrounds = true;
    bool m_bNeedsRender = true;
    bool m_bRenderOnDemand;
    QString m_strName;
    Spread* m_pSpread;
    std::unique_ptr<DocumentSpreadPreviewDraw> m_pDrawer;
    QImage m_placeholder;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pRendered;
    QImage m_picture;
    DocTemplateSpreadCellThreadInterface* m_pOwner;
    int m_nNumber;
};
