#pragma once

#include "platform/gdi/fonts/VCFontListener.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"

class VCFont;

// The font face box of the text context toolbar: the recently used fonts,
// then the installed web-safe fonts and the other installed fonts, each
// section under its title and each row shown in its own face. A face can
// be typed in. Fonts installed or removed while it lives are listed anew.
class DNFontFaceToolbarCombo : public CXTPControlComboBox, public VCFontListener
{
public:
    explicit DNFontFaceToolbarCombo(UINT id, CXTPCommandBar* parent = nullptr);
    ~DNFontFaceToolbarCombo() override;

    QWidget* CreateWidget(QWidget* parent) override;

    // Lists the fonts afresh, keeping the selected face when it is still
    // listed.
    void InitFonts();
    // The installed font of a face shown or typed; false for a face that
    // is not installed (or a section title).
    static bool FindFont(const QString& face, VCFont& font);

    // Selects the first font row of the face; false when none has it.
    bool SelectFace(const QString& face);

    void OnFontsUpdated() override;

private:
    // Lists the fonts again now when a bar shows the box, else when it is next shown.
    void Refresh();
    void AddRecentFonts();
    void AddInstalledFonts();
    void AddFontRow(const QString& face);

    int m_nRecentListener = 0;
    bool m_bStale = false;
};
