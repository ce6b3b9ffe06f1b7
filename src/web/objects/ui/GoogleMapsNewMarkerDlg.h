#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class GoogleMapsMarker;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// "Enter marker details...": a new map marker's name, which no marker of
// the map may have yet, its optional text and whether the text is
// formatted (with advanced maps only).
class GoogleMapsNewMarkerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20185,
        IDC_NAME = 24805,
        IDC_TEXT = 24795,
        IDC_FORMAT_TEXT = 27892,
        IDS_NO_NAME = 3717,
        IDS_NAME_IN_USE = 3716,
    };
    // The most a marker's text holds.
    static constexpr int kMaxText = 100;

    GoogleMapsNewMarkerDlg(const std::vector<GoogleMapsMarker*>& markers, bool advanced, const CString& name,
                           QWidget* parent = nullptr);

    // "Marker", or "Marker 1", "Marker 2" and so on: the first that no
    // marker has (letter case counts).
    static CString SuggestName(const std::vector<GoogleMapsMarker*>& markers);
    // Keeps a multi-line box to kMaxText characters: a longer text goes
    // back to what it was.
    static void LimitText(QPlainTextEdit* box, QString& previous);

    const CString& GetName() const { return m_strName; }
    const CString& GetText() const { return m_strText; }
    bool GetFormatText() const { return m_bFormatText; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QPlainTextEdit* GetTextEdit() const { return m_pText; }
    QCheckBox* GetFormatCheck() const { return m_pFormat; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<GoogleMapsMarker*>& m_Markers;
    bool m_bAdvanced;
    CString m_strName;
    CString m_strText;
    bool m_bFormatText = true;
    QString m_previousText;

    QLineEdit* m_pName = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QCheckBox* m_pFormat = nullptr;
};
