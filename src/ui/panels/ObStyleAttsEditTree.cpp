#include "ui/panels/ObStyleAttsEditTree.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QPixmap>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/styles/ObStyleAtt.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CPenSession.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/swatches/FillSample.h"

namespace {

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kAttributeRole = Qt::UserRole + 1;
// The swatch's side inside its frame.
constexpr int kSwatchSide = 12;

QTreeWidgetItem* ItemOf(ObStyleEditTree::Item item)
{
    return static_cast<QTreeWidgetItem*>(item);
}

bool IsTicked(const QTreeWidgetItem* item)
{
    return item->checkState(kLabelColumn) == Qt::Checked;
}

// The line's detail drawn black across a square of that side, in
// hundredths of a pixel: a corner for the join, a stub for the cap, a line
// from its end for an arrowhead.
QImage DrawLineDetail(const VorelGDI::CLineStyle& line, ObStyleValueSwatch::LineDetail detail, int side)
{
    const int w = 100 * side;
    const int h = 100 * side;
    const POINT middle{w / 2, h / 2};
    std::unique_ptr<VorelGDI::CLineStyle> drawn(line.Clone());
    std::vector<POINT> points;
    switch (detail) {
    case ObStyleValueSwatch::kJoin:
        drawn->SetWidth(drawn->GetWidth() * 3);
        points = {{0, h}, middle, {w, h}};
        break;
    case ObStyleValueSwatch::kCap:
        drawn->SetWidth(drawn->GetWidth() * 3);
        drawn->SetStartLineEnd(0);
        drawn->SetFinishLineEnd(0);
        points = {{0, middle.y}, middle};
        break;
    case ObStyleValueSwatch::kStartEnd:
        points = {{drawn->GetStartLineEnd() != 0 ? int(std::lround(0.75 * w)) : 0, middle.y}, {w, middle.y}};
        break;
    case ObStyleValueSwatch::kFinishEnd:
        points = {{0, middle.y}, {drawn->GetFinishLineEnd() != 0 ? w - int(std::lround(0.75 * w)) : w, middle.y}};
        break;
    case ObStyleValueSwatch::kNoDetail:
        break;
    }
    VorelGDI::CBitmapRC context(side, side, 32, true);
    if (!context.GetBitmap())
        return QImage();
    if (!points.empty()) {
        context.SetMapMode(true);
        context.SetViewTransform(V2DLtGeneral(CRect(0, 0, side, side), CRect(0, 0, w, h)));
        VorelGDI::CPenSession pen(context, VorelGDI::CFillSolid(DWORD(0)), VorelGDI::CTransparencyNone(), *drawn);
        context.Polyline(points.data(), int(points.size()));
    }
    return context.GetBitmap()->GetImage().copy();
}

// The pictures side by side, each stretched over a square of that side,
// played in thousandths of a pixel.
QImage DrawPictures(const std::vector<const VorelGDI::CGDIMetafile*>& pictures, int side)
{
    const int width = side * int(pictures.size());
    VorelGDI::CBitmapRC context(width, side, 32, true);
    if (!context.GetBitmap())
        return QImage();
    constexpr int kScale = 1000;
    context.SetMapMode(true);
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, width, side), CRect(0, 0, width * kScale, side * kScale)));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) {
            const int left = int(i) * side * kScale;
            context.PlayMetaFile(*pictures[i], RECT{left, 0, left + side * kScale, side * kScale});
        }
    return context.GetBitmap()->GetImage().copy();
}

} // namespace

ObStyleAttsEditTree::ObStyleAttsEditTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QString::number(IDC_TREE));
    setColumnCount(2);
    setHeaderHidden(true);
    header()->setSectionResizeMode(kLabelColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(kValueColumn, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemChanged, this, &ObStyleAttsEditTree::OnItemChanged);
}

ObStyleAttsEditTree::~ObStyleAttsEditTree() = default;

ObStyleAtt* ObStyleAttsEditTree::AttributeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<ObStyleAtt*>(item->data(kLabelColumn, kAttributeRole).value<void*>()) : nullptr;
}

