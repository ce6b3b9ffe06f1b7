/*
 * Shows one slide's time, transition, layers and sound in controls and writes them back when OK is
 * accepted. OnInitDialog fills the controls from the slide, and OnOK checks the time and the sound
 * first, then stores all the values together. Cancelling or failing a check leaves the slide as it
 * was. Both methods load the same default text, which stands for a duration of 0.
 */
#include "pdf/ui/PublishPdfSlideshowDlgSlideSettings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/CSelectLayersListBox.h"
#include "pdf/ui/SlideshowInputs.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

namespace {

const char16_t* const kTimes[] = {u"1", u"2", u"5", u"10", u"30", u"60", u"120"};

} // namespace

PublishPdfSlideshowDlgSlideSettings::PublishPdfSlideshowDlgSlideSettings(DornelDoc* document,
                                                                         PublishPDFSettings& settings,
                                                                         PublishPDFPageSettings& slide,
                                                                         QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_rSettings(settings), m_rSlide(slide)
{
    setObjectName(QStringLiteral("PublishPdfSlideshowDlgSlideSettings"));
    setWindowTitle(QStringLiteral("Slide Settings"));
}

BOOL PublishPdfSlideshowDlgSlideSettings::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    const QString defaultText = LoadResString(IDS_DEFAULT).ToQString();
    m_pTime = new QComboBox(this);
    m_pTime->setObjectName(QString::number(IDC_TIME));
    m_pTime->setEditable(true);
    m_pTime->addItem(defaultText);
    for (const char16_t* time : kTimes)
        m_pTime->addItem(QString::fromUtf16(time));
    // A duration of 0 or less shows the default text. Anything above it shows as a number, so 2.5
    // seconds appears as "2.5", which need not be one of the listed times because the combo is
    // editable.
    m_pTime->setCurrentText(m_rSlide.m_fDuration > 0 ? SlideshowInputs::TimeText(m_rSlide.m_fDuration).ToQString()
                                                     : defaultText);
    fields->addRow(QStringLiteral("&Seconds:"), m_pTime);
    // Transition 0 is the show's default; its combo index is the value.
    m_pTransition = new QComboBox(this);
    m_pTransition->setObjectName(QString::number(IDC_TRANSITION));
    for (int transition = 0; transition <= PublishPDFPageSettings::kLastTransition; ++transition) {
        const CString name = transition == 0 ? CString(defaultText)
                                             : PublishPDFSettings::GetTransitionAsUserString(transition);
        // A transition without a name gets no row, so rows and values can differ: if 3 had no
        // name, 4 would sit on row 3. The value therefore travels as item data, which OnOK reads
        // back.
        if (!name.IsEmpty())
            m_pTransition->addItem(name.ToQString(), transition);
    }
    // findData gives -1 for a value that has no row; that falls back to row 0, the default.
    m_pTransition->setCurrentIndex(std::max(0, m_pTransition->findData(m_rSlide.m_nTransition)));
    fields->addRow(QStringLiteral("&Transition:"), m_pTransition);
    m_pLayers = new CSelectLayersListBox(this);
    m_pLayers->setObjectName(QString::number(IDC_LAYERS));
    // Without a document or a spread for the slide's page, the loop below adds nothing and the
    // list stays empty.
    Spread* spread = m_pDocument ? m_pDocument->GetSpreadOfPage(m_rSlide.m_nPage) : nullptr;
    int position = 0;
    for (Layer* layer = spread ? spread->GetNextLayer(nullptr) : nullptr; layer;
         layer = spread->GetNextLayer(layer), ++position) {
        const LayerInfo* info = layer->GetInfo();
        // A layer without info still gets a row, with an empty name. Skipping it would shift the
        // later rows away from the layer positions that OnOK stores.
        const int row = m_pLayers->AddString(info ? info->GetName() : CString());
        m_pLayers->SetCheck(row, m_rSlide.IsLayerExcluded(position) ? 0 : 1);
    }
    fields->addRow(QStringLiteral("&Layers shown:"), m_pLayers);
    m_pMedia = new QLineEdit(m_rSlide.m_strMediaPath.ToQString(), this);
    m_pMedia->setObjectName(QString::number(IDC_MEDIA));
    auto* mediaRow = new QHBoxLayout;
    mediaRow->addWidget(m_pMedia);
    auto* browse = new QPushButton(QStringLiteral("B&rowse..."), this);
    browse->setObjectName(QString::number(IDC_MEDIA_BROWSE));
    connect(browse, &QPushButton::clicked, this, [this] { SlideshowInputs::BrowseSound(*m_pMedia); });
    mediaRow->addWidget(browse);
    auto* mediaLabel = new QLabel(QStringLiteral("Soun&d:"), this);
    mediaLabel->setBuddy(m_pMedia);
    fields->addRow(mediaLabel, mediaRow);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void PublishPdfSlideshowDlgSlideSettings::OnOK()
{
    const QString defaultText = LoadResString(IDS_DEFAULT).ToQString();
    // Both checks run before anything is written, so a refused input keeps the dialog open with
    // the slide untouched. The time is checked first, and the sound only once the time passes.
    if (!SlideshowInputs::CheckTime(*m_pTime, defaultText) || !SlideshowInputs::CheckMedia(*m_pMedia, this))
        return;
    const QString time = m_pTime->currentText();
    // "10 sec" is stored as 10. A typed "0" is stored as 0, the same as the default text, and
    // shows as the default next time.
    m_rSlide.m_fDuration = time == defaultText ? 0.0f : float(SlideshowInputs::LeadingNumber(time));
    m_rSlide.m_nTransition = m_pTransition->currentData().toInt();
    // Rebuilt from nothing, with the row number used as the layer's position: three layers with
    // the middle one unchecked give {1}.
    m_rSlide.m_ExcludedLayers.clear();
    for (int row = 0; row < m_pLayers->GetCount(); ++row)
        if (m_pLayers->GetCheck(row) == 0)
            m_rSlide.m_ExcludedLayers.push_back(row);
    m_rSlide.m_strMediaPath = CString(m_pMedia->text());
    VCResourceDialog::OnOK();
}
