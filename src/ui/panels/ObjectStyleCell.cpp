#include "ui/panels/ObjectStyleCell.h"

#include <QPainter>
#include <QPalette>

#include <memory>

#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "document/designgallery/RenderObjectsThumbnail.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/text/CStory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "ui/previews/ObStyleAttPreviewWnd.h"

namespace {

// The sample's square.
constexpr LONG kSampleSide = 50000;
// A style of preview kind 3 shows on the rounded rectangle.
constexpr int kAlwaysRectangle = 3;
// Text previews: artistic text 48 points high.
constexpr int kTextKind = -1;
constexpr int kSampleTextSize = 48000;

std::unique_ptr<DornelDoc>& Scratch()
{
    static std::unique_ptr<DornelDoc> document;
    return document;
}

} // namespace

ObjectStyleCell::ObjectStyleCell(ObStyleSheet* owner, ObStyle* style) : m_pOwner(owner), m_pStyle(style)
{
    if (m_pStyle)
        SetText(m_pStyle->GetLabel().ToQString());
}

ObjectStyleCell::~ObjectStyleCell() = default;

void ObjectStyleCell::SetStyle(ObStyleSheet* owner, ObStyle* style, bool repaint)
{
    if (!owner || !style)
        return;
    m_pOwner = owner;
    m_pStyle = style;
    SetText(style->GetLabel().ToQString());
    m_preview = QPixmap();
    if (repaint)
        Invalidate();
}

QString ObjectStyleCell::GetToolTip() const
{
    if (!m_pStyle)
        return QString();
    CString text;
    m_pStyle->GetDescription(text);
    return text.ToQString();
}

std::unique_ptr<DornelDoc> ObjectStyleCell::NewScratchDocument()
{
    return ObStyleAttPreviewWnd::MakeSampleDocument();
}

DornelDoc* ObjectStyleCell::ScratchDocument()
{
    std::unique_ptr<DornelDoc>& document = Scratch();
    if (!document)
        document = NewScratchDocument();
    return document.get();
}

void ObjectStyleCell::ReleaseScratchDocument()
{
    Scratch().reset();
}

Kernel::CPtr<VorelGDI::CBitmap> ObjectStyleCell::RenderStylePreview(ObStyle& style, int width, int height,
                                                                     int kind, const CString& text)
{
    // The panel's shared document while it is open; otherwise (a style
    // file written with no panel) one for this picture alone, so that no
    // document outlives the program's own.
    std::unique_ptr<DornelDoc> own;
    DornelDoc* document = Scratch().get();
    if (!document) {
        own = NewScratchDocument();
        document = own.get();
    }
    Spread* spread = document ? document->GetSpreadOfPage(0) : nullptr;
    Layer* layer = spread ? spread->GetNextLayer() : nullptr;
    if (!layer || width <= 0 || height <= 0)
        return nullptr;
    // The user's scheme colours show as they do in the user's document.
    if (DornelDoc* own = style.GetDocument(); own && own->GetColourScheme())
        document->ApplyColourScheme(*own->GetColourScheme(), 7);
    DrawObject* sample = nullptr;
    if (kind == kTextKind) {
        auto* art = static_cast<ArtTextObject*>(ObStyle::CreatePreviewObject(kTextKind));
        art->CreateStory(document->GetStoryRoot());
        art->GetArtStory()->SetText(text);
        art->SetTextSize(kSampleTextSize);
        art->FitToRect(CRect(0, 0, kSampleSide, kSampleSide), false);
        sample = art;
    } else {
        sample = ObStyle::CreatePreviewObject(kind);
    }
    layer->AddObject(sample, true);
    {
        Selection one(document, sample);
        SelectionAttributes(one).ApplyObjectStyle(&style);
    }
    const Kernel::CPtr<VorelGDI::CLtBitmap> picture = RenderObjectsThumbnail(document, {sample});
    // The steps that styled the sample hold it: they go before it does.
    document->GetCmdStack()->Clear();
    sample->Unlink();
    delete sample;
    if (!picture)
        return nullptr;
    // Fitted into the size, keeping its proportions, centred.
    QImage fitted(width, height, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    const QImage scaled =
        picture->GetImage().scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted);
    painter.drawImage((width - scaled.width()) / 2, (height - scaled.height()) / 2, scaled);
    painter.end();
    return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(fitted));
}

QPixmap ObjectStyleCell::RenderPreview(ObStyle& style, int size)
{
    ScratchDocument();
    const Kernel::CPtr<VorelGDI::CBitmap> picture =
        RenderStylePreview(style, size, size, style.GetPreviewStyle() == kAlwaysRectangle ? 0 : kPreviewKey, {});
    const auto* bitmap = dynamic_cast<const VorelGDI::CLtBitmap*>(picture.get());
    return bitmap ? QPixmap::fromImage(bitmap->GetImage()) : QPixmap();
}

const QPixmap& ObjectStyleCell::GetPreview()
{
    if (!m_preview.isNull() || !m_pStyle)
        return m_preview;
    // The style's own picture: the one its file kept, else drawn now (in
    // the cells' shared document) and kept by the style, so that its file
    // keeps it too.
    ScratchDocument();
    VorelGDI::CBitmap* stored = m_pStyle->GetPreviewFor(kPreviewKey);
    if (!stored)
        stored = m_pStyle->GetFirstPreview();
    if (auto* bitmap = dynamic_cast<VorelGDI::CLtBitmap*>(stored); bitmap && !bitmap->GetImage().isNull())
        m_preview = QPixmap::fromImage(bitmap->GetImage());
    else
        m_preview = RenderPreview(*m_pStyle, kPreviewSize);
    return m_preview;
}

void ObjectStyleCell::Draw(QPainter& painter, const QRect& cellRect, bool selected)
{
    const QPalette palette;
    QRect box = cellRect;
    if (selected) {
        painter.fillRect(box, palette.color(QPalette::Highlight));
        box.adjust(2, 2, -2, -2);
    }
    painter.fillRect(box, palette.color(QPalette::Base));
    const QPixmap& preview = GetPreview();
    if (preview.isNull())
        return;
    QSize size = preview.size();
    // Larger pictures are scaled down keeping their proportions.
    if (size.width() > box.width() || size.height() > box.height())
        size.scale(box.size(), Qt::KeepAspectRatio);
    const QRect target(box.center() - QPoint(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(target, preview);
    painter.restore();
}
