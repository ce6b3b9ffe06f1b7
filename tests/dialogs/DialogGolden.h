#pragma once

#include <QApplication>
#include <QWidget>

#include "model/GoldenImage.h"

// A dialog or page as it shows, compared with its stored picture: laid out
// and painted, without the blinking caret of whatever has the focus.
inline void ExpectShownLikeGolden(QWidget& shown, QWidget& grabbed, const char* name)
{
    shown.show();
    QCoreApplication::processEvents();
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    ExpectMatchesGolden(grabbed.grab().toImage(), name);
}
