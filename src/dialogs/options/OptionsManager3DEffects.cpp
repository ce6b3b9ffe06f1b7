/*
 * Shows and stores the renderer and the anti-aliasing quality for screen and print. The
 * constructor only lays out unfilled controls; the first OnSetActive loads them from the settings
 * and sets m_bInitialised. OnOK writes nothing until that flag is set, since the controls would
 * not yet hold the stored values.
 */
#include "dialogs/options/OptionsManager3DEffects.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The renderers in list order, shown by these names.
struct Renderer
{
    const char* name;
    int id;
};
// The id is both the value stored in the settings and the bit number tested in the availability
// mask, so it does not depend on the list order.
constexpr Renderer kRenderers[] = {{"Software", 1}, {"DirectX", 3}, {"OpenGL", 2}};

} // namespace

OptionsManager3DEffects::OptionsManager3DEffects(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pScreenRenderer(new QComboBox(this)),
      m_pScreenQuality(new QSlider(Qt::Horizontal, this)), m_pPrintRenderer(new QComboBox(this)),
      m_pPrintQuality(new QSlider(Qt::Horizontal, this))
{
    m_pScreenRenderer->setObjectName(QString::number(IDC_SCREEN_RENDERER));
    m_pScreenQuality->setObjectName(QString::number(IDC_SCREEN_QUALITY));
    m_pPrintRenderer->setObjectName(QString::number(IDC_PRINT_RENDERER));
    m_pPrintQuality->setObjectName(QString::number(IDC_PRINT_QUALITY));
    auto* layout = new QVBoxLayout(this);
    auto group = [&](const QString& title, QComboBox* renderer, QSlider* quality) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        form->addRow(QStringLiteral("Renderer:"), renderer);
        form->addRow(QStringLiteral("Anti-Aliasing:"), quality);
        layout->addWidget(box);
    };
    group(QStringLiteral("Screen Rendering"), m_pScreenRenderer, m_pScreenQuality);
    group(QStringLiteral("Print Rendering"), m_pPrintRenderer, m_pPrintQuality);
    layout->addStretch(1);
}

BOOL OptionsManager3DEffects::OnSetActive()
{
    if (m_bInitialised)
        return TRUE;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int screen = AppSettingInt(u"Screen Renderer", 1);
    const int print = AppSettingInt(u"Print Renderer", 1);
    const int available = AppSettingInt(u"Renderer Available", 0);
    // The range comes before the values because a slider clamps what it is given: a stored 9
    // becomes 4.
    for (QSlider* slider : {m_pScreenQuality, m_pPrintQuality})
        slider->setRange(0, 4);
    m_pScreenQuality->setValue(AppSettingInt(u"Screen Quality", 1));
    m_pPrintQuality->setValue(AppSettingInt(u"Print Quality", 4));
    int screenIndex = 0;
    int printIndex = 0;
    for (const Renderer& renderer : kRenderers) {
        // With a mask of 10 (binary 1010) bits 1 and 3 are set, so the lists hold Software at 0
        // and DirectX at 1. A stored 3 then selects index 1, taken as the count just before the
        // item is added; a stored 2 is skipped and index 0 stays.
        if (!(available & (1 << renderer.id)))
            continue;
        if (renderer.id == screen)
            screenIndex = m_pScreenRenderer->count();
        if (renderer.id == print)
            printIndex = m_pPrintRenderer->count();
        m_pScreenRenderer->addItem(QString::fromUtf8(renderer.name), renderer.id);
        m_pPrintRenderer->addItem(QString::fromUtf8(renderer.name), renderer.id);
    }
    m_pScreenRenderer->setCurrentIndex(screenIndex);
    m_pPrintRenderer->setCurrentIndex(printIndex);
    m_bInitialised = true;
    QApplication::restoreOverrideCursor();
    return TRUE;
}

void OptionsManager3DEffects::OnOK()
{
    if (!m_bInitialised)
        return;
    // With no renderer available the list is empty and its index is -1; the stored choice is then
    // kept.
    if (m_pScreenRenderer->currentIndex() >= 0)
        SetAppSetting(u"Screen Renderer", m_pScreenRenderer->currentData().toInt());
    if (m_pPrintRenderer->currentIndex() >= 0)
        SetAppSetting(u"Print Renderer", m_pPrintRenderer->currentData().toInt());
    SetAppSetting(u"Screen Quality", m_pScreenQuality->value());
    SetAppSetting(u"Print Quality", m_pPrintQuality->value());
}
