/*
 * Supplies tool-tip text for a window's controls through one event filter installed on the window
 * and its descendants. A tool-tip event goes from the filter to GetTooltipFor, which asks the
 * overridable OnGetTooltipText and wraps the answer when a width is set. The filter refers back to
 * the helper and reads its enabled flag at each event.
 */
#include "platform/ui/VUITooltipHelper.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPointer>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

// Catches the tool-tip events of the window's controls.
class VUITooltipHelper::Filter : public QObject
{
public:
    explicit Filter(VUITooltipHelper& owner) : m_Owner(owner) {}

    void Watch(QWidget* widget)
    {
        // Watching a widget twice is harmless: Qt keeps a filter once per object. findChildren
        // searches the whole subtree, not just direct children.
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    void Unwatch(QWidget* widget)
    {
        widget->removeEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Controls created after EnableTooltips are picked up here, with whatever children they
        // already have.
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(child);
            return false;
        }
        if (event->type() != QEvent::ToolTip || !m_Owner.m_bEnabled)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const QString text = m_Owner.GetTooltipFor(widget);
        // Hides a tip left from another control. Qt passes an ignored tool-tip event on to the
        // parent widget, so a control without text can show its container's tip.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget);
        }
        return true;
    }

private:
    VUITooltipHelper& m_Owner;
};

VUITooltipHelper::VUITooltipHelper() = default;

// Defined here, where Filter is a complete type, as the owning pointer needs that to delete it.
VUITooltipHelper::~VUITooltipHelper() = default;

void VUITooltipHelper::EnableTooltips(QWidget* window, bool enable)
{
    // Set before the null check, so a call without a window still switches the helper as a whole.
    m_bEnabled = enable;
    if (!window)
        return;
    if (!m_pFilter)
        m_pFilter = std::make_unique<Filter>(*this);
    if (enable)
        m_pFilter->Watch(window);
    else
        m_pFilter->Unwatch(window);
}

QString VUITooltipHelper::GetTooltipFor(QWidget* control)
{
    if (!m_bEnabled || !control)
        return {};
    bool numbered = false;
    // The object name carries the control id: "51081" gives 51081, and a name that is not a number
    // gives 0.
    const UINT id = control->objectName().toUInt(&numbered);
    const QString text = OnGetTooltipText(numbered ? id : 0, control).ToQString();
    return m_nWidth > 0 ? WrapToWidth(text, m_nWidth) : text;
}

CString VUITooltipHelper::OnGetTooltipText(UINT /*controlId*/, QWidget* control)
{
    return CString(control->toolTip());
}

QString VUITooltipHelper::WrapToWidth(const QString& text, int width)
{
    // Measured in the font the tip is drawn with, or the line widths would be off.
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Greedy wrapping: if "one two" fits and "one two three" does not, the lines are "one
            // two" and "three". A single word wider than the limit stays whole on its own line.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // Pushes the rest of the paragraph; an empty paragraph thus remains a blank line.
        lines.push_back(line);
    }
    return lines.join(QLatin1Char('\n'));
}
