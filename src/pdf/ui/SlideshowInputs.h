#pragma once

#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QComboBox;
class QLineEdit;
class QWidget;

// What the slide show's pages take from the user the same way: times as
// the number they start with, and a sound that may not exist.
class SlideshowInputs
{
public:
    static constexpr UINT IDS_ENTER_A_NUMBER = 2332;
    static constexpr UINT IDS_MEDIA_INVALID = 3667;
    static constexpr UINT IDS_SOUND_FILTER = 4514;

    // The number a time text starts with, read without the user's locale;
    // 0 for none.
    static double LeadingNumber(const QString& text);
    // "%g" of the seconds.
    static CString TimeText(float seconds);
    // A time must start with a digit (or be the accepted word); else 2332
    // on the combo, its text selected.
    static bool CheckTime(QComboBox& time, const QString& accepted = QString());
    // A sound that names no file is kept only when the user says so
    // (3667); No gives the edit the focus with its text selected.
    static bool CheckMedia(QLineEdit& media, QWidget* parent);
    // The open dialog for a sound; the edit gets the chosen path.
    static void BrowseSound(QLineEdit& media);
};
