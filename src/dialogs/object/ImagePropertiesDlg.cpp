/*
 * Shows a picture's preview, its file details and its image attributes. OnInitDialog builds the
 * controls and then calls ShowFacts, which finds out the kind of the picture's resource and fills
 * the preview, the two labels and the tree from it. Bitmap numbers are gathered in an optional
 * BitmapFacts first; whether it is set decides which parts of the text and tree appear. Metafiles
 * therefore show a format but no pixel sizes. The picture is not owned here and must outlive the
 * dialog's setup.
 */
#include "dialogs/object/ImagePropertiesDlg.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

#include "model/pictures/PictureObject.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VCLTFileDetail.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/BitmapPreviewWnd.h"

namespace {

enum : UINT
{
    IDS_CMYK = 1749,
    IDS_BYTES = 2655,
    IDS_KILOBYTES = 2670,
    IDS_MEGABYTES = 2672,
    IDS_PIXEL_SIZE = 3384,
    IDS_ATTRIBUTES = 3385,
    IDS_COLOUR = 3386,
    IDS_COMPRESSION = 3387,
    IDS_ACCESSED = 3388,
    IDS_CREATED = 3389,
    IDS_DATE_INFORMATION = 3390,
    IDS_MODIFIED = 3391,
    IDS_DEPTH = 3392,
    IDS_FORMAT = 3393,
    IDS_HEIGHT = 3394,
    IDS_WIDTH = 3395,
    IDS_X_RESOLUTION = 3396,
    IDS_Y_RESOLUTION = 3397,
    IDS_FILE_DETAILS = 3398,
    IDS_NAME = 3399,
    IDS_PATH = 3400,
    IDS_SIZE = 3401,
    IDS_MEMORY_SIZE = 3402,
    IDS_NATIVE_DIMENSIONS = 3403,
    IDS_PLACED_DIMENSIONS = 3404,
};

// What the dialog tells of a bitmap.
struct BitmapFacts
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int xResolution = 0;
    int yResolution = 0;
    // Bytes of the unpacked pixels, not the size of the file.
    qint64 memory = 0;
    bool cmyk = false;
    // These stay 0 unless ShowFacts has a bitmap with a known depth and a non-zero memory size.
    int placedWidth = 0;
    int placedHeight = 0;
};

template <typename... Args> CString Text(UINT id, const Args&... args)
{
    // The string resource is the format pattern, so the types of the arguments must match its
    // placeholders; callers cast where needed.
    CString text;
    text.Format(LoadResString(id), args...);
    return text;
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const CString& text)
{
    // Constructing the item with a parent appends it there and gives the parent ownership, so the
    // order of the calls is the order in the tree.
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, text.ToQString());
    return item;
}

// The user's locale date and time; when one is empty, the other alone.
CString DateText(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QString time = locale.toString(when.time(), QLocale::ShortFormat);
    if (date.isEmpty() || time.isEmpty())
        return CString(date.isEmpty() ? time : date);
    return CString(date + QLatin1Char(' ') + time);
}

// The pixels the picture takes where it is placed: its native size scaled
// as its box is scaled from the picture's default size.
int PlacedPixels(int native, double transformScale, LONG baseExtent, LONG defaultExtent)
{
    // Without usable extents there is no ratio and the native size is given. Otherwise, 800 pixels
    // at scale 1 with a base extent of 5000 and a default of 10000 give 800 * 0.5 = 400; adding
    // 0.5 before floor rounds to the nearest pixel.
    if (defaultExtent <= 0 || baseExtent <= 0)
        return native;
    // The exact ratio: a whole-number ratio would be 0 for a picture drawn
    // larger than its default size.
    return int(std::floor(native * transformScale * double(baseExtent) / double(defaultExtent) + 0.5));
}

} // namespace

