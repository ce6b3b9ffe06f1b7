// The properties of a picture in the preview: the rows the dialog shows,
// only for what the page gives, and the file shown as its path in the site.
#include <gtest/gtest.h>

#include <QFile>
#include <QTreeWidget>
#include <QUrl>

#include "app/preview/HtmlPreviewImagePropertiesDlg.h"
#include "support/TempDir.h"

namespace {

TEST(HtmlPreviewImageProperties, TheFileIsShownAsItsPathInsideTheSite)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"file:///tmp/TessaryPreview/abc123/images/logo.png", "/tmp/TessaryPreview/abc123", "images/logo.png"},
        {"FILE:///tmp/TessaryPreview/abc123/a.gif", "/tmp/TessaryPreview/abc123/", "a.gif"},
        {"http://example.com/a.gif", "/tmp/TessaryPreview/abc123", "http://example.com/a.gif"},
        {"file:///elsewhere/a.gif", "/tmp/TessaryPreview/abc123", "file:///elsewhere/a.gif"},
        {"file:///tmp/TessaryPreview/abc123/a.gif", "", "file:///tmp/TessaryPreview/abc123/a.gif"},
    };
    // A file address inside the folder loses the folder part, whatever the letter case of its
    // scheme and with or without a slash ending the folder. Web addresses and files elsewhere are
    // shown whole.
    for (const auto& [address, folder, shown] : cases)
        EXPECT_EQ(QString::fromLatin1(shown),
                  HtmlPreviewImageProperties::ShownFile(QString::fromLatin1(address), QString::fromLatin1(folder)))
            << address;
}

TEST(HtmlPreviewImageProperties, TheDialogListsOnlyWhatThePictureGives)
{
    TempDir dir;
    const QString picture = dir.File(QStringLiteral("logo.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is known in advance: 1234 bytes written here must come back as fileSize 1234 and
    // as the row "1234 bytes".
    file.write(QByteArray(1234, 'x'));
    // Closing flushes the data, so the size measured on the disk is complete.
    file.close();

    // This stands for the map that the page's script answers with. The id and alt entries are
    // present but hold no text, so the dialog must give them no row.
    const QVariantMap answer{{QStringLiteral("found"), true},
                             {QStringLiteral("src"), QUrl::fromLocalFile(picture).toString()},
                             {QStringLiteral("width"), 120},
                             {QStringLiteral("height"), 80},
                             {QStringLiteral("id"), QString()},
                             {QStringLiteral("title"), QStringLiteral("Our logo")},
                             {QStringLiteral("alt"), QString()}};
    // The folder decides whether the file is measured: the picture lies inside it here, while the
    // next call names a subfolder that does not contain the picture and gets -1.
    const HtmlPreviewImageProperties properties = HtmlPreviewImageProperties::FromScript(answer, dir.Path());
    EXPECT_EQ(1234, properties.fileSize);
    // A picture outside the folder is not measured on the disk.
    EXPECT_EQ(-1, HtmlPreviewImageProperties::FromScript(answer, dir.File(QStringLiteral("site"))).fileSize);
    EXPECT_FALSE(HtmlPreviewImageProperties::FromScript({{QStringLiteral("found"), false}}, dir.Path()).found);

    HtmlPreviewImagePropertiesDlg dialog(nullptr, properties);
    // The dialog is initialized without being run, which is enough to fill the list for reading.
    ASSERT_TRUE(dialog.InitDialog());
    QTreeWidget* list = dialog.GetList();
    EXPECT_EQ(QStringLiteral("Property"), list->headerItem()->text(0));
    EXPECT_EQ(QStringLiteral("Value"), list->headerItem()->text(1));
    // Rows are compared by position, so this table fixes their order as well as their text.
    const std::pair<const char*, QString> rows[] = {
        {"File", QUrl::fromLocalFile(picture).toString()},
        {"File size", QStringLiteral("1234 bytes")},
        {"Width", QStringLiteral("120 px")},
        {"Height", QStringLiteral("80 px")},
        {"Title", QStringLiteral("Our logo")},
    };
    // The count must match before the loop, because the loop indexes the expected rows by the
    // list's own length.
    ASSERT_EQ(int(std::size(rows)), list->topLevelItemCount());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        EXPECT_EQ(QString::fromLatin1(rows[i].first), list->topLevelItem(i)->text(0));
        EXPECT_EQ(rows[i].second, list->topLevelItem(i)->text(1));
    }
    EXPECT_EQ(HtmlPreviewImagePropertiesDlg::kPropertyColumnWidth, list->columnWidth(0));
}

} // namespace
