/*
 * Shows rows in a tree widget whose cells a delegate paints itself. AddRow stores the address of a
 * row's object as an integer in the preview column's item data, and the delegate and GetRowObject
 * turn it back into a pointer. When painting that column, the delegate asks the list for a
 * picture, which the list draws once per object and size and keeps by address. The objects are not
 * owned, so they must outlive their rows.
 */
#include "web/forms/ui/CWebFormWizListCtrl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include "model/DrawObject.h"
#include "web/forms/ui/WebFormStdObjectPreview.h"

namespace {

constexpr int kInset = 2;
constexpr int kObjectRole = Qt::UserRole + 1;

} // namespace

// Tries cuts from the last space backwards: "Send the form" is tried as "Send the…", then as
// "Send…". Stopping at index 0 avoids a bare ellipsis, and also a search from -1, which Qt would
// restart at the end of the text.
QString CWebFormWizListCtrl::CutAtWord(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    for (qsizetype end = text.lastIndexOf(QLatin1Char(' ')); end > 0;
         end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        const QString cut = text.left(end).trimmed() + ellipsis;
        if (metrics.horizontalAdvance(cut) <= width)
            return cut;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

namespace {

// Draws every cell itself: the row in the highlight or window colour, the
// texts in one line cut with an ellipsis, the preview column's object.
class WizListDelegate : public QStyledItemDelegate
{
public:
    explicit WizListDelegate(CWebFormWizListCtrl& list) : QStyledItemDelegate(&list), m_List(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every row must report the same height, because the list turns on uniform row heights and
        // Qt then measures only one row.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), CWebFormWizListCtrl::kRowHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const QRect cell = option.rect.adjusted(kInset, 0, -kInset, 0);
        // Other columns and rows without an object have no address here and read as null, so they
        // fall through to the text branch.
        auto* object = reinterpret_cast<DrawObject*>(index.data(kObjectRole).value<quintptr>());
        if (index.column() == CWebFormWizListCtrl::kPreviewColumn && object) {
            const QRect area = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
            // A column dragged down to the width of the two insets leaves no room for a picture.
            if (area.width() > 0) {
                const QImage picture = m_List.GetPreview(*object, area.size());
                if (!picture.isNull())
                    painter->drawImage(area.topLeft(), picture);
            }
        } else {
            const bool preview = index.column() == CWebFormWizListCtrl::kPreviewColumn;
            const int alignment = preview ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
            const QString text = index.data().toString();
            painter->drawText(cell, alignment | Qt::TextSingleLine,
                              CWebFormWizListCtrl::CutAtWord(option.fontMetrics, text, cell.width()));
        }
        painter->restore();
    }

private:
    CWebFormWizListCtrl& m_List;
};

} // namespace

CWebFormWizListCtrl::CWebFormWizListCtrl(DornelDoc* document, QWidget* parent)
    : QTreeWidget(parent), m_pDocument(document)
{
    // The view does not own its delegate; the parent passed in the delegate's constructor frees
    // it.
    setItemDelegate(new WizListDelegate(*this));
    setUniformRowHeights(true);
    setRootIsDecorated(false);
}

QTreeWidgetItem* CWebFormWizListCtrl::AddRow(const QStringList& texts, DrawObject* object, const QString& previewText)
{
    // A new filling: the rows' objects may be new ones at old addresses.
    if (topLevelItemCount() == 0)
        m_Previews.clear();
    // Cuts or pads to exactly three texts, so that the next cell appended lands in the preview
    // column.
    QStringList cells = texts.mid(0, kPreviewColumn);
    while (cells.size() < kPreviewColumn)
        cells.append(QString());
    cells.append(object ? QString() : previewText);
    auto* row = new QTreeWidgetItem(this, cells);
    row->setData(kPreviewColumn, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    return row;
}

QImage CWebFormWizListCtrl::GetPreview(DrawObject& object, const QSize& size)
{
    // A new entry is a null image of size 0 by 0, so the first request draws it. A resized column
    // asks for another size and replaces the picture.
    QImage& picture = m_Previews[&object];
    if (picture.size() != size)
        picture = WebFormStdObjectHelper::CObjectPreview::Draw(object, size, m_pDocument);
    return picture;
}

DrawObject* CWebFormWizListCtrl::GetRowObject(const QTreeWidgetItem* row) const
{
    return row ? reinterpret_cast<DrawObject*>(row->data(kPreviewColumn, kObjectRole).value<quintptr>()) : nullptr;
}