ImagePropertiesDlg::ImagePropertiesDlg(PictureObject* picture, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pPicture(picture)
{
    setWindowTitle(QStringLiteral("Picture Properties"));
}

ImagePropertiesDlg::~ImagePropertiesDlg() = default;

CString ImagePropertiesDlg::FormatSize(qint64 bytes)
{
    // Kilobytes are cut to whole numbers and megabytes keep their fraction: 1536 bytes give 1
    // kilobyte, 1572864 give 1.5 megabytes. The casts to int cannot overflow, as larger values
    // have gone to the next unit.
    if (bytes < 1024)
        return Text(IDS_BYTES, int(bytes));
    if (bytes < 1048576)
        return Text(IDS_KILOBYTES, int(bytes / 1024));
    return Text(IDS_MEGABYTES, double(bytes) / 1048576.0);
}

bool ImagePropertiesDlg::CanShow(const PictureObject* picture)
{
    // A null picture or resource fails all three casts and answers false. The classes tested are
    // the ones ShowFacts has a branch for, so a new kind has to be added in both places.
    const VorelGDI::DocResource* resource = picture ? picture->GetResource() : nullptr;
    return dynamic_cast<const VorelGDI::BitmapResource*>(resource) ||
           dynamic_cast<const VorelGDI::MetafileResource*>(resource) ||
           dynamic_cast<const VorelGDI::SMetaFileResource*>(resource);
}

BOOL ImagePropertiesDlg::OnInitDialog()
{
    // ShowFacts uses the picture and its resource without testing them, so the dialog stops here
    // when either is missing, before any control is made.
    if (!m_pPicture || !m_pPicture->GetResource())
        return FALSE;
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* frame = new QGroupBox(QStringLiteral("Image Preview"), this);
    // Controls carry their numeric id as object name, which lets them be looked up by id.
    frame->setObjectName(QString::number(IDC_PREVIEW_FRAME));
    m_pPreview = new VorelUiGdi::BitmapPreviewWnd(frame);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(180, 150);
    m_pPreview->AttachToControl(frame);
    left->addWidget(frame);
    m_pFileName = new QLabel(this);
    m_pFileName->setObjectName(QString::number(IDC_FILE_NAME));
    m_pFileName->setAlignment(Qt::AlignCenter);
    left->addWidget(m_pFileName);
    m_pFileInfo = new QLabel(this);
    m_pFileInfo->setObjectName(QString::number(IDC_FILE_INFO));
    m_pFileInfo->setAlignment(Qt::AlignCenter);
    m_pFileInfo->setWordWrap(true);
    left->addWidget(m_pFileInfo);
    left->addStretch();
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pTree->setHeaderHidden(true);
    m_pTree->setMinimumSize(260, 240);
    right->addWidget(m_pTree);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QString::number(IDOK));
    close->setDefault(true);
    // Closing is the only answer offered by the button row, and it accepts the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    right->addWidget(buttons);
    layout->addLayout(right);

    // All controls must exist by now, because ShowFacts writes to the preview, both labels and the
    // tree.
    ShowFacts();
    return TRUE;
}