void ObStyleAttsEditTree::SetStyle(ObStyle* style)
{
    m_bUpdating = true;
    m_pStyle = style;
    clear();
    if (m_pStyle)
        m_pStyle->FillEditTree(*this);
    // Every ticked row's ancestors are ticked.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (IsTicked(*it))
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                up->setCheckState(kLabelColumn, Qt::Checked);
    m_bUpdating = false;
    if (topLevelItemCount() > 0)
        scrollToItem(topLevelItem(0));
}

void ObStyleAttsEditTree::RefreshValues()
{
    m_bUpdating = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ShowValue(*it);
    m_bUpdating = false;
    viewport()->update();
}

QTreeWidgetItem* ObStyleAttsEditTree::FindItemById(int id) const
{
    for (QTreeWidgetItemIterator it(const_cast<ObStyleAttsEditTree*>(this)); *it; ++it)
        if (ObStyleAtt* attribute = AttributeOf(*it); attribute && attribute->GetKindId() == id)
            return *it;
    return nullptr;
}

ObStyleEditTree::Item ObStyleAttsEditTree::AddItem(const CString& text, Item parent, bool checked,
                                                    ObStyleAtt* attribute)
{
    auto* item = parent ? new QTreeWidgetItem(ItemOf(parent)) : new QTreeWidgetItem(this);
    item->setText(kLabelColumn, text.ToQString());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(kLabelColumn, kAttributeRole, QVariant::fromValue(static_cast<void*>(attribute)));
    item->setCheckState(kLabelColumn, checked ? Qt::Checked : Qt::Unchecked);
    // The top rows head their groups.
    if (!parent) {
        const QPalette palette;
        for (int column : {kLabelColumn, kValueColumn})
            item->setBackground(column, palette.color(QPalette::Button));
    }
    ShowValue(item);
    return item;
}

ObStyleEditTree::Item ObStyleAttsEditTree::GetParentItem(Item item) const
{
    return item ? ItemOf(item)->parent() : nullptr;
}

ObStyleEditTree::Item ObStyleAttsEditTree::FindChild(Item parent, const CString& text) const
{
    const QString wanted = text.ToQString();
    const int count = parent ? ItemOf(parent)->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = parent ? ItemOf(parent)->child(i) : topLevelItem(i);
        if (child->text(kLabelColumn) == wanted)
            return child;
    }
    return nullptr;
}

bool ObStyleAttsEditTree::IsItemChecked(Item item) const
{
    return item && IsTicked(ItemOf(item));
}

void ObStyleAttsEditTree::SetItemChecked(Item item, bool checked)
{
    if (item)
        ItemOf(item)->setCheckState(kLabelColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void ObStyleAttsEditTree::ExpandItem(Item item)
{
    if (item)
        ItemOf(item)->setExpanded(true);
}

QColor ObStyleAttsEditTree::Blend(const QColor& first, const QColor& second, double firstShare)
{
    auto mix = [firstShare](int a, int b) { return int(a * firstShare + b * (1 - firstShare) + 0.5); };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                  mix(first.blue(), second.blue()));
}

QColor ObStyleAttsEditTree::ValueBackground(const QPalette& palette)
{
    return Blend(palette.color(QPalette::Base), palette.color(QPalette::Button), 0.7);
}

QBrush ObStyleAttsEditTree::ValueBrush(ObStyleAtt::ValueBackground kind, const QPalette& palette)
{
    using Kind = ObStyleAtt::ValueBackground;
    if (kind == Kind::None)
        return QBrush();
    if (kind == Kind::Plain)
        return ValueBackground(palette);
    // Left to right, from the plain background to the highlight (enabled)
    // or the button face (disabled).
    const QColor window = palette.color(QPalette::Base);
    const QColor end = kind == Kind::EffectEnabled ? Blend(window, palette.color(QPalette::Highlight), 0.3)
                                                   : Blend(window, palette.color(QPalette::Button), 0.2);
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, ValueBackground(palette));
    gradient.setColorAt(1, end);
    return QBrush(gradient);
}

