/*
 * Edits the text angle of a block of cells, typed in whole degrees or picked from three preset
 * buttons. SetRotations turns the cells' hundredths of a degree into one starting text, empty if
 * they differ. Typing and presets both end in ShowPreset, which checks the button matching the
 * text. OnOK converts back to hundredths and compares the text with the starting one to tell
 * whether the angle changed.
 */
#include "tables/ui/TableCellOrientationDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "platform/ui/services/DialogText.h"

namespace {

constexpr int kPresetAngles[] = {0, 45, 90};
constexpr UINT kPresetIds[] = {TableCellOrientationDlg::IDC_PRESET_0, TableCellOrientationDlg::IDC_PRESET_45,
                               TableCellOrientationDlg::IDC_PRESET_90};

} // namespace

TableCellOrientationDlg::TableCellOrientationDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellOrientationDlg"));
    auto* grid = new QGridLayout(this);
    m_pAngleLabel = new QLabel(DialogText(IDC_ANGLE_LABEL), this);
    m_pAngle = new QLineEdit(this);
    m_pAngle->setObjectName(QString::number(IDC_ANGLE));
    // A sign may be typed: a negative angle shows 0.
    m_pAngle->setValidator(new QIntValidator(-99999, 99999, m_pAngle));
    m_pAngleLabel->setBuddy(m_pAngle);
    m_pDegrees = new QLabel(DialogText(IDC_DEGREES), this);
    grid->addWidget(m_pAngleLabel, 0, 0);
    grid->addWidget(m_pAngle, 0, 1);
    grid->addWidget(m_pDegrees, 0, 2);
    m_pPresetsLabel = new QLabel(DialogText(IDS_PRESETS), this);
    m_pPresetsLabel->setObjectName(QString::number(IDC_PRESETS_LABEL));
    grid->addWidget(m_pPresetsLabel, 1, 0);
    auto* presets = new QHBoxLayout;
    for (size_t i = 0; i < m_presets.size(); ++i) {
        m_presets[i] = new QPushButton(QString::number(kPresetAngles[i]) + QChar(0x00B0), this);
        m_presets[i]->setObjectName(QString::number(kPresetIds[i]));
        m_presets[i]->setCheckable(true);
        m_presets[i]->setFlat(true);
        const int angle = kPresetAngles[i];
        // setText does not raise textEdited, so the handler updates the buttons and the modified
        // flag itself. ShowPreset also checks the button again when a click on the current preset
        // has just unchecked it.
        connect(m_presets[i], &QPushButton::clicked, this, [this, angle] {
            m_pAngle->setText(QString::number(angle));
            ShowPreset();
            SetModified();
        });
        presets->addWidget(m_presets[i]);
    }
    grid->addLayout(presets, 1, 1, 1, 2);
    grid->setRowStretch(2, 1);
    connect(m_pAngle, &QLineEdit::textEdited, this, [this] { OnAngleEdited(); });
}

int TableCellOrientationDlg::NormaliseDegrees(int hundredths)
{
    // Division drops the part below a degree, and the remainder keeps the sign: -4550 gives -45
    // and then 315, while 36000 gives 0. Cells at 4500 and 4550 therefore count as agreeing on 45.
    const int degrees = (hundredths / 100) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

void TableCellOrientationDlg::SetRotations(const std::vector<int>& hundredths, bool htmlTable)
{
    m_strStart.clear();
    if (!hundredths.empty()) {
        const int first = NormaliseDegrees(hundredths.front());
        const bool same = std::all_of(hundredths.begin(), hundredths.end(),
                                      [first](int value) { return NormaliseDegrees(value) == first; });
        if (same)
            m_strStart = QString::number(first);
    }
    m_pAngle->setText(m_strStart);
    ShowPreset();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pAngle, m_pAngleLabel, m_pDegrees, m_pPresetsLabel})
        control->setEnabled(!htmlTable);
    for (QPushButton* preset : m_presets)
        preset->setEnabled(!htmlTable);
    SetModified(false);
}

void TableCellOrientationDlg::OnAngleEdited()
{
    const QString text = m_pAngle->text().trimmed();
    bool number = false;
    const int value = text.toInt(&number);
    if (number) {
        const int clamped = std::clamp(value, 0, 359);
        // Rewrites out-of-range numbers and unusual spellings: 400 becomes 359, -5 becomes 0 and
        // 045 becomes 45. Empty text or a lone minus sign is no number and stays, so typing can go
        // on.
        if (clamped != value || text != QString::number(value))
            m_pAngle->setText(QString::number(clamped));
    }
    ShowPreset();
    SetModified();
}

void TableCellOrientationDlg::ShowPreset()
{
    bool number = false;
    const int value = m_pAngle->text().toInt(&number);
    for (size_t i = 0; i < m_presets.size(); ++i)
        m_presets[i]->setChecked(number && value == kPresetAngles[i]);
}

void TableCellOrientationDlg::OnOK()
{
    bool number = false;
    const int degrees = m_pAngle->text().toInt(&number);
    m_nRotation = number ? std::clamp(degrees, 0, 359) * 100 : 0;
    // An emptied box is no change, and neither is typing the starting angle again, so a cell at
    // 4550 shown as 45 is not reported as changed to 4500.
    m_bChanged = number && m_pAngle->text() != m_strStart;
}
