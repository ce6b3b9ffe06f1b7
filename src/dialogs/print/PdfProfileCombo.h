#pragma once

#include <QString>

#include "platform/mfc/Types.h"

class QComboBox;
class QWidget;

// A list of PDF publishing profiles: the profile files of a folder by
// name, each item holding its file, and "Browse..." last for a file
// elsewhere.
class PdfProfileCombo
{
public:
    static constexpr UINT IDS_BROWSE = 4785;
    static constexpr UINT IDS_PROFILE_EXTENSION = 4788;
    static constexpr UINT IDS_PROFILE_FILTER = 4789;

    static void Fill(QComboBox& combo, const QString& folder);
    // The open dialog on the current profile; a chosen file not listed yet
    // is added once by its name. False when cancelled.
    static bool Browse(QComboBox& combo, const QString& folder, const QString& current, QString& chosen);
    // A profile's name: its file's name without the extension.
    static QString NameOf(const QString& path);
    // "*." and the profiles' extension.
    static QString Pattern();
};
