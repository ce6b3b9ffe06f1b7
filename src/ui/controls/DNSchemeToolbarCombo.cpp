/*
 * Fills a combo box from the application's colour scheme table and paints its rows through a
 * delegate. FillSchemes adds each name and scheme pointer in step, so one row number serves both.
 * The delegate looks the scheme up with GetScheme and leaves the painting to the static DrawRow.
 * The pointers are not owned here, so the rows must be filled again before a listed scheme is
 * destroyed.
 */
#include "ui/controls/DNSchemeToolbarCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include <cmath>

#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "settings/AppColourSchemeTable.h"

namespace {

constexpr int kSwatches = 5;
constexpr double kLabelWidth = 2.25; // times the row's height
constexpr int kGap = 4;
constexpr int kNameGap = 5;

// White stands in for a colour the scheme does not have.
QColor SchemeColour(const ColourScheme& scheme, UINT index)
{
    const VorelGDI::CColour* colour = scheme.GetColour(index);
    return colour ? VorelGDI::PaintColourOfWord(colour->GetRGB()) : QColor(Qt::white);
}

class SchemeRowDelegate : public QStyledItemDelegate
{
public:
    // The delegate keeps a reference to the control, which must exist whenever a row is painted.
    SchemeRowDelegate(const DNSchemeToolbarCombo& combo, QObject* parent)
        : QStyledItemDelegate(parent), m_combo(combo)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        DNSchemeToolbarCombo::DrawRow(*painter, option.rect, m_combo.GetScheme(index.row()),
                                      index.data(Qt::DisplayRole).toString(),
                                      option.state.testFlag(QStyle::State_Selected),
                                      option.state.testFlag(QStyle::State_Enabled), option.palette);
    }

private:
    const DNSchemeToolbarCombo& m_combo;
};

} // namespace

QWidget* DNSchemeToolbarCombo::CreateWidget(QWidget* parent)
{
    FillSchemes();
    QWidget* widget = CXTPControlComboBox::CreateWidget(parent);
    // setItemDelegate takes no ownership; the box, as parent, deletes the delegate.
    if (QComboBox* box = GetComboBox())
        box->view()->setItemDelegate(new SchemeRowDelegate(*this, box));
    return widget;
}

void DNSchemeToolbarCombo::FillSchemes()
{
    ResetContent();
    m_schemes.clear();
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i) {
        ColourScheme* scheme = table.GetAt(i);
        // A null entry is left out of both lists, so rows can differ from table indices: with
        // entry 1 null, entry 2 becomes row 1.
        if (!scheme)
            continue;
        AddString(scheme->GetName().ToQString());
        m_schemes.push_back(scheme);
    }
}

ColourScheme* DNSchemeToolbarCombo::GetScheme(int row) const
{
    // Any row out of range gives null, including the -1 Qt uses for no selection.
    return row >= 0 && row < int(m_schemes.size()) ? m_schemes[std::size_t(row)] : nullptr;
}

// Lays the row out from left to right in units of its inner height. A row 18 high has a side of
// 16: five swatches take 80 pixels, the gap 4, two labels 36 each and the name gap 5. With the
// left margin of 1 the name starts 162 pixels in.
void DNSchemeToolbarCombo::DrawRow(QPainter& painter, const QRect& rect, const ColourScheme* scheme,
                                   const QString& name, bool selected, bool enabled, const QPalette& palette)
{
    // A disabled row gets nothing at all, not even a background.
    if (!enabled)
        return;
    painter.save();
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Without a scheme only the background is painted, and the name is left out too; this early
    // exit needs its own restore to match the save.
    if (!scheme) {
        painter.restore();
        return;
    }
    const QRect area = rect.adjusted(1, 1, 0, -1);
    const int side = area.height();
    int x = area.left();
    // Colours 0 to 4 are the swatches; below, 5 and 6 colour the label texts and 7 is the
    // background behind both.
    for (UINT i = 0; i < kSwatches; ++i, x += side)
        painter.fillRect(QRect(x, area.top(), side, side), SchemeColour(*scheme, i));
    x += kGap;
    QFont small(QStringLiteral("Verdana"));
    small.setPointSize(8);
    painter.setFont(small);
    const int labelWidth = int(std::lround(kLabelWidth * side));
    // The link and used-link texts in their colours, on the background.
    const std::pair<UINT, UINT> labels[] = {{IDS_LINK, 5}, {IDS_USED, 6}};
    for (const auto& [string, colour] : labels) {
        const QRect box(x, area.top(), labelWidth, side);
        painter.fillRect(box, SchemeColour(*scheme, 7));
        painter.setPen(SchemeColour(*scheme, colour));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, LoadResString(string).ToQString());
        x += labelWidth;
    }
    x += kNameGap;
    // A default QFont is the application's font, which replaces the small label font for the name.
    painter.setFont(QFont());
    painter.setPen(text);
    // The name gets what is left of the row's width, at full row height.
    painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::TextSingleLine,
                     name);
    painter.restore();
}
