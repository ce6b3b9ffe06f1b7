/*
 * Decides whether a dropped fill suits the curve commands, and puts those commands into the drop
 * menu.
 */
#include "tools/curve/FillMenuItems.h"

#include <QAction>
#include <QMenu>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"

bool IsFillForCurveItems(const VorelGDI::CFill* fill)
{
    return fill && fill->GetKind() == VorelGDI::CFill::Kind::Solid && !fill->IsTransparency();
}

void InsertCurveFillItemAtTop(QMenu& menu, UINT id)
{
    auto* action = new QAction(&menu);
    if (id == 0) {
        action->setSeparator(true);
    } else {
        // The command's string is its prompt, then its menu text.
        action->setText(LoadResString(id).ToQString().split(QLatin1Char('\n')).constLast());
        action->setData(QVariant::fromValue(id));
    }
    const QList<QAction*> actions = menu.actions();
    // Each call goes above the earlier ones, so callers insert from the bottom up; on an empty
    // menu the null position makes Qt append.
    menu.insertAction(actions.isEmpty() ? nullptr : actions.front(), action);
}
