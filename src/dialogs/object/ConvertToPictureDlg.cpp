#include "dialogs/object/ConvertToPictureDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "import/DNFilterManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr char16_t kBitmapFormatKey[] = u"Picture Convert Bitmap Format";
constexpr char16_t kShiftOnlyKey[] = u"Picture Convert ShiftOnly";
constexpr char16_t kAsWmfKey[] = u"Picture Convert As WMF";

int StoredInt(const char16_t* key, int fallback)
{
    int value = fallback;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}

void Store(const char16_t* key, int value)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

} // namespace

const std::array<ConvertToPictureDlg::BitmapFormat, 6>& ConvertToPictureDlg::BitmapFormats()
{
    static const std::array<BitmapFormat, 6> formats{{
        {"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}", 1846, true},
        {"{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}", 1844, true},
        {"{163BCC30-E2E9-4F0B-961D-A3E9FDB788A3}", 1847, false},
        {"{0AF1D87E-FCFE-4188-BDEB-A7906471CBE3}", 1843, false},
        {"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}", 1845, true},
        {"{57A37CAA-367A-4540-916B-F183C5093A4B}", 1848, false},
    }};
    return formats;
}

const char* ConvertToPictureDlg::MetafileGuid()
{
    return DNFilterManager::WmfFilterGuid;
}

ConvertToPictureDlg::ConvertToPictureDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("ConvertToPictureDlg"));
    setWindowTitle(QStringLiteral("Convert to Picture"));
    m_nBitmapFormat = StoredInt(kBitmapFormatKey, 0);
    m_bShiftOnly = StoredInt(kShiftOnlyKey, 0) != 0;
    m_nMetafileAsWmf = StoredInt(kAsWmfKey, 0);
}

void ConvertToPictureDlg::SetExportSize(const VCUnit& width, const VCUnit& height)
{
    m_width = width;
    m_height = height;
}

void ConvertToPictureDlg::SetFormatChoice(int choice)
{
    m_nFormatChoice = choice > 0 ? 1 : 0;
    if (m_pBitmap) {
        (m_nFormatChoice ? m_pBitmap : m_pMetafile)->setChecked(true);
        UpdateEnabling();
        SetActiveConverter();
    }
}

const char* ConvertToPictureDlg::ChosenGuid(int formatChoice, int offeredRow)
{
    if (formatChoice == 0)
        return MetafileGuid();
    int row = 0;
    for (const BitmapFormat& format : BitmapFormats()) {
        if (!format.offered)
            continue;
        if (row++ == offeredRow)
            return format.guid;
    }
    return nullptr;
}

void ConvertToPictureDlg::SetActiveConverter()
{
    Activate(m_nFormatChoice, m_nBitmapFormat);
}

void ConvertToPictureDlg::Activate(int formatChoice, int offeredRow)
{
    DNFilterManager* filters = GetFilterManager();
    const char* guid = ChosenGuid(formatChoice, offeredRow);
    if (!filters || !guid)
        return;
    const VorelGDI::ImportFilter* filter = nullptr;
    if (formatChoice == 0)
        // The metafile kind (WMF or EMF) is the one the command set.
        filter = filters->GetCurrentConvertFilter();
    else
        filter = filters->FindFilter(VorelGDI::FilterManager::Export, CString::FromUtf8(guid));
    if (filter && !filter->GetExtensions().isEmpty())
        filters->SetCurrentFilter(CString(filter->GetExtensions().front()));
}

void ConvertToPictureDlg::ApplyStoredChoice()
{
    Activate(1, StoredInt(kBitmapFormatKey, 0));
}

INT_PTR ConvertToPictureDlg::DoModal()
{
    DNFilterManager* filters = GetFilterManager();
    const VorelGDI::ImportFilter* convert = filters ? filters->GetCurrentConvertFilter() : nullptr;
    if (!convert || !filters->GetProgramFilter(convert->GetGuid())) {
        MessageBoxService::ShowText(IDS_NO_CONVERSION_FILTERS, LoadResString(IDS_NO_CONVERSION_FILTERS),
                                    MB_OK | MB_ICONINFORMATION, parentWidget());
        return IDCANCEL;
    }
    const INT_PTR result = VCResourceDialog::DoModal();
    if (result == IDOK) {
        SetActiveConverter();
        Store(kBitmapFormatKey, m_nBitmapFormat);
        Store(kAsWmfKey, m_nMetafileAsWmf);
    }
    return result;
}