QImage ObStyleAttsEditTree::DrawSwatch(const ObStyleValueSwatch& swatch, int side)
{
    const int squares = swatch.kind == ObStyleValueSwatch::Pictures ? std::max(1, int(swatch.pictures.size())) : 1;
    QImage image(squares * side + 2, side + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect inside(1, 1, side, side);
    if (swatch.kind == ObStyleValueSwatch::Fill) {
        if (swatch.fill && !swatch.fill->IsNone()) {
            // A transparency holds levels, not colours: it cannot paint.
            const CRect controls = VorelGDI::CFill::GetDefaultControlRect();
            painter.drawImage(inside.topLeft(),
                              swatch.fill->IsTransparency()
                                  ? RenderTransparencySample(*swatch.fill, inside.size(), controls)
                                  : RenderFillSample(*swatch.fill, inside.size(), controls));
        } else {
            // No fill: white and grey squares, split at the middle.
            const int half = side / 2;
            painter.fillRect(inside, QColor(255, 255, 255));
            painter.fillRect(QRect(1 + half, 1, side - half, half), QColor(127, 127, 127));
            painter.fillRect(QRect(1, 1 + half, half, side - half), QColor(127, 127, 127));
        }
    }
    if (swatch.kind == ObStyleValueSwatch::Line && swatch.line)
        painter.drawImage(inside.topLeft(), DrawLineDetail(*swatch.line, swatch.detail, side));
    if (swatch.kind == ObStyleValueSwatch::Pictures && !swatch.pictures.empty())
        painter.drawImage(inside.topLeft(), DrawPictures(swatch.pictures, side));
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, image.width() - 1, image.height() - 1));
    return image;
}

void ObStyleAttsEditTree::ShowValue(QTreeWidgetItem* item)
{
    const ObStyleAtt* attribute = AttributeOf(item);
    if (!attribute || !item->parent())
        return;
    item->setText(kValueColumn, attribute->GetValueCellText().ToQString());
    const ObStyleValueSwatch swatch = attribute->GetValueSwatch();
    // A pixmap rather than an icon: a two-piece border's swatch is wider
    // than the others.
    item->setData(kValueColumn, Qt::DecorationRole,
                  swatch.kind == ObStyleValueSwatch::NoSwatch ? QVariant()
                                                              : QVariant(QPixmap::fromImage(DrawSwatch(swatch, kSwatchSide))));
    const QPalette palette;
    item->setBackground(kValueColumn, ValueBrush(attribute->GetValueBackground(), palette));
    // A disabled attribute shows grey.
    const QColor text = palette.color(attribute->IsEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::Text);
    for (int column : {kLabelColumn, kValueColumn})
        item->setForeground(column, text);
}

void ObStyleAttsEditTree::OnItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_bUpdating || column != kLabelColumn || !item)
        return;
    m_bUpdating = true;
    const bool checked = IsTicked(item);
    const ObStyleAtt* attribute = AttributeOf(item);
    if (!attribute || attribute->IsEnabled())
        SpreadCheck(item, checked);
    // A disabled attribute is put back (and the rows below it with it).
    if (attribute && !attribute->IsEnabled()) {
        item->setCheckState(kLabelColumn, Qt::Unchecked);
        if (checked)
            SetSubtree(item, false);
    }
    RebuildDefinedIds();
    m_bUpdating = false;
    if (m_onChanged)
        m_onChanged();
}

void ObStyleAttsEditTree::SpreadCheck(QTreeWidgetItem* item, bool checked)
{
    if (checked) {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setCheckState(kLabelColumn, Qt::Checked);
    } else {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
            bool anyTicked = false;
            for (int i = 0; i < up->childCount() && !anyTicked; ++i)
                anyTicked = IsTicked(up->child(i));
            if (anyTicked)
                break;
            up->setCheckState(kLabelColumn, Qt::Unchecked);
        }
    }
    SetSubtree(item, checked);
}

void ObStyleAttsEditTree::SetSubtree(QTreeWidgetItem* item, bool checked)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const ObStyleAtt* attribute = AttributeOf(child);
        const bool enabled = !attribute || attribute->IsEnabled();
        child->setCheckState(kLabelColumn, checked && enabled ? Qt::Checked : Qt::Unchecked);
        SetSubtree(child, checked);
    }
}

void ObStyleAttsEditTree::RebuildDefinedIds()
{
    if (!m_pStyle)
        return;
    ObStyleAttBools& ids = m_pStyle->GetDefinedIds();
    ids.Clear();
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (ObStyleAtt* attribute = AttributeOf(*it); attribute && IsTicked(*it))
            ids.Add(attribute->GetKindId());
}
