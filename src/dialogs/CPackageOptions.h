#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;

// Asks which components a document saved as a package carries: the fonts
// it uses and its linked resources. The choice is the two-bit value the
// document keeps (bit 0 linked resources, bit 1 fonts).
class CPackageOptions : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20318;
    static constexpr UINT IDC_FONTS = 24373;
    static constexpr UINT IDC_LINKED = 24374;

    explicit CPackageOptions(QWidget* parent = nullptr);

    void SetFlags(int value);
    // Clears the linked choice when nothing is linked.
    void SetLinkedAvailable(bool available);
    // A linked choice that could not be shown keeps the caller's value.
    int GetFlags() const;

    QCheckBox* GetFontsBox() const { return m_pFonts; }
    QCheckBox* GetLinkedBox() const { return m_pLinked; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_bLinkedAvailable = 0;
    int m_bIncludeLinked = 0;
    int m_bRememberedLinked = 1;
    int m_bIncludeFonts = 0;
    QCheckBox* m_pFonts;
    QCheckBox* m_pLinked;
};
