#include "colour/ui/ColourSchemeGridCategoryCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "colour/ui/ColourSchemeDesignerDlgSchemeTab.h"
#include "model/ColourScheme.h"
#include "platform/gdi/CColour.h"

namespace {

constexpr int kSchemeRole = Qt::UserRole + 1;

// A strip of the scheme's five main colours, for the cell's icon.
QIcon SchemeStrip(const ColourScheme& scheme)
{
    QPixmap strip(5 * 12, 12);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (UINT i = 0; i < ColourScheme::kMainColourCount; ++i)
        if (const VorelGDI::CColour* colour = scheme.GetColour(i))
            painter.fillRect(int(i) * 12, 0, 12, 12, colour->ToQColor());
    painter.end();
    return QIcon(strip);
}

} // namespace

ColourSchemeGridCategoryCtrl::ColourSchemeGridCategoryCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(60, 12));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QTreeWidgetItem* ColourSchemeGridCategoryCtrl::AddCategory(const QString& title)
{
    auto* category = new QTreeWidgetItem(this, {title});
    category->setFlags(Qt::ItemIsEnabled);
    category->setExpanded(true);
    return category;
}

QTreeWidgetItem* ColourSchemeGridCategoryCtrl::AddScheme(QTreeWidgetItem* category, ColourScheme* scheme)
{
    auto* cell = new QTreeWidgetItem(category, {scheme->GetName().ToQString()});
    cell->setData(0, kSchemeRole, QVariant::fromValue(static_cast<void*>(scheme)));
    cell->setIcon(0, SchemeStrip(*scheme));
    category->setExpanded(true);
    return cell;
}

void ColourSchemeGridCategoryCtrl::RefreshCell(QTreeWidgetItem* cell)
{
    if (const ColourScheme* scheme = SchemeOf(cell)) {
        cell->setText(0, scheme->GetName().ToQString());
        cell->setIcon(0, SchemeStrip(*scheme));
    }
}

ColourScheme* ColourSchemeGridCategoryCtrl::SchemeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<ColourScheme*>(item->data(0, kSchemeRole).value<void*>()) : nullptr;
}

ColourScheme* ColourSchemeGridCategoryCtrl::GetSelectedScheme() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : SchemeOf(selected.front());
}

QTreeWidgetItem* ColourSchemeGridCategoryCtrl::FindSchemeCell(const CString& name) const
{
    for (int c = 0; c < topLevelItemCount(); ++c) {
        QTreeWidgetItem* category = topLevelItem(c);
        for (int i = 0; i < category->childCount(); ++i) {
            QTreeWidgetItem* cell = category->child(i);
            const ColourScheme* scheme = SchemeOf(cell);
            if (scheme && scheme->GetName().ToQString() == name.ToQString())
                return cell;
        }
    }
    return nullptr;
}

void ColourSchemeGridCategoryCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (m_pTab && SchemeOf(itemAt(event->position().toPoint())))
        m_pTab->OnLoad();
}