BOOL ConvertToPictureDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* formatGroup = new QGroupBox(QStringLiteral("Format"), this);
    auto* formatLayout = new QVBoxLayout(formatGroup);
    m_pMetafile = new QRadioButton(QStringLiteral("Mixed Format: Text, Vectors and Bitmaps (Metafile)"), formatGroup);
    m_pMetafile->setObjectName(QString::number(IDC_METAFILE));
    m_pBitmap = new QRadioButton(QStringLiteral("Bitmap Format (PNG, JPG, GIF)"), formatGroup);
    m_pBitmap->setObjectName(QString::number(IDC_BITMAP));
    // Only the bitmap formats are offered; the choice stays in the model.
    m_pMetafile->hide();
    m_pBitmap->hide();
    formatLayout->addWidget(m_pMetafile);
    formatLayout->addWidget(m_pBitmap);
    formatLayout->addWidget(new QLabel(QStringLiteral("Select bitmap format (PNG, JPEG, GIF)"), formatGroup));
    auto* row = new QHBoxLayout;
    m_pFormats = new QComboBox(formatGroup);
    m_pFormats->setObjectName(QString::number(IDC_FORMAT_LIST));
    m_pSettings = new QPushButton(QStringLiteral("Settings"), formatGroup);
    m_pSettings->setObjectName(QString::number(IDC_SETTINGS));
    row->addWidget(m_pFormats, 1);
    row->addWidget(m_pSettings);
    formatLayout->addLayout(row);
    layout->addWidget(formatGroup);
    m_pShiftOnly = new QCheckBox(QStringLiteral("Only display when SHIFT is pressed"), this);
    m_pShiftOnly->setObjectName(QString::number(IDC_SHIFT_ONLY));
    m_pShiftOnly->setChecked(m_bShiftOnly);
    m_pShiftOnly->hide();
    layout->addWidget(m_pShiftOnly);
    layout->addWidget(MakeOkCancelButtons(*this));

    // Each entry carries its place among the offered rows, so a stored
    // index names the same format when a converter is missing.
    const DNFilterManager* filters = GetFilterManager();
    int offered = 0;
    for (const BitmapFormat& format : BitmapFormats()) {
        if (!format.offered)
            continue;
        if (filters && filters->FindFilter(VorelGDI::FilterManager::Export, CString::FromUtf8(format.guid)))
            m_pFormats->addItem(LoadResString(format.labelId).ToQString(), offered);
        ++offered;
    }
    const int stored = m_pFormats->findData(m_nBitmapFormat);
    m_pFormats->setCurrentIndex(stored >= 0 ? stored : 0);
    m_nBitmapFormat = m_pFormats->currentData().isValid() ? m_pFormats->currentData().toInt() : m_nBitmapFormat;
    (m_nFormatChoice ? m_pBitmap : m_pMetafile)->setChecked(true);

    connect(m_pFormats, &QComboBox::currentIndexChanged, this, [this] {
        if (m_pFormats->currentData().isValid())
            m_nBitmapFormat = m_pFormats->currentData().toInt();
        SetActiveConverter();
        UpdateEnabling();
    });
    const auto radio = [this] {
        m_nFormatChoice = m_pBitmap->isChecked() ? 1 : 0;
        UpdateEnabling();
        SetActiveConverter();
    };
    connect(m_pMetafile, &QRadioButton::toggled, this, radio);
    connect(m_pBitmap, &QRadioButton::toggled, this, radio);
    connect(m_pShiftOnly, &QCheckBox::toggled, this, [this](bool on) { m_bShiftOnly = on; });
    connect(m_pSettings, &QPushButton::clicked, this, [this] { OnSettings(); });
    SetActiveConverter();
    UpdateEnabling();
    return TRUE;
}

void ConvertToPictureDlg::UpdateEnabling()
{
    const bool bitmap = m_nFormatChoice > 0;
    m_pFormats->setEnabled(bitmap);
    // Only filters with an options dialog of their own have settings.
    const DNFilterManager* filters = GetFilterManager();
    const VorelGDI::ImportFilter* active = filters ? filters->GetCurrentExportFilter() : nullptr;
    m_pSettings->setEnabled(bitmap && active && filters->HasSaveOptions(*active));
}

void ConvertToPictureDlg::OnSettings()
{
    DNFilterManager* filters = GetFilterManager();
    const VorelGDI::ImportFilter* active = filters ? filters->GetCurrentExportFilter() : nullptr;
    if (!active)
        return;
    VorelGDI::ImportFilter* filter = filters->FindFilter(VorelGDI::FilterManager::Export, active->GetGuid());
    if (!filter)
        return;
    VorelGDI::tagExportInfo info = filter->GetExportInfo();
    info.width = m_width;
    info.height = m_height;
    if (filters->ShowSaveOptions(*filter, info))
        filter->SetExportInfo(info);
}

void ConvertToPictureDlg::OnOK()
{
    SetActiveConverter();
    VCResourceDialog::OnOK();
}
