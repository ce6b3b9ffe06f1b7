/*
 * Edits popup window settings on a copy: SetSettings stores them, OnInitDialog builds the controls
 * from them, OnOK reads the controls back and GetSettings returns the result. A number counts only
 * when its bit in the valid flags is set, which is how an empty box is told from a typed 0.
 * Fitting to the picture is written as -1 for both width and height, with their valid bits clear.
 */
#include "dialogs/WebPopupSettingsDlg.h"

#include <QCheckBox>
#include <climits>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/webinfo/WebPopupInfo.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

// This table, kValueBits and ValueOf share one order: width, height, left, top. The two sizes must
// stay first, because ApplyFitRule and OnOK treat indexes below 2 as the size.
const UINT kValueIds[4] = {WebPopupSettingsDlg::IDC_WIDTH, WebPopupSettingsDlg::IDC_HEIGHT,
                           WebPopupSettingsDlg::IDC_LEFT, WebPopupSettingsDlg::IDC_TOP};
const int kValueBits[4] = {WebPopupInfo::WidthValid, WebPopupInfo::HeightValid, WebPopupInfo::LeftValid,
                           WebPopupInfo::TopValid};
// The position decides the flag: entry 3 belongs to bit 1 << 3 = 8. Reordering the numbers would
// attach the check boxes to other flags.
const UINT kFeatureIds[WebPopupSettingsDlg::FeatureCount] = {24644, 25450, 25606, 26394, 26611, 26907, 27082};

int* ValueOf(WebPopupInfo& info, int index)
{
    int* values[4] = {&info.m_nWidth, &info.m_nHeight, &info.m_nLeft, &info.m_nTop};
    return values[index];
}

} // namespace

QString WebPopupSettingsDlg::FeatureText(int index)
{
    return DialogText(kFeatureIds[index]);
}

UINT WebPopupSettingsDlg::FeatureControl(int index)
{
    return kFeatureIds[index];
}

WebPopupSettingsDlg::WebPopupSettingsDlg(bool fitToImageAllowed, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_bFitAllowed(fitToImageAllowed)
{
    setObjectName(QStringLiteral("WebPopupSettingsDlg"));
    setWindowTitle(DialogText(IDD));
}

// Call it before the dialog opens, since controls that already exist are not refreshed. One side
// at -1 is not enough to mean fitting; both must be.
void WebPopupSettingsDlg::SetSettings(const WebPopupInfo& settings)
{
    m_Settings = settings;
    m_bFit = settings.m_nWidth == -1 && settings.m_nHeight == -1;
}

WebPopupInfo WebPopupSettingsDlg::GetSettings() const
{
    WebPopupInfo settings(m_Settings);
    if (m_bFit) {
        settings.m_nWidth = settings.m_nHeight = -1;
        // A fitted size must not count as a typed one, so the bits are cleared along with setting
        // the -1 values.
        settings.m_nValidFlags &= ~(WebPopupInfo::WidthValid | WebPopupInfo::HeightValid);
    }
    return settings;
}

BOOL WebPopupSettingsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* size = new QGroupBox(QStringLiteral("Size and position"), this);
    auto* grid = new QGridLayout(size);
    m_pFit = new QCheckBox(DialogText(IDC_FIT_TO_IMAGE), size);
    m_pFit->setObjectName(QString::number(IDC_FIT_TO_IMAGE));
    m_pFit->setVisible(m_bFitAllowed);
    m_pFit->setChecked(m_bFit);
    grid->addWidget(m_pFit, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        m_pLabels[i] = new QLabel(DialogText(kValueIds[i]), size);
        m_pValues[i] = new QLineEdit(size);
        m_pValues[i]->setObjectName(QString::number(kValueIds[i]));
        // A value without its bit is shown as an empty box, not as a number.
        if (m_Settings.m_nValidFlags & kValueBits[i])
            m_pValues[i]->setText(QString::number(*ValueOf(m_Settings, i)));
        // Two label and box pairs to a row: index 1 lands in row 1, columns 2 and 3, and index 2
        // in row 2, columns 0 and 1.
        grid->addWidget(m_pLabels[i], 1 + i / 2, (i % 2) * 2);
        grid->addWidget(m_pValues[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("All these values are optional"), size), 3, 0, 1, 4);
    layout->addWidget(size);
    auto* appearance = new QGroupBox(QStringLiteral("Appearance"), this);
    auto* features = new QGridLayout(appearance);
    for (int i = 0; i < FeatureCount; ++i) {
        m_pFeatures[i] = new QCheckBox(FeatureText(i), appearance);
        m_pFeatures[i]->setObjectName(QString::number(kFeatureIds[i]));
        m_pFeatures[i]->setChecked(m_Settings.m_nChromeFlags & FeatureBit(i));
        // Filled downwards, four to a column, so index 5 goes to row 1 of the second column.
        features->addWidget(m_pFeatures[i], i % 4, i / 4);
    }
    layout->addWidget(appearance);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pFit, &QCheckBox::toggled, this, [this] { ApplyFitRule(); });
    // The signal reports later changes only, so the starting state is applied by hand.
    ApplyFitRule();
    return TRUE;
}

void WebPopupSettingsDlg::ApplyFitRule()
{
    const bool sized = !m_pFit->isChecked();
    for (int i = 0; i < 2; ++i) {
        m_pLabels[i]->setEnabled(sized);
        m_pValues[i]->setEnabled(sized);
    }
}

void WebPopupSettingsDlg::OnOK()
{
    // Starts from a fresh object, so a number the user has deleted does not survive from the old
    // settings.
    m_Settings = WebPopupInfo();
    m_bFit = m_bFitAllowed && m_pFit->isChecked();
    for (int i = 0; i < 4; ++i) {
        if (m_bFit && i < 2) {
            *ValueOf(m_Settings, i) = -1;
            continue;
        }
        bool ok = false;
        // Empty text, "-5" and "12px" fail to parse, and 3000000000 parses but does not fit an
        // int. Such a box is left unset without a message, and the dialog still closes.
        const uint value = m_pValues[i]->text().trimmed().toUInt(&ok);
        if (ok && value <= uint(INT_MAX)) {
            *ValueOf(m_Settings, i) = int(value);
            m_Settings.m_nValidFlags |= kValueBits[i];
        }
    }
    for (int i = 0; i < FeatureCount; ++i)
        if (m_pFeatures[i]->isChecked())
            m_Settings.m_nChromeFlags |= FeatureBit(i);
    VCResourceDialog::OnOK();
}
