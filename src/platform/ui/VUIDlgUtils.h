#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QComboBox;
class QWidget;

// Helpers that dialogs mix in: the histories of typed entries kept in the
// user's registry (one value per entry, newest first, named by a format such
// as "LastFolder%d" with the entry number from 1), and the report of a
// refused input.
class VUIDlgUtils
{
public:
    static constexpr int kMaxHistory = 10;

    // The stored entries, newest first; empty ones are skipped.
    static std::vector<CString> LoadHistory(const CString& section, const CString& nameFormat,
                                            int maxEntries = kMaxHistory);
    // Replaces the combo's list with the stored entries.
    static void FillHistory(QComboBox* combo, const CString& section, const CString& nameFormat,
                            int maxEntries = kMaxHistory);
    // Puts the text at the top: an equal entry moves up, the oldest beyond
    // the maximum drops out. An empty text changes nothing. The combo, when
    // given, is filled again from the new list (its text kept).
    static void SaveHistory(const CString& text, const CString& section, const CString& nameFormat,
                            int maxEntries = kMaxHistory, QComboBox* combo = nullptr);

    // Widens the box, and its dialog with it, so that the text it shows now
    // is seen whole (at most two thirds of the screen's width).
    static void WidenToText(QComboBox& combo);

    // Makes a combo just made editable, as QComboBox::setEditable does, but
    // leaves its drop-down list to be built when first wanted: setEditable
    // builds the list's window and view at once, which costs more than the
    // rest of the combo.
    static void MakeEditable(QComboBox& combo);

    // Shows the message and gives the control the focus back.
    static void InvalidInput(QWidget* control, UINT stringId);
};
