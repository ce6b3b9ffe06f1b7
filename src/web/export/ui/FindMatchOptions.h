#pragma once

#include "platform/mfc/Types.h"

class QBoxLayout;
class QCheckBox;
class QString;
class QWidget;

// The match options Find and Replace share: "Match whole word only" and
// "Match case", and the message for a search that found nothing.
class FindMatchOptions
{
public:
    enum : UINT
    {
        IDC_EDIT_WHOLE_WORD = 24833,
        IDC_EDIT_MATCH_CASE = 24806,
        IDS_CANNOT_FIND = 2265,
    };

    // Adds both boxes to the layout, ticked as the flags say.
    FindMatchOptions(QWidget& parent, QBoxLayout& layout, DWORD flags);

    QCheckBox* GetWholeWord() const { return m_pWholeWord; }
    QCheckBox* GetMatchCase() const { return m_pMatchCase; }
    // The editor's whole-word and match-case bits.
    DWORD GetFlags() const;

    static void ShowNotFound(const QString& what, QWidget* parent);

private:
    QCheckBox* m_pWholeWord;
    QCheckBox* m_pMatchCase;
};
