#pragma once

#include <vector>

#include "platform/ui/commandbars/CXTPControlComboBox.h"

class ColourScheme;
class QPainter;
class QPalette;
class QRect;

// A bar's list of the program's colour schemes, each row drawn as the
// scheme's first five colours, its link and used-link texts on its
// background colour, then its name.
class DNSchemeToolbarCombo : public CXTPControlComboBox
{
public:
    enum : UINT
    {
        IDS_LINK = 5350,
        IDS_USED = 5351,
    };

    using CXTPControlComboBox::CXTPControlComboBox;

    // The list is filled from the scheme table as the window is made.
    QWidget* CreateWidget(QWidget* parent) override;
    // Empties the list and adds one row per scheme of the table.
    void FillSchemes();
    // The row's scheme (not owned); null out of range.
    ColourScheme* GetScheme(int row) const;

    // A row as the list draws it; a null scheme draws the background only
    // and a disabled list nothing.
    static void DrawRow(QPainter& painter, const QRect& rect, const ColourScheme* scheme, const QString& name,
                        bool selected, bool enabled, const QPalette& palette);

private:
    std::vector<ColourScheme*> m_schemes;
};
