/*
 * Gathers small pictures into one list and hands them out by a number that starts at 1. The
 * program's own icons come first, drawn into a strip and cut up again, followed by the bitmaps of
 * a folder in name order. A picture's number is its place in that list, so it depends on
 * everything added before it.
 */
#include "dialogs/options/OptionsStockImages.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "platform/common/InstallRegistryPath.h"
#include "platform/ui/commandbars/CommandIcons.h"

namespace {

constexpr int kCell = 16;

// The stock pictures, from the program's icon theme.
constexpr const char* kStockNames[] = {
    "flag",          "bookmark-new",   "appointment-new",  "mail-message-new",     "help-contents",
    "games-highscores", "media-playback-start", "media-playback-stop", "media-playback-pause", "arrow-left",
    "arrow-right",   "arrow-up",       "arrow-down",       "list-add",             "list-remove",
    "dialog-ok",     "dialog-cancel",  "go-home",          "view-refresh",         "zoom-in",
    "zoom-out",      "edit-find",      "color-fill",       "draw-brush",           "draw-text",
    "format-text-bold", "insert-image", "insert-link",     "object-locked",        "document-new",
    "document-open", "document-save",  "edit-copy",        "edit-paste",           "edit-cut",
    "edit-delete",
};

} // namespace

// The 36 stock names make a strip 576 pixels wide: the first is number 1, the last is 36, and the
// folder's first picture is 37.
OptionsStockImages::OptionsStockImages() : OptionsStockImages(StockStrip(), InstallFolder()) {}

OptionsStockImages::OptionsStockImages(const QImage& strip, const QString& folder)
{
    AddStrip(strip);
    AddFolder(folder);
}

QImage OptionsStockImages::StockStrip()
{
    CommandIcons::InstallTheme();
    QImage strip(kCell * int(std::size(kStockNames)), kCell, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    int at = 0;
    for (const char* name : kStockNames) {
        const QIcon icon = CommandIcons::IconNamed(QString::fromLatin1(name));
        // A missing icon leaves its cell transparent but still takes up the space, so the later
        // pictures keep their numbers.
        if (!icon.isNull())
            painter.drawPixmap(at, 0, icon.pixmap(kCell, kCell));
        at += kCell;
    }
    return strip;
}

QString OptionsStockImages::InstallFolder()
{
    const QString target = GetInstallRegistryPath(CString(u"Install"), CString(u"Target")).ToQString();
    return target.isEmpty() ? QString() : QDir(target).filePath(QStringLiteral("ToolBar Icons"));
}

QImage OptionsStockImages::GetImage(int iconId) const
{
    if (iconId < 1 || iconId > GetCount())
        return QImage();
    return m_images[static_cast<std::size_t>(iconId - 1)];
}

void OptionsStockImages::AddStrip(const QImage& strip)
{
    if (strip.isNull())
        return;
    const QImage cells = strip.convertToFormat(QImage::Format_ARGB32);
    // Whole cells only: a strip 40 pixels wide gives two pictures, and its last 8 columns are
    // dropped.
    for (int i = 0; i < cells.width() / kCell; ++i)
        m_images.push_back(cells.copy(i * kCell, 0, kCell, kCell));
}

void OptionsStockImages::AddFolder(const QString& folder)
{
    // QDir takes an empty path for the current directory, so without this test the pictures would
    // come from wherever the program happens to run.
    if (folder.isEmpty())
        return;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // Bitmaps only, and their size read before their pixels.
        QImageReader reader(file.filePath(), "bmp");
        // A file whose size can't be read gives -1 by -1, which the width test below turns away. A
        // picture 15 pixels high is kept at that height.
        const QSize size = reader.size();
        if (size.width() != kCell || (size.height() != 15 && size.height() != 16))
            continue;
        const QImage image = reader.read();
        if (image.isNull() || !image.hasAlphaChannel())
            continue;
        m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    }
}
