#include "platform/ui/VUIFittedCombo.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

VUIFittedCombo::VUIFittedCombo(QWidget* parent) : QComboBox(parent)
{
    QAbstractItemModel* entries = model();
    m_pEntries = entries;
    connect(entries, &QAbstractItemModel::rowsInserted, this, [this] { OnEntriesChanged(); });
    connect(entries, &QAbstractItemModel::rowsRemoved, this, [this] { OnEntriesChanged(); });
    connect(entries, &QAbstractItemModel::dataChanged, this, [this] { OnEntriesChanged(); });
    connect(entries, &QAbstractItemModel::modelReset, this, [this] { OnEntriesChanged(); });
}

VUIFittedCombo::~VUIFittedCombo() = default;

void VUIFittedCombo::ShareMeasuresWith(VUIFittedCombo& other)
{
    other.m_pMeasures = m_pMeasures;
}

void VUIFittedCombo::OnEntriesChanged()
{
    // As the base class does: a list sized on first show keeps that size.
    if (sizeAdjustPolicy() == AdjustToContents || !m_bShown)
        m_Hint = QSize();
}

bool VUIFittedCombo::SizedToEntries() const
{
    // Another model's changes are not followed; an editable list is
    // framed its own way.
    if (model() != m_pEntries || isEditable())
        return false;
    if (sizeAdjustPolicy() != AdjustToContents && sizeAdjustPolicy() != AdjustToContentsOnFirstShow)
        return false;
    if (minimumContentsLength() != 0 || !placeholderText().isEmpty())
        return false;
    for (int i = 0; i < count(); ++i)
        if (!itemIcon(i).isNull())
            return false;
    return true;
}

QSize VUIFittedCombo::ComputeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    if (!(m_pMeasures->font == font())) {
        m_pMeasures->font = font();
        m_pMeasures->widths.clear();
    }
    // The widest text (or room for seven letters) on a line of text, framed
    // as the style frames a combo box.
    int width = count() == 0 ? 7 * metrics.horizontalAdvance(u'x') : 0;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        auto found = m_pMeasures->widths.constFind(text);
        if (found == m_pMeasures->widths.constEnd())
            found = m_pMeasures->widths.insert(text, metrics.boundingRect(text).width());
        width = std::max(width, *found);
    }
    const int height = std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

QSize VUIFittedCombo::sizeHint() const
{
    if (!SizedToEntries())
        return QComboBox::sizeHint();
    if (!m_Hint.isValid())
        m_Hint = ComputeHint();
    return m_Hint;
}

QSize VUIFittedCombo::minimumSizeHint() const
{
    if (!SizedToEntries())
        return QComboBox::minimumSizeHint();
    // The base class measures its minimum once and keeps it while the
    // entries change.
    if (!m_Minimum.isValid())
        m_Minimum = ComputeHint();
    return m_Minimum;
}

void VUIFittedCombo::changeEvent(QEvent* event)
{
    // As the base class: a new font sizes the list again but keeps its
    // minimum, a new style sizes both.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_Hint = QSize();
    if (event->type() == QEvent::StyleChange)
        m_Minimum = QSize();
    QComboBox::changeEvent(event);
}

void VUIFittedCombo::showEvent(QShowEvent* event)
{
    // Sized on first show: the base class measures its entries again here.
    if (!m_bShown && sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
        m_Hint = QSize();
    m_bShown = true;
    QComboBox::showEvent(event);
}
