/*
 * Builds the batch options dialog in code and moves its choices between check boxes and stored
 * option bytes. OnInitDialog loads the boxes from the bytes and OnOK writes them back, so options
 * set before the dialog opens are what the user sees, and cancelling leaves them as they were. The
 * two browse handlers work apart from this exchange: they store a chosen path at once, whichever
 * button later closes the dialog.
 */
#include "app/view/AppUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"

namespace {

constexpr UINT kLoadPaletteTitle = 3657;
constexpr UINT kPaletteFilter = 4392;
constexpr UINT kPaletteExtension = 4391;
constexpr UINT kPalettesDir = 4912;
constexpr UINT kDirectories = 4865;
constexpr UINT kImportStylesTitle = 3414;
constexpr UINT kDocumentFilter = 2490;
constexpr UINT kDocumentExtension = 2379;
constexpr UINT kTemplateFilter = 2492;
constexpr UINT kTemplateExtension = 2374;

constexpr const char16_t* kLogFiles[] = {u"FontsUsed.txt", u"BitmapsUsed.txt", u"ProcessLog.txt"};

// Gives one description and pattern pair in the file dialog's bar-separated form: "Drawings" with
// extension "abc" becomes "Drawings|*.abc|". Pairs can be joined end to end; the caller adds one
// more bar to close the list.
CString Filter(UINT description, UINT extension)
{
    const CString ext = LoadResStringWithPlaceholders(extension);
    return LoadResStringWithPlaceholders(description) + CString(u"|*.") + ext + CString(u"|");
}

} // namespace

AppUtils::AppUtils(QWidget* parent) : VCResourceDialog(kTemplate, parent)
{
    setObjectName(QStringLiteral("AppUtils"));
    const QString fonts = GetLogFile(u"FontsUsed.txt").ToQString();
    const QString images = GetLogFile(u"ImgesUsed.txt").ToQString();
    // The order must match the Option enum and kControls, since a single index picks the caption,
    // the control number and the stored byte. A new option needs an entry at the same position in
    // all three.
    const QString texts[kOptionCount] = {
        QStringLiteral("Log used fonts to %1").arg(QDir::toNativeSeparators(fonts)),
        QStringLiteral("Log used linked images to %1").arg(QDir::toNativeSeparators(images)),
        QStringLiteral("Normalise Resource Paths"),
        QStringLiteral("Normalise Resource Time Stamps"),
        QStringLiteral("Remove Guides"),
        QStringLiteral("Replace Palette"),
        QStringLiteral("Replace Text Styles"),
        QStringLiteral("Process one document"),
        QStringLiteral("Log fonts and images by document"),
        QStringLiteral("Replace Normal/Default"),
        QStringLiteral("Translation Export"),
        QStringLiteral("Translate"),
    };
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kOptionCount; ++i) {
        // The dialog is the parent and deletes the boxes, so m_boxes holds plain pointers that
        // stay valid as long as the dialog does.
        m_boxes[size_t(i)] = new QCheckBox(texts[i], this);
        m_boxes[size_t(i)]->setObjectName(QString::number(kControls[size_t(i)]));
        // Fills downwards, six to a column: option 7 lands in row 1 of column 1.
        grid->addWidget(m_boxes[size_t(i)], i % 6, i / 6);
    }
    layout->addLayout(grid);
    auto* tools = new QHBoxLayout;
    const auto addButton = [&](UINT id, const QString& text, void (AppUtils::*handler)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::number(id));
        // The handler is captured by value because the click comes long after addButton's
        // parameters are gone.
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        tools->addWidget(button);
    };
    addButton(ID_BROWSE_PALETTE, QStringLiteral("Browse for Palette"), &AppUtils::OnBrowsePalette);
    addButton(ID_BROWSE_STYLES, QStringLiteral("Browse for Styles"), &AppUtils::OnBrowseStyles);
    addButton(ID_CLEAR_LOG_FILES, QStringLiteral("Clear Log Files"), &AppUtils::OnClearLogFiles);
    layout->addLayout(tools);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}

CString AppUtils::GetLogFile(const char16_t* name)
{
    // The processing's logs belong with the user's cache, not at a drive's
    // root.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return CString(QDir(folder).filePath(QString::fromUtf16(name)));
}

BOOL AppUtils::OnInitDialog()
{
    DoDataExchange(false);
    return TRUE;
}

void AppUtils::OnOK()
{
    // The boxes are read before the base class handles OK, so GetOption gives the user's choices
    // once the dialog has finished.
    DoDataExchange(true);
    VCResourceDialog::OnOK();
}

void AppUtils::DoDataExchange(bool save)
{
    for (int i = 0; i < kOptionCount; ++i) {
        // Saving stores exactly 1 or 0, while loading treats any non-zero byte as checked, so an
        // option set to 2 comes back as 1 after OK.
        if (save)
            m_options[size_t(i)] = m_boxes[size_t(i)]->isChecked() ? 1 : 0;
        else
            m_boxes[size_t(i)]->setChecked(m_options[size_t(i)] != 0);
    }
}

void AppUtils::OnBrowsePalette()
{
    VCFileDialog dialog(true, LoadResString(kPaletteExtension), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        Filter(kPaletteFilter, kPaletteExtension) + CString(u"|"));
    dialog.SetTitle(LoadResString(kLoadPaletteTitle));
    // The start folder is optional: with no registry, no user key or an empty entry, the dialog
    // opens without one being set.
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (const VCRegistry* user = registry->GetRegistry(0))
            if (const CString folder = user->GetString(LoadResString(kDirectories), LoadResString(kPalettesDir));
                !folder.IsEmpty()) {
                QString relative = folder.ToQString();
                // QDir works with forward slashes, so a stored "Sets\Print" has to become
                // "Sets/Print" before it is joined to the user folder. An entry that is already an
                // absolute path is returned by filePath unchanged.
                relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
                dialog.SetInitialDir(CString(QDir(VCAppUserFile::GetUserFolderName().ToQString()).filePath(relative)));
            }
    // Cancelling keeps the path chosen earlier.
    if (dialog.DoModal() == IDOK)
        m_strPalettePath = dialog.GetPathName();
}

void AppUtils::OnBrowseStyles()
{
    // Two pairs, documents first and templates second, followed by the closing bar.
    VCFileDialog dialog(true, LoadResStringWithPlaceholders(kDocumentExtension), CString(),
                        OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        Filter(kDocumentFilter, kDocumentExtension) + Filter(kTemplateFilter, kTemplateExtension) +
                            CString(u"|"));
    dialog.SetTitle(LoadResString(kImportStylesTitle));
    dialog.SetSelectedFilter(0);
    if (dialog.DoModal() == IDOK)
        m_strStylesPath = dialog.GetPathName();
}

void AppUtils::OnClearLogFiles()
{
    // The result of remove is not checked, so a log that was never written does not stop the loop.
    for (const char16_t* name : kLogFiles)
        QFile::remove(GetLogFile(name).ToQString());
}
