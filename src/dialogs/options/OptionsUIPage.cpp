#include "dialogs/options/OptionsUIPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QMainWindow>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/options/IOptionsAppHost.h"
#include "settings/AppAttributesMgr.h"

namespace {

const char* const kThemes[] = {"Silver", "Blue", "Aqua", "Silver-Blue", "Classic"};
const char* const kAnimations[] = {"None", "Roll", "Slide", "Fade"};
// "Kernava Sample Text": the main view's bit and the sample view's.
constexpr int kSampleMain = 2;
constexpr int kSampleView = 1;

const OptionsManagerPage::CheckSetting kChecks[] = {
    {OptionsUIPage::IDC_EXPAND_ON_FULL_BAR, u"Auto Expand On Full Bar", u"UI Expand On Fullbar"},
    {OptionsUIPage::IDC_GLASS, u"Glass Effect", u"UI Glass Effect"},
    {OptionsUIPage::IDC_SOLID_DRAG, u"Show object &contents while dragging", u"Solid Drag"},
    {OptionsUIPage::IDC_ALL_TEXT_STYLES, u"Show all text styles in lists", u"Show All Text Styles"},
};

QComboBox* ListCombo(QWidget* parent, UINT id, std::initializer_list<const char*> texts)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    for (const char* text : texts)
        combo->addItem(QString::fromUtf8(text));
    return combo;
}

} // namespace

OptionsUIPage::OptionsUIPage(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog),
      m_pTheme(ListCombo(this, IDC_THEME, {kThemes[0], kThemes[1], kThemes[2], kThemes[3], kThemes[4]})),
      m_pAnimation(
          ListCombo(this, IDC_ANIMATION, {kAnimations[0], kAnimations[1], kAnimations[2], kAnimations[3]})),
      m_pRecentFiles(new QSpinBox(this)),
      m_pSampleGroup(new QGroupBox(QStringLiteral("Kernava Integration"), this)),
      m_pSampleMain(new QCheckBox(QStringLiteral("Preview selected text in Main view"), m_pSampleGroup)),
      m_pSampleView(
          new QCheckBox(QStringLiteral("Preview selected text in Text Sample view"), m_pSampleGroup))
{
    m_pRecentFiles->setObjectName(QString::number(IDC_RECENT_FILES));
    m_pRecentFiles->setRange(0, 16);
    m_pSampleGroup->setObjectName(QString::number(IDC_SAMPLE_GROUP));
    m_pSampleMain->setObjectName(QString::number(IDC_SAMPLE_MAIN));
    m_pSampleView->setObjectName(QString::number(IDC_SAMPLE_VIEW));
    const std::vector<QCheckBox*> boxes = AddCheckSettings(kChecks);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Color Scheme"), m_pTheme);
    form->addRow(QStringLiteral("Tab Animation"), m_pAnimation);
    layout->addLayout(form);
    for (QCheckBox* box : boxes)
        layout->addWidget(box);
    auto* recent = new QFormLayout;
    recent->addRow(QStringLiteral("Number of files:"), m_pRecentFiles);
    layout->addLayout(recent);
    auto* samples = new QVBoxLayout(m_pSampleGroup);
    samples->addWidget(m_pSampleMain);
    samples->addWidget(m_pSampleView);
    layout->addWidget(m_pSampleGroup);
    layout->addStretch(1);
    connect(m_pTheme, qOverload<int>(&QComboBox::activated), this, [this] { OnThemeChosen(); });
}

BOOL OptionsUIPage::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    // The font-management program is not available here.
    m_pSampleGroup->hide();
    LoadCheckSettings();
    m_pTheme->setCurrentIndex(AppSettingInt(u"UI Theme", 3));
    m_pAnimation->setCurrentIndex(AppSettingInt(u"UI Animate Tabs", 2));
    m_pRecentFiles->setValue(AppSettingInt(u"Recently Used Files", 4));
    m_nSampleBits = AppSettingInt(u"Kernava Sample Text", 0);
    m_pSampleMain->setChecked(m_nSampleBits & kSampleMain);
    m_pSampleView->setChecked(m_nSampleBits & kSampleView);
    return TRUE;
}

void OptionsUIPage::OnThemeChosen()
{
    SetAppSetting(u"UI Theme", m_pTheme->currentIndex());
    // Each main window takes its look from the setting again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window)) {
            QEvent changed(QEvent::ThemeChange);
            QApplication::sendEvent(window, &changed);
        }
    }
}

void OptionsUIPage::OnOK()
{
    SetAppSetting(u"UI Theme", m_pTheme->currentIndex());
    SetAppSetting(u"UI Animate Tabs", m_pAnimation->currentIndex());
    SaveCheckSettings();
    const int files = m_pRecentFiles->value();
    IOptionsAppHost* host = IOptionsAppHost::Get();
    if (files != AppSettingInt(u"Recently Used Files", 4)) {
        if (host)
            host->SetRecentFileCount(files);
        else
            SetAppSetting(u"Recently Used Files", files);
    }
    SetAppSetting(u"Kernava Sample Text", (m_pSampleMain->isChecked() ? kSampleMain : 0) +
                                              (m_pSampleView->isChecked() ? kSampleView : 0));
    if (host)
        host->ApplyTabSettings();
}
