#pragma once

#include <QLineEdit>
#include <QString>

#include "colour/ui/ColourManager.h"
#include "colour/ui/ColourPickerDlg.h"
#include "platform/mfc/Types.h"
#include "platform/ui/services/DialogService.h"

// The colour selector answers OK with the colour typed into its six-digit
// code (a plain RGB colour, as a user typing it gets).
inline void TypeColourIntoSelector(QWidget& window, DWORD rgb)
{
    auto* sheet = qobject_cast<ColourManager*>(&window);
    if (!sheet || !sheet->GetPickerPage() || !sheet->GetPickerPage()->GetCodeEdit())
        return;
    const QString code = QStringLiteral("%1%2%3")
                             .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                             .toUpper();
    sheet->GetPickerPage()->GetCodeEdit()->setText(code);
}

inline void AnswerSelectorWith(ScriptedDialogs& dialogs, DWORD rgb)
{
    dialogs.AnswerOK([rgb](QWidget& window) { TypeColourIntoSelector(window, rgb); });
}

// The colour selector answers OK with the value picked in its picking
// control, which gives the palette's colour of that value with its name.
inline void AnswerSelectorWithPicked(ScriptedDialogs& dialogs, DWORD rgb)
{
    dialogs.AnswerOK([rgb](QWidget& window) {
        if (auto* sheet = qobject_cast<ColourManager*>(&window); sheet && sheet->GetPickerPage())
            sheet->GetPickerPage()->OnPicked(rgb);
    });
}
