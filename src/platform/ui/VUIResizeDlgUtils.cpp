/*
 * Records anchor flags per control, turns the stretch flags into size policies for the layout, and
 * restores and tracks a dialog's rectangle. RzInit empties the anchor map, so it belongs before
 * the RzAddControl calls. The position functions are static and use none of that state.
 */
#include "platform/ui/VUIResizeDlgUtils.h"

#include <QDialog>
#include <QEvent>
#include <QSizePolicy>
#include <QWidget>

namespace {

// Keeps the dialog's rectangle in the caller's each time it is hidden.
class PositionKeeper : public QObject
{
public:
    // As a child of the dialog the filter is deleted with it; the referenced rectangle must stay
    // valid until then.
    PositionKeeper(QWidget* dialog, QRect& kept) : QObject(dialog), m_Kept(kept) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto* dialog = qobject_cast<QWidget*>(watched))
                m_Kept = dialog->geometry();
        // The event is only observed, so the dialog still handles its own hiding.
        return false;
    }

private:
    QRect& m_Kept;
};

} // namespace

void VUIResizeDlgUtils::RzInit(QWidget* dialog, bool sizeGrip)
{
    m_Anchors.clear();
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->setSizeGripEnabled(sizeGrip);
}

void VUIResizeDlgUtils::RzAddControl(QWidget* control, int anchor)
{
    if (!control)
        return;
    // Adding a control again replaces its flags.
    m_Anchors[control] = anchor;
    QSizePolicy policy = control->sizePolicy();
    // Flags combine by OR: 4352 (256 + 4096) expands both ways. FollowRight and FollowBottom are
    // recorded but leave the policy alone.
    if (anchor & StretchWidth)
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (anchor & StretchHeight)
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    control->setSizePolicy(policy);
}

int VUIResizeDlgUtils::RzGetAnchor(const QWidget* control) const
{
    const auto found = m_Anchors.find(control);
    return found == m_Anchors.end() ? -1 : found->second;
}

void VUIResizeDlgUtils::RzLoadPosition(QWidget* dialog, const QRect& saved)
{
    // A default QRect is not valid, so a first opening keeps the dialog's own geometry.
    if (dialog && saved.isValid())
        dialog->setGeometry(saved);
}

QRect VUIResizeDlgUtils::RzSavePosition(const QWidget* dialog)
{
    return dialog ? dialog->geometry() : QRect();
}

void VUIResizeDlgUtils::RzRememberPositionStatic(QWidget* dialog, QRect& kept)
{
    if (!dialog)
        return;
    RzLoadPosition(dialog, kept);
    dialog->installEventFilter(new PositionKeeper(dialog, kept));
}
