#pragma once

#include <QPixmap>

#include <memory>

#include "model/styles/ObStyle.h"
#include "platform/ui/grids/CGridCategoryCell.h"

class DornelDoc;
class ObStyleSheet;

// An object style's preview in a category grid: the style drawn on a
// sample shape (its stored picture when it carries one), the style's
// description as the tooltip. The samples are drawn in one scratch
// document that every cell shares.
class ObjectStyleCell : public VorelUiGdi::CGridCategoryCell
{
public:
    // The preview's side in pixels, and the shape a style's preview uses.
    static constexpr int kPreviewSize = 66;
    static constexpr int kPreviewKey = 36;

    // The owner is the sheet the style was listed from.
    ObjectStyleCell(ObStyleSheet* owner, ObStyle* style);
    ~ObjectStyleCell() override;

    ObStyle* GetStyle() const { return m_pStyle.get(); }
    ObStyleSheet* GetOwner() const { return m_pOwner; }
    // Replaces both and drops the preview; null arguments are ignored.
    void SetStyle(ObStyleSheet* owner, ObStyle* style, bool repaint);

    QString GetToolTip() const override;
    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;

    // The preview as drawn (made on first need); null when none can be made.
    const QPixmap& GetPreview();
    // The style drawn on its sample shape in the scratch document, the
    // size given; null without a style.
    static QPixmap RenderPreview(ObStyle& style, int size);
    // The styles' preview renderer: the style drawn on a sample of the kind
    // (-1: artistic text showing the text) in the scratch document, fitted
    // into the size; null when nothing could be drawn.
    static Kernel::CPtr<VorelGDI::CBitmap> RenderStylePreview(ObStyle& style, int width, int height, int kind,
                                                              const CString& text);
    // Closes the shared scratch document (the Styles panel, when it goes).
    static void ReleaseScratchDocument();

private:
    // The cells' shared document, made on first need.
    static DornelDoc* ScratchDocument();
    static std::unique_ptr<DornelDoc> NewScratchDocument();

    ObStyleSheet* m_pOwner;
    ObStylePtr m_pStyle;
    QPixmap m_preview;
};
