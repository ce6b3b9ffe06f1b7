/*
 * Lets the user edit a private copy of the document's picture options, together with one flag the
 * document keeps as a separate attribute. OnInitDialog fills the controls from the copy,
 * OnKillActive checks them and writes them back, and Apply compares the result with the document.
 * The flag then travels on the shared properties command, while the options get a command of their
 * own run through the transaction. Apply does no checking, so it relies on OnKillActive having
 * succeeded first.
 */
#include "web/sitemanager/sheets/WebSiteGraphicsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPictureOptionsCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

// The flag lives in the document's attributes and not in WebPictureOptions, hence its separate
// member and its separate step in Apply.
const CString kOptimiseKey(u"WebSiteOptimise");

// The optimisation flag as the document holds it (on unless set off).
bool DocumentOptimises(DornelDoc& document)
{
    // Preset before Get, so a document without the attribute counts as on; any stored value but 0
    // is on as well.
    int optimise = 1;
    document.GetAttributes().Get(kOptimiseKey, optimise);
    return optimise != 0;
}

} // namespace

WebSiteGraphicsDlg::WebSiteGraphicsDlg(DornelDoc* document)
    : CPropertyPage(IDD), m_pDocument(document), m_pOptions(std::make_unique<WebPictureOptions>())
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Graphics");
    if (!document)
        return;
    // Copies by value, so edits stay off the document until Apply. If the document has no options,
    // the default-constructed ones remain.
    if (const WebPictureOptions* options = document->GetWebPictureOptions())
        *m_pOptions = *options;
    m_bOptimise = DocumentOptimises(*document);
}

// Defined here because unique_ptr needs the complete WebPictureOptions to delete it, and the
// header only declares that class.
WebSiteGraphicsDlg::~WebSiteGraphicsDlg() = default;

BOOL WebSiteGraphicsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* format = new QGroupBox(this);
    auto* formatBox = new QVBoxLayout(format);
    // The shared parent makes the radio buttons exclude one another.
    auto radio = [format](const char* text, UINT id) {
        auto* button = new QRadioButton(QString::fromUtf8(text), format);
        button->setObjectName(QString::number(id));
        return button;
    };
    m_pPng = radio("P&NG (recommended)", IDC_PNG);
    m_pGif = radio("GI&F", IDC_GIF);
    m_pJpeg = radio("JP&EG", IDC_JPEG);
    for (QRadioButton* button : {m_pPng, m_pGif, m_pJpeg})
        formatBox->addWidget(button);
    // PNG is the fallback: a stored format that is neither GIF nor JPEG ticks PNG, and
    // OnKillActive then stores the PNG format.
    const QUuid& stored = m_pOptions->GetExportFormat();
    (stored == WebPictureOptions::kGifFormat ? m_pGif : stored == WebPictureOptions::kJpegFormat ? m_pJpeg : m_pPng)
        ->setChecked(true);
    layout->addWidget(format);

    auto* details = new QGroupBox(this);
    auto* form = new QFormLayout(details);
    m_pCompression = new QComboBox(details);
    m_pCompression->setObjectName(QString::number(IDC_COMPRESSION));
    // Editable, so that values between the entries, such as 35, can be typed.
    m_pCompression->setEditable(true);
    m_pCompression->addItem(LoadResString(IDS_HIGHEST_QUALITY).ToQString());
    for (int value : {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90})
        m_pCompression->addItem(QString::number(value));
    m_pCompression->addItem(LoadResString(IDS_HIGHEST_COMPRESSION).ToQString());
    const int compression = m_pOptions->GetJpegCompression();
    // The two ends show as words and the rest as numbers: 0 gives the first entry's text, 100 the
    // last one's, 35 gives "35". This sets the text and not the current index, so OnKillActive
    // must read the text.
    m_pCompression->setEditText(compression == 0     ? m_pCompression->itemText(0)
                                : compression == 100 ? m_pCompression->itemText(m_pCompression->count() - 1)
                                                     : QString::number(compression));
    form->addRow(QStringLiteral("JPEG &Compression:"), m_pCompression);
    auto check = [details](const char* text, UINT id, bool on) {
        auto* box = new QCheckBox(QString::fromUtf8(text), details);
        box->setObjectName(QString::number(id));
        box->setChecked(on);
        return box;
    };
    m_pPngTransparency = check("Use PNG &transparency", IDC_PNG_TRANSPARENCY, m_pOptions->GetExportTransparentPNGs());
    m_pPngHack = check("Use compatibility &hack for transparent PNGs", IDC_PNG_HACK,
                       m_pOptions->GetUseTransparentPNGHack());
    form->addRow(m_pPngTransparency);
    form->addRow(m_pPngHack);
    m_pResampling = new QComboBox(details);
    m_pResampling->setObjectName(QString::number(IDC_RESAMPLING));
    m_pResampling->addItems({LoadResString(IDS_BEST_QUALITY).ToQString(), LoadResString(IDS_SHARPER).ToQString(),
                             LoadResString(IDS_SMOOTHER).ToQString()});
    const int mode = m_pOptions->GetResampleFilterType();
    // Filter 0 selects entry 1 and filter 1 selects entry 2; any other value falls to entry 0.
    // OnKillActive holds the inverse, and the two must change together.
    m_pResampling->setCurrentIndex(mode == 0 ? 1 : mode == 1 ? 2 : 0);
    form->addRow(QStringLiteral("When &resampling pictures make them:"), m_pResampling);
    m_pNoResampleClose = check("&Don't resample pictures if exporting close to original size", IDC_NO_RESAMPLE_CLOSE,
                               m_pOptions->GetDontResampleIfSimilarSize());
    m_pOriginalNames = check("&Use original names of picture files", IDC_ORIGINAL_NAMES,
                             m_pOptions->GetUseOriginalNames());
    m_pOptimise = check("Combine &overlapping graphics into a single file", IDC_OPTIMISE, m_bOptimise);
    for (QCheckBox* box : {m_pNoResampleClose, m_pOriginalNames, m_pOptimise})
        form->addRow(box);
    layout->addWidget(details);
    layout->addStretch(1);
    return TRUE;
}

