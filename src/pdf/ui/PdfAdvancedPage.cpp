/*
 * Moves the advanced publishing options between the shared settings object and this page's
 * controls. OnInitDialog builds the controls and calls ShowValues; the base class calls ShowValues
 * again when the page becomes active and TakeValues when it is left or applied. Choices the
 * current compatibility rules out are greyed in the lists, while PdfGeneralPage::TakeValues
 * replaces such values in the settings.
 */
#include "pdf/ui/PdfAdvancedPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QStandardItemModel>

#include "pdf/PublishPDFSettings.h"

namespace {

// The object name is the control's id as decimal text, so IDC_NOTES gives "29625" and the control
// can be found by its number.
QCheckBox* MakeCheck(QWidget* parent, UINT id, const QString& text)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::number(id));
    return check;
}

// Items in the order of the settings' values.
QComboBox* MakeCombo(QWidget* parent, UINT id, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->addItems(items);
    return combo;
}

} // namespace

PdfAdvancedPage::PdfAdvancedPage(PublishPDFSettings& settings) : PdfSettingsPage(settings, u"Advanced")
{
    setObjectName(QStringLiteral("PdfAdvancedPage"));
}

PdfAdvancedPage::~PdfAdvancedPage() = default;

BOOL PdfAdvancedPage::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    // The combo's index is stored as the setting itself, so the items must keep the order of the
    // settings' values: choosing the second one, CMYK, stores 1. Inserting or moving an item would
    // change the meaning of stored settings.
    m_pColourMode = MakeCombo(this, IDC_COLOUR_MODE,
                              {QStringLiteral("RGB"), QStringLiteral("CMYK"), QStringLiteral("RGB, colour managed"),
                               QStringLiteral("CMYK, colour managed")});
    layout->addRow(QStringLiteral("&Colours:"), m_pColourMode);
    m_pTransparency = MakeCombo(this, IDC_TRANSPARENCY,
                                {QStringLiteral("None"), QStringLiteral("Drawn as pictures"),
                                 QStringLiteral("Flattened"), QStringLiteral("Kept (PDF 1.4 and later)")});
    layout->addRow(QStringLiteral("&Transparency:"), m_pTransparency);
    m_pHyperlinks = MakeCheck(this, IDC_HYPERLINKS, QStringLiteral("Include &hyperlinks"));
    m_pBookmarks = MakeCheck(this, IDC_BOOKMARKS, QStringLiteral("Include &bookmarks"));
    m_pNotes = MakeCheck(this, IDC_NOTES, QStringLiteral("Include page &hints as notes"));
    for (QCheckBox* check : {m_pHyperlinks, m_pBookmarks, m_pNotes})
        layout->addRow(check);
    // The same rule holds here: the first item stores 0 and full screen, the fifth, stores 4.
    m_pOpenMode = MakeCombo(this, IDC_OPEN_MODE,
                            {QStringLiteral("As the reader chooses"), QStringLiteral("Pages only"),
                             QStringLiteral("With bookmarks"), QStringLiteral("With thumbnails"),
                             QStringLiteral("Full screen")});
    layout->addRow(QStringLiteral("&Open with:"), m_pOpenMode);
    m_pFitPage = MakeCheck(this, IDC_FIT_PAGE, QStringLiteral("Fit the &page in the window"));
    m_pFitWidth = MakeCheck(this, IDC_FIT_WIDTH, QStringLiteral("Fit the page's &width in the window"));
    m_pShowReport = MakeCheck(this, IDC_SHOW_REPORT, QStringLiteral("Show the &warnings after publishing"));
    m_pFullPagination = MakeCheck(this, IDC_FULL_PAGINATION, QStringLiteral("Lay out pages as for &printing"));
    for (QCheckBox* check : {m_pFitPage, m_pFitWidth, m_pShowReport, m_pFullPagination})
        layout->addRow(check);
    // Comes last because ShowValues uses every control made above.
    ShowValues();
    return TRUE;
}

void PdfAdvancedPage::ShowValues()
{
    // A PDF/X file holds CMYK colours only.
    auto* colours = static_cast<QStandardItemModel*>(m_pColourMode->model());
    // The mode values serve as row numbers in the combo's model. The cast holds because a
    // QComboBox keeps its items in a QStandardItemModel unless given another model.
    for (int mode : {PublishPDFSettings::RGB, PublishPDFSettings::RGBManaged})
        colours->item(mode)->setEnabled(!m_rSettings.IsPDFX());
    // Greying an item only stops the user from picking it; setCurrentIndex can still select it, so
    // the page shows what the settings hold.
    m_pColourMode->setCurrentIndex(m_rSettings.m_nColourMode);
    auto* transparency = static_cast<QStandardItemModel*>(m_pTransparency->model());
    // Set both ways on each call, so the item comes back once a compatibility that allows it is
    // chosen on the general page.
    transparency->item(PublishPDFSettings::TransparencyAlpha)->setEnabled(m_rSettings.IsAlphaTransparencyAllowed());
    m_pTransparency->setCurrentIndex(m_rSettings.m_nTransparencyMode);
    m_pHyperlinks->setChecked(m_rSettings.m_bHyperlinks);
    m_pBookmarks->setChecked(m_rSettings.m_bBookmarks);
    m_pNotes->setChecked(m_rSettings.m_bNotes);
    m_pOpenMode->setCurrentIndex(m_rSettings.m_nOpenMode);
    m_pFitPage->setChecked(m_rSettings.m_bFitPage);
    m_pFitWidth->setChecked(m_rSettings.m_bFitWidth);
    m_pShowReport->setChecked(m_rSettings.m_bShowReport);
    m_pFullPagination->setChecked(m_rSettings.m_bFullPagination);
}

void PdfAdvancedPage::TakeValues()
{
    // Indexes go back without translation, the reverse of ShowValues. An option added to one of
    // the two methods must be added to the other, or it is lost or never shown.
    m_rSettings.m_nColourMode = m_pColourMode->currentIndex();
    m_rSettings.m_nTransparencyMode = m_pTransparency->currentIndex();
    m_rSettings.m_bHyperlinks = m_pHyperlinks->isChecked();
    m_rSettings.m_bBookmarks = m_pBookmarks->isChecked();
    m_rSettings.m_bNotes = m_pNotes->isChecked();
    m_rSettings.m_nOpenMode = m_pOpenMode->currentIndex();
    m_rSettings.m_bFitPage = m_pFitPage->isChecked();
    m_rSettings.m_bFitWidth = m_pFitWidth->isChecked();
    m_rSettings.m_bShowReport = m_pShowReport->isChecked();
    m_rSettings.m_bFullPagination = m_pFullPagination->isChecked();
}