void ImagePropertiesDlg::ShowFacts()
{
    VorelGDI::DocResource* resource = m_pPicture->GetResource();
    m_pPreview->Reset();

    QUuid format;
    // Stays empty for metafiles and for a bitmap resource whose bitmap cannot be had; name and
    // file details are still shown then.
    std::optional<BitmapFacts> bitmapFacts;
    if (auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true);
        if (bitmap) {
            m_pPreview->SetBitmap(bitmap, bitmapResource->GetClipArea());
            BitmapFacts facts;
            facts.width = bitmap->GetWidth();
            facts.height = bitmap->GetHeight();
            facts.bitsPerPixel = bitmap->GetBitsPerPixel();
            // Each row is rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2
            // bytes, so 5 rows take 10. The 64-bit casts come before the multiplications so that
            // large pictures do not overflow an int.
            facts.memory = qint64(facts.height) * ((qint64(facts.width) * facts.bitsPerPixel + 7) / 8);
            // Resolution, container format and the CMYK test need this class; for other bitmaps
            // they keep their defaults and the format stays null.
            if (const auto* raster = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get())) {
                facts.xResolution = raster->GetXResolution();
                facts.yResolution = raster->GetYResolution();
                format = raster->GetContainerFormat();
                facts.cmyk = dynamic_cast<const VorelGDI::CCMYKBitmap*>(raster) != nullptr;
            }
            if (facts.memory != 0 && facts.bitsPerPixel != 0) {
                // A negative scale would give negative pixel counts, so only its size is used.
                const double sx = std::fabs(m_pPicture->GetScale().GetX());
                const double sy = std::fabs(m_pPicture->GetScale().GetY());
                const CSize base = m_pPicture->GetSize();
                const CSize natural = m_pPicture->GetDefaultSize();
                facts.placedWidth = PlacedPixels(facts.width, sx, base.cx, natural.cx);
                facts.placedHeight = PlacedPixels(facts.height, sy, base.cy, natural.cy);
            }
            bitmapFacts = facts;
        }
    } else if (auto* metafile = dynamic_cast<VorelGDI::MetafileResource*>(resource)) {
        m_pPreview->SetMetafile(metafile->GetMetafile());
        format = VorelGDI::VCLTFileDetail::MetafileFormat;
    } else if (auto* programMetafile = dynamic_cast<VorelGDI::SMetaFileResource*>(resource)) {
        m_pPreview->SetMetafile(programMetafile->GetMetafile());
        format = VorelGDI::VCLTFileDetail::ProgramMetafileFormat;
    } else {
        // For any other resource the labels and the tree stay empty.
        return;
    }

    CString formatText, colourText, compressionText;
    CString info;
    if (!format.isNull()) {
        // For a metafile the depth is passed as 0 and the CMYK flag as false. The three texts
        // filled here serve twice: joined in the label below the preview and as separate rows in
        // the tree.
        VorelGDI::VCLTFileDetail::GetDescription(format, bitmapFacts ? bitmapFacts->bitsPerPixel : 0,
                                                 bitmapFacts && bitmapFacts->cmyk, formatText, colourText,
                                                 compressionText);
        // Empty parts are skipped along with their separator, so no stray comma appears.
        for (const CString* part : {&formatText, &colourText, &compressionText}) {
            if (part->IsEmpty())
                continue;
            if (!info.IsEmpty())
                info += u", ";
            info += *part;
        }
    } else if (bitmapFacts && bitmapFacts->cmyk) {
        // With no container format there is no description to ask for, but the CMYK class alone is
        // enough to name the colour model.
        info = LoadResString(IDS_CMYK);
    }
    const CString path = resource->GetFileName();
    const CString name = VCFileName::GetFileTitle(path);
    if (bitmapFacts) {
        if (!info.IsEmpty())
            info += u", ";
        // The pixel size comes last and is the whole text when neither format nor CMYK is known.
        info += Text(IDS_PIXEL_SIZE, bitmapFacts->width, bitmapFacts->height);
    }
    m_pFileName->setText(name.ToQString());
    m_pFileInfo->setText(info.ToQString());

    const CString folder = VCFileName::GetFolder(path);
    // A resource without a folder is treated like an embedded one, since there is no file on disk
    // to describe. It gets the memory size in place of path, file size and dates, and a metafile
    // gets the name alone.
    const bool embedded = resource->IsEmbedded() || folder.IsEmpty();
    QTreeWidgetItem* details = AddItem(m_pTree->invisibleRootItem(), LoadResString(IDS_FILE_DETAILS));
    AddItem(details, Text(IDS_NAME, name));
    if (embedded) {
        if (bitmapFacts)
            AddItem(details, Text(IDS_MEMORY_SIZE, FormatSize(bitmapFacts->memory)));
    } else {
        QString shownFolder = folder.ToQString();
        // The length test keeps a lone "/" from being cut to an empty path; "/art/" becomes
        // "/art".
        if (shownFolder.size() > 1 && (shownFolder.endsWith(QLatin1Char('/')) || shownFolder.endsWith(QLatin1Char('\\'))))
            shownFolder.chop(1);
        AddItem(details, Text(IDS_PATH, CString(shownFolder)));
        const QFileInfo file(VCFileName::BuildFileName(folder, name).ToQString());
        // A linked file that is gone still gets a size row, with 0, but no dates.
        AddItem(details, Text(IDS_SIZE, FormatSize(file.exists() ? file.size() : 0)));
        if (file.exists() && file.lastModified().isValid()) {
            QTreeWidgetItem* dates = AddItem(details, LoadResString(IDS_DATE_INFORMATION));
            // Not every file system keeps a file's birth time.
            if (file.birthTime().isValid())
                AddItem(dates, Text(IDS_CREATED, DateText(file.birthTime())));
            if (file.lastRead().isValid())
                AddItem(dates, Text(IDS_ACCESSED, DateText(file.lastRead())));
            // No test is needed here: the block is entered only with a valid modification time.
            AddItem(dates, Text(IDS_MODIFIED, DateText(file.lastModified())));
        }
    }
    details->setExpanded(true);

    QTreeWidgetItem* attributes = AddItem(m_pTree->invisibleRootItem(), LoadResString(IDS_ATTRIBUTES));
    // The array points at the local strings, which GetDescription may have left empty; those get
    // no row.
    const std::pair<UINT, const CString*> texts[] = {
        {IDS_FORMAT, &formatText}, {IDS_COLOUR, &colourText}, {IDS_COMPRESSION, &compressionText}};
    for (const auto& [id, text] : texts)
        if (!text->IsEmpty())
            AddItem(attributes, Text(id, *text));
    if (bitmapFacts) {
        // Depth and dimensions come from the bitmap itself, so they appear even when the format is
        // unknown and the rows above are missing.
        AddItem(attributes, Text(IDS_DEPTH, bitmapFacts->bitsPerPixel));
        QTreeWidgetItem* native = AddItem(attributes, LoadResString(IDS_NATIVE_DIMENSIONS));
        AddItem(native, Text(IDS_WIDTH, bitmapFacts->width));
        AddItem(native, Text(IDS_HEIGHT, bitmapFacts->height));
        AddItem(native, Text(IDS_X_RESOLUTION, bitmapFacts->xResolution));
        AddItem(native, Text(IDS_Y_RESOLUTION, bitmapFacts->yResolution));
        QTreeWidgetItem* placed = AddItem(attributes, LoadResString(IDS_PLACED_DIMENSIONS));
        AddItem(placed, Text(IDS_WIDTH, bitmapFacts->placedWidth));
        AddItem(placed, Text(IDS_HEIGHT, bitmapFacts->placedHeight));
    }
    attributes->setExpanded(true);
    // Scrolling comes after both branches are filled and expanded, so the view ends up at the file
    // details.
    m_pTree->scrollToItem(details);
}
