/*
 * Paints each scheme as eight swatches and a name, using DrawItem for both the drop-down rows
 * (through the delegate) and the closed box (through paintEvent). The scheme pointer travels as
 * item data: InsertScheme stores it, GetScheme reads it back, and DrawItem takes colours and name
 * from it at every paint, so a scheme must outlive its entry.
 */
#include "ui/controls/SchemeCombo.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr int kSwatches = 8;
const QColor kEmptySwatch(0x77, 0x77, 0x77);

} // namespace

class SchemeCombo::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(SchemeCombo& combo) : QStyledItemDelegate(&combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_combo.DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected, false);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_combo.MeasureItem());
    }

private:
    SchemeCombo& m_combo;
};

SchemeCombo::SchemeCombo(QWidget* parent) : QComboBox(parent)
{
    // Glass stays on, its default, unless the setting is found and holds 0.
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        int glass = 1;
        if (settings->Get(CString(u"UI Glass Effect"), glass))
            m_bGlass = glass != 0;
    }
    setItemDelegate(new Delegate(*this));
}

void SchemeCombo::AddScheme(ColourScheme* scheme)
{
    InsertScheme(count(), scheme);
}

// A null scheme still makes an entry, with no text and null data, and DrawItem then fills only its
// background. GetScheme must read the data back as the same void* type stored here.
void SchemeCombo::InsertScheme(int index, ColourScheme* scheme)
{
    insertItem(index, scheme ? scheme->GetName().ToQString() : QString(),
               QVariant::fromValue(static_cast<void*>(scheme)));
}

ColourScheme* SchemeCombo::GetScheme(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return static_cast<ColourScheme*>(itemData(index).value<void*>());
}

int SchemeCombo::MeasureItem() const
{
    return fontMetrics().height() + 6;
}

void SchemeCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool inEdit) const
{
    if (!isEnabled())
        return;
    painter.save();
    painter.setFont(font());
    QColor text = palette().color(QPalette::WindowText);
    if (!selected) {
        painter.fillRect(rect, palette().color(QPalette::Base));
    } else if (m_bGlass) {
        QLinearGradient glass(rect.topLeft(), rect.bottomLeft());
        glass.setColorAt(0, palette().color(QPalette::Highlight).lighter(170));
        glass.setColorAt(1, palette().color(QPalette::Highlight).lighter(120));
        painter.fillRect(rect, glass);
    } else {
        painter.fillRect(rect, palette().color(QPalette::Highlight));
        text = palette().color(QPalette::HighlightedText);
    }
    int x = rect.left();
    if (const ColourScheme* scheme = index >= 0 ? GetScheme(index) : nullptr) {
        const int insetX = inEdit ? 2 : 3;
        const int insetY = inEdit ? 3 : 4;
        // In a list row 22 pixels high the side is 22 - 2 * 4 = 14, so squares step by 15 and the
        // name starts 3 + 8 * 15 + 8 = 131 pixels in. A very low row gives 0, not a negative size.
        const int side = std::max(0, rect.height() - 2 * insetY);
        x += insetX;
        for (UINT i = 0; i < kSwatches; ++i) {
            const QRect square(x, rect.top() + insetY, side, side);
            // The grey stays visible as a one-pixel border, or as the whole square when the scheme
            // has no colour at this index.
            painter.fillRect(square, kEmptySwatch);
            if (const VorelGDI::CColour* colour = scheme->GetColour(i))
                painter.fillRect(square.adjusted(1, 1, -1, -1), colour->ToQColor());
            x += side + 1;
        }
        x += 8;
        painter.setPen(text);
        painter.drawText(QRect(x, rect.top(), std::max(0, rect.right() - x), rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, scheme->GetName().ToQString());
    }
    painter.restore();
}

void SchemeCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect edit = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With no current entry the index is -1 and the field is only filled; on a disabled combo this
    // call adds nothing to the style's box.
    DrawItem(painter, edit, currentIndex(), false, true);
}