// Gives null for an unknown id, and for the known ones until OnInitDialog has run.
QRadioButton* WebSiteGraphicsDlg::GetFormatButton(UINT id) const
{
    return id == IDC_GIF ? m_pGif : id == IDC_JPEG ? m_pJpeg : id == IDC_PNG ? m_pPng : nullptr;
}

BOOL WebSiteGraphicsDlg::OnKillActive()
{
    // m_pPng stands for the whole set of controls, which OnInitDialog creates together.
    if (!m_pPng)
        return TRUE;
    const QString text = m_pCompression->currentText().trimmed();
    int compression = 0;
    // The words are tested first because they do not parse as numbers.
    if (text == m_pCompression->itemText(0)) {
        compression = 0;
    } else if (text == m_pCompression->itemText(m_pCompression->count() - 1)) {
        compression = 100;
    } else {
        bool number = false;
        compression = text.toInt(&number);
        // A typed "0" is refused, as 0 is reached only through the first entry; 100 is accepted as
        // a number or as the last entry. Text such as "abc" or "12.5" fails in toInt.
        if (!number || compression < 1 || compression > 100) {
            VUIDlgUtils::InvalidInput(m_pCompression, IDS_COMPRESSION_RANGE);
            return FALSE;
        }
    }
    // The setters come after the compression check, so a refused page leaves the copy untouched.
    m_pOptions->SetExportFormat(m_pGif->isChecked()    ? WebPictureOptions::kGifFormat
                                : m_pJpeg->isChecked() ? WebPictureOptions::kJpegFormat
                                                       : WebPictureOptions::kPngFormat);
    m_pOptions->SetJpegCompression(compression);
    m_pOptions->SetExportTransparentPNGs(m_pPngTransparency->isChecked());
    m_pOptions->SetUseTransparentPNGHack(m_pPngHack->isChecked());
    const int entry = m_pResampling->currentIndex();
    // Entry 0 stores 6, entry 1 stores 0 and entry 2 stores 1.
    m_pOptions->SetResampleFilterType(entry == 1 ? 0 : entry == 2 ? 1 : 6);
    m_pOptions->SetDontResampleIfSimilarSize(m_pNoResampleClose->isChecked());
    m_pOptions->SetUseOriginalNames(m_pOriginalNames->isChecked());
    m_bOptimise = m_pOptimise->isChecked();
    return TRUE;
}

void WebSiteGraphicsDlg::Apply(CmdTransaction& transaction, WebSitePropertiesCmd& command)
{
    if (!m_pDocument || !m_pPng)
        return;
    if (m_bOptimise != DocumentOptimises(*m_pDocument))
        command.SetOptimise(m_bOptimise ? 1 : 0);
    const WebPictureOptions* current = m_pDocument->GetWebPictureOptions();
    // A document without options gets the full set even if the user changed nothing; otherwise
    // equal options add no command.
    if (!current || !m_pOptions->IsEqual(*current))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebPictureOptionsCmd(*m_pDocument, *m_pOptions)));
}
