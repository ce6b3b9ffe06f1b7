/*
 * Adds resampling choices to the shared image page and keeps them in m_Values, which the base page
 * also works on. AddBottomControls fills the controls from m_Values, ReadResampling copies them
 * back after a click or selection, and Apply writes the choice to the record. Whether the original
 * file's format equals the one to be written decides which controls are enabled and whether format
 * options apply at all.
 */
#include "web/publish/ui/WebExportPictureDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"

namespace {
// The quality list's entries after "Use site default", as filter numbers.
constexpr int kQualityFilters[] = {6, 0, 1};
} // namespace

WebExportPictureDlg::WebExportPictureDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                                         int kind, const WebExportInfo* settings)
    : WebExportImageDlg(IDD_PICTURE, sheet, document, object, kind, settings)
{
}

WebExportPictureDlg::~WebExportPictureDlg() = default;

void WebExportPictureDlg::AddBottomControls(QVBoxLayout* layout)
{
    const char* texts[3] = {"Let Tessary decide when to resample the image file (default)",
                            "Always resample the image file", "Always use the original image file (never resample)"};
    const UINT ids[3] = {IDC_RESAMPLE_DECIDE, IDC_RESAMPLE_ALWAYS, IDC_RESAMPLE_NEVER};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pResample[i] = new QRadioButton(QString::fromUtf8(texts[i]), this);
        m_pResample[i]->setObjectName(QString::number(ids[i]));
        group->addButton(m_pResample[i]);
        layout->addWidget(m_pResample[i]);
        connect(m_pResample[i], &QRadioButton::clicked, this, [this] {
            ReadResampling();
            UpdateControls();
        });
    }
    // A stored choice outside 0 to 2 is pulled to the nearest button, so one is always checked.
    // setChecked does not emit clicked, so ReadResampling does not run while the page is half
    // built.
    m_pResample[std::clamp(m_Values.resampleChoice, 0, 2)]->setChecked(true);
    layout->addWidget(new QLabel(QStringLiteral("When resampling images make them:"), this));
    m_pQuality = new QComboBox(this);
    m_pQuality->setObjectName(QString::number(IDC_RESAMPLE_QUALITY));
    m_pQuality->addItems({LoadResString(IDS_SITE_DEFAULT).ToQString(), QStringLiteral("Best quality (slow)"),
                          QStringLiteral("Sharper"), QStringLiteral("Smoother")});
    int index = 0;
    // Entry 0 is the site default, so filter i sits at entry i + 1: a stored quality of 1 matches
    // i = 2 and selects entry 3, "Smoother". With resampleSet false the loop is skipped and entry
    // 0 stays.
    for (int i = 0; i < 3 && m_Values.resampleSet; ++i)
        if (kQualityFilters[i] == m_Values.resampleQuality)
            index = i + 1;
    // A quality that is set but not in the list shows as the first real entry, not as the site
    // default, which would drop the object's own setting.
    if (m_Values.resampleSet && index == 0)
        index = 1;
    m_pQuality->setCurrentIndex(index);
    // Connected after setCurrentIndex, so filling the list does not count as a user's choice.
    connect(m_pQuality, &QComboBox::currentIndexChanged, this, [this] { ReadResampling(); });
    layout->addWidget(m_pQuality);
}

QRadioButton* WebExportPictureDlg::GetResampleRadio(int choice) const
{
    return choice >= 0 && choice < 3 ? m_pResample[choice] : nullptr;
}

void WebExportPictureDlg::ReadResampling()
{
    // The combo is created after the radio buttons, so its being there means all the controls read
    // below exist.
    if (!m_pQuality)
        return;
    for (int i = 0; i < 3; ++i)
        if (m_pResample[i]->isChecked())
            m_Values.resampleChoice = i;
    const int index = m_pQuality->currentIndex();
    m_Values.resampleSet = index > 0;
    if (index > 0)
        m_Values.resampleQuality = kQualityFilters[index - 1];
}

int WebExportPictureDlg::OriginalFormat() const
{
    return FormatOfName(GetOriginalName());
}

bool WebExportPictureDlg::OutputMatchesOriginalFormat() const
{
    const int original = OriginalFormat();
    if (original == 0)
        return false;
    // Filter parameters change the pixels, so the original file could not stand in for the output
    // even in the same format.
    if (const auto* bitmap = dynamic_cast<const BitmapObject*>(GetObject()); bitmap && bitmap->GetFilterParams())
        return false;
    return WrittenFormat() == original;
}

void WebExportPictureDlg::GetFormatFlags(bool& isJpeg, bool& isPng) const
{
    WebExportImageDlg::GetFormatFlags(isJpeg, isPng);
    // The original file written as it is takes no options.
    if (OutputMatchesOriginalFormat() && m_Values.resampleChoice == WebExportInfo::ResampleNever) {
        isJpeg = false;
        isPng = false;
    }
}

void WebExportPictureDlg::OptionsChanged()
{
    // Without the combo the controls are not built yet and there is nothing to enable.
    if (!m_pQuality)
        return;
    const bool matches = OutputMatchesOriginalFormat();
    for (QRadioButton* radio : m_pResample)
        radio->setEnabled(matches);
    // The quality matters unless the original is really used: "never" counts only while the
    // formats match, and otherwise the image is still resampled.
    m_pQuality->setEnabled(!(matches && m_Values.resampleChoice == WebExportInfo::ResampleNever));
}

bool WebExportPictureDlg::ValidateMore()
{
    ReadResampling();
    return true;
}

void WebExportPictureDlg::Apply(WebExportInfo& settings, bool& changed)
{
    if (!IsInitialised() || !IsPageChanged())
        return;
    WebExportImageDlg::Apply(settings, changed);
    settings.SetPictureResampleOption(m_Values.resampleChoice);
}
