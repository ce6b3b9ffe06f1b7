/*
 * Drives the wizard that turns a folder of pictures into a database file, then reads the result
 * back. A wizard test queues a lambda before DoModal; it runs while the sheet is open, fills edits
 * found by control id and moves on with PressButton. What was written is checked twice over, as
 * parsed records and as raw bytes, and the writer is also called directly without a sheet. Sheets
 * need the filter manager that Installed publishes through ModelServices, so that object is
 * declared before the sheet and destroyed after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "import/DNFilterManager.h"
#include "merge/CVDBparser.h"
#include "merge/IWaitDlg.h"
#include "merge/OwnDatabaseFile.h"
#include "merge/ui/CCreateDataSourcePage1.h"
#include "merge/ui/CCreateDataSourcePage2.h"
#include "merge/ui/CCreateDataSourcePage3.h"
#include "merge/ui/CCreateDataSourcePage4.h"
#include "merge/ui/CCreateDataSourceSheet.h"
#include "merge/ui/PhotoDataSourceWriter.h"
#include "model/ModelServices.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "support/Exiv2Bytes.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"

// Declared by hand, so its parameter list has to match the definition or the link fails.
void RegisterMergeUiClasses();

namespace {

// The object name of a control is its id in decimal. findChild searches the nested children too
// and gives null when the name or the widget type does not match; the callers dereference the
// result at once, so a wrong id crashes the test instead of failing an expectation.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Encodes the image in memory, so no picture files have to be kept with the tests. The format is a
// Qt image format name such as "PNG".
QByteArray Picture(const char* format)
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A photo with a title, keywords, a comment and a description, as an
// organiser writes them.
QByteArray DescribedPhoto()
{
    // JPEG can carry both the Exif and the XMP block that are added below. The array stays alive
    // to the end of the function because the Exiv2 image is opened on its memory.
    const QByteArray jpeg = Picture("JPEG");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
    image->readMetadata();
    Exiv2::Value::AutoPtr keywords = Exiv2::Value::create(Exiv2::xmpBag);
#pragma GCC diagnostic pop
    // On a bag, read() appends an element instead of replacing the value, so two calls give two
    // keywords. They come back from the database as "sea; boats".
    keywords->read("sea");
    keywords->read("boats");
    Exiv2::XmpData xmp;
    xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), keywords.get());
    // The "lang=x-default" prefix picks the language entry and is not part of the text, so the
    // title is Harbour "Dawn". Its inner quotes are there to exercise the doubling in the file.
    xmp["Xmp.dc.title"] = "lang=x-default Harbour \"Dawn\"";
    xmp["Xmp.dc.description"] = "lang=x-default Leeds docks";
    Exiv2::ExifData exif;
    // The charset prefix tells Exiv2 how to encode the comment; the stored text is "Shot at six".
    exif["Exif.Photo.UserComment"] = "charset=Ascii Shot at six";
    image->setXmpData(xmp);
    image->setExifData(exif);
    // Until this call the metadata exists only in the Exiv2 objects. It has to come before the
    // bytes are taken, or the result would be the plain picture.
    image->writeMetadata();
    return Exiv2ImageBytes(*image);
}

// Every record of an own database file: values joined by "|".
std::vector<std::string> Read(const QString& path, std::string& header)
{
    CVDBparser parser(GetListSeparator(), u'"');
    std::vector<std::string> records;
    // A file that does not open gives no records and leaves header as it was, so a caller that
    // reuses the string still sees the previous header.
    if (!parser.Open(CString(path)))
        return records;
    header.clear();
    // The bar goes between names, not after the last: two fields give "A|B". Nothing is escaped,
    // so a value that itself holds a bar would look like two.
    for (int i = 0; i < parser.GetHeaderFieldCount(); ++i)
        header += (i ? "|" : "") + parser.GetFieldName(i).ToQString().toStdString();
    // GetField reads from the current record, hence GoToRecord comes first, in the loop condition.
    // If it fails the loop ends, and the result is shorter than the record count.
    for (int r = 0; r < parser.GetRecordCount() && parser.GoToRecord(r); ++r) {
        std::string record;
        for (int i = 0; i < parser.GetHeaderFieldCount(); ++i)
            record += (i ? "|" : "") + parser.GetField(i).ToQString().toStdString();
        records.push_back(record);
    }
    return records;
}

// Texts of the first column in display order, so a comparison checks the sorting as well as the
// content.
QStringList Rows(const QTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows.append(list.topLevelItem(i)->text(0));
    return rows;
}

// Publishes a filter manager for the lifetime of a test. The member is built before the
// constructor body hands out its address, and the destructor body withdraws the pointer before the
// member goes, so ModelServices is not left with a dangling one.
struct Installed
{
    Installed()
    {
        RegisterMergeUiClasses();
        ModelServices::SetFilterManager(&filters);
    }
    ~Installed() { ModelServices::SetFilterManager(nullptr); }
    DNFilterManager filters;
};

} // namespace

// The pictures of the folder (not its other files) become records of their
// path, name, date and the summary items left ticked; a quote in a value is
// doubled in the file and read back as one.
TEST(CCreateDataSourceSheetTest, PicturesOfAFolderBecomeRecords)
{
    Installed installed;
    MessageBoxAnswers answers;
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("Harbour"));
    WriteAll(folder + QStringLiteral("/a.jpg"), DescribedPhoto());
    WriteAll(folder + QStringLiteral("/b.png"), Picture("PNG"));
    WriteAll(folder + QStringLiteral("/notes.txt"), "not a picture");
    const QString database = dir.File(QStringLiteral("photos"));

    CCreateDataSourceSheet sheet;
    ScriptedDialogs scripted;
    // The lambda runs inside DoModal below. IDCANCEL would be the outcome if it left the sheet
    // open; here Finish ends the sheet first, which is why ID_WIZFINISH is expected. A failed
    // ASSERT returns from the lambda alone, and the DoModal expectation then fails too.
    scripted.Answer(IDCANCEL, [&](QWidget&) {
        EXPECT_EQ(sheet.windowTitle().toStdString(), "Create DataSource from Folder Contents");
        Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_FOLDER)->setText(folder);
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActivePage(), sheet.GetFilePage());
        QLineEdit* file = Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage2::IDC_FILE);
        // The suggested file name is taken from the folder: "Harbour" gives "Harbour.vdb".
        EXPECT_TRUE(file->text().endsWith(QStringLiteral("/Harbour.vdb"))) << file->text().toStdString();
        // "photos." has to become "photos.vdb", not "photos..vdb". The edit is read again after
        // the page change to see the completed name.
        file->setText(database + u'.');
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActivePage(), sheet.GetPicturesPage()) << "a trailing dot becomes the extension";
        EXPECT_EQ(file->text(), database + QStringLiteral(".vdb"));
        QTreeWidget& pictures = *sheet.GetPicturesPage()->GetList();
        EXPECT_EQ(Rows(pictures), (QStringList{"a.jpg", "b.png"}));
        // The click leaves no picture ticked. Select All then ticks both again, on which the two
        // records expected further down depend.
        Control<QPushButton>(*sheet.GetActivePage(), CheckedListPage::IDC_TOGGLE)->click();
        EXPECT_TRUE(sheet.GetPicturesPage()->GetTicked().isEmpty());
        Control<QPushButton>(*sheet.GetActivePage(), CheckedListPage::IDC_SELECT_ALL)->click();
        sheet.PressButton(PSBTN_NEXT);
        // Back and on again lists each picture once.
        sheet.PressButton(PSBTN_BACK);
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActivePage(), sheet.GetItemsPage());
        QTreeWidget& items = *sheet.GetItemsPage()->GetList();
        EXPECT_EQ(Rows(items), (QStringList{"Title", "Keywords", "Comments", "Subject"}));
        // The enum value serves as the row index, so the list order and the numbering of the
        // writer's items must agree. Unticking this row drops the Subject column from the header
        // checked below.
        items.topLevelItem(PhotoDataSourceWriter::Subject)->setCheckState(0, Qt::Unchecked);
        sheet.PressButton(PSBTN_FINISH);
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(sheet.GetDatabase().ToQString(), database + QStringLiteral(".vdb"));

    std::string header;
    const std::vector<std::string> records = Read(database + QStringLiteral(".vdb"), header);
    EXPECT_EQ(header, "Path Name|File Name|Date Modified|Title|Keywords|Comments");
    ASSERT_EQ(records.size(), 2u);
    // The date is built from the file's own time in the default locale's short format, so the test
    // does not depend on the machine's settings or on when it runs.
    const std::string date =
        QLocale().toString(QFileInfo(folder + QStringLiteral("/a.jpg")).lastModified(), QLocale::ShortFormat).toStdString();
    EXPECT_EQ(records[0], (folder + QStringLiteral("/a.jpg|a.jpg|")).toStdString() + date +
                              "|Harbour \"Dawn\"|sea; boats|Shot at six");
    // With no title, keywords or comments, the date is followed by three separators and nothing
    // else.
    EXPECT_EQ(records[1].substr(records[1].size() - 3), "|||") << "a picture without summary items";
    // Checks the raw bytes, since the parser would hide the quoting: each inner quote is doubled,
    // and the last three quotes are a doubled one plus the closing one.
    EXPECT_TRUE(ReadAll(database + QStringLiteral(".vdb")).contains("\"Harbour \"\"Dawn\"\"\""));

    // Every item, in the wizard's order.
    const QString all = dir.File(QStringLiteral("all.vdb"));
    // Pictures are given as names relative to the folder, and null stands for no progress window.
    ASSERT_TRUE(PhotoDataSourceWriter::Write(all, folder, {"a.jpg"}, {0, 1, 2, 3}, nullptr));
    const std::vector<std::string> full = Read(all, header);
    EXPECT_EQ(header, "Path Name|File Name|Date Modified|Title|Keywords|Comments|Subject");
    ASSERT_EQ(full.size(), 1u);
    // The folder is called Harbour as well, but in the path that name follows a slash. Searching
    // with the bar in front therefore lands on the title.
    EXPECT_EQ(full[0].substr(full[0].find("|Harbour")), "|Harbour \"Dawn\"|sea; boats|Shot at six|Leeds docks");
}

// Entries that keep the user on the folder and the file pages, with the
// message and icon of each.
TEST(CCreateDataSourceSheetTest, EntriesThatKeepThePage)
{
    Installed installed;
    TempDir dir;
    // Gives the replace question something to ask about; its content is compared again at the end.
    WriteAll(dir.File(QStringLiteral("Kept.vdb")), "\"Name\"\r\n\"kept\"\r\n");
    // page is the index the sheet must show after the last Next. asked and types are parallel
    // lists: the message ids and the flags they were shown with.
    struct Row
    {
        QString folder;
        QString file;
        int answer;
        int page;
        std::vector<UINT> asked;
        std::vector<UINT> types;
    };
    // An empty folder gives a warning, a folder that does not exist an error. A bare ".vdb" counts
    // as a bad name, not as a file with an extension. The same existing file appears twice, since
    // No stays on page 1 and Yes goes on to page 2.
    const std::vector<Row> rows = {
        {QString(), QString(), IDOK, 0, {CCreateDataSourcePage1::IDS_BAD_FOLDER}, {MB_OK | MB_ICONWARNING}},
        {dir.File(QStringLiteral("none")), QString(), IDOK, 0, {CCreateDataSourcePage1::IDS_BAD_FOLDER},
         {MB_OK | MB_ICONERROR}},
        {dir.Path(), QString(), IDOK, 1, {CCreateDataSourcePage2::IDS_BAD_FILE_NAME}, {MB_OK | MB_ICONWARNING}},
        {dir.Path(), dir.File(QStringLiteral("x.txt")), IDOK, 1, {CCreateDataSourcePage2::IDS_NEED_VDB},
         {MB_OK | MB_ICONWARNING}},
        {dir.Path(), dir.File(QStringLiteral(".vdb")), IDOK, 1, {CCreateDataSourcePage2::IDS_BAD_FILE_NAME},
         {MB_OK | MB_ICONWARNING}},
        {dir.Path(), dir.File(QStringLiteral("Kept.vdb")), IDNO, 1, {CCreateDataSourcePage2::IDS_REPLACE},
         {MB_YESNO | MB_ICONQUESTION}},
        {dir.Path(), dir.File(QStringLiteral("Kept.vdb")), IDYES, 2, {CCreateDataSourcePage2::IDS_REPLACE},
         {MB_YESNO | MB_ICONQUESTION}},
        {dir.Path(), dir.File(QStringLiteral("no/such/x.vdb")), IDOK, 1, {CCreateDataSourcePage2::IDS_UNABLE_TO_OPEN},
         {MB_OK | MB_ICONWARNING}},
    };
    // A new sheet, script and answer object per row keep one row's messages and entries out of the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.isEmpty() ? row.folder.toStdString() : row.file.toStdString());
        MessageBoxAnswers answers(row.answer);
        CCreateDataSourceSheet sheet;
        ScriptedDialogs scripted;
        scripted.AnswerCancel([&](QWidget&) {
            Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_FOLDER)->setText(row.folder);
            sheet.PressButton(PSBTN_NEXT);
            // Rows that stop on the folder page have no file to enter. For the others the folder
            // must pass without a message, as asked lists just those of the file page.
            if (row.page > 0) {
                ASSERT_EQ(sheet.GetActiveIndex(), 1);
                Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage2::IDC_FILE)->setText(row.file);
                sheet.PressButton(PSBTN_NEXT);
            }
            EXPECT_EQ(sheet.GetActiveIndex(), row.page);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(answers.asked, row.asked);
        EXPECT_EQ(answers.types, row.types);
    }
    // Holds even though one row answered Yes to replacing the file, because that sheet was
    // cancelled afterwards.
    EXPECT_EQ(ReadAll(dir.File(QStringLiteral("Kept.vdb"))), "\"Name\"\r\n\"kept\"\r\n")
        << "the chosen file is only written on Finish";
}

namespace {

// A progress window whose user cancels once the given number of files
// have been shown.
class CancellingWait : public IWaitDlg
{
public:
    explicit CancellingWait(int after) : m_nAfter(after) {}
    void Show() override {}
    void SetProgress(int percent, const CString& text) override
    {
        percents.push_back(percent);
        texts.push_back(text.ToQString().toStdString());
    }
    // Counts the SetProgress calls recorded so far. With 2 it is false after the first file and
    // true from the second on; ">=" keeps it true if it is asked again later.
    bool IsCancelled() const override { return int(texts.size()) >= m_nAfter; }
    void Hide() override {}
    std::vector<int> percents;
    std::vector<std::string> texts;

private:
    int m_nAfter;
};

} // namespace

// A cancel keeps the lines written so far; no pictures give the header
// alone; a file that cannot be written is reported.
TEST(CCreateDataSourceSheetTest, CancelledAndEmptyDatabases)
{
    TempDir dir;
    const QString folder = dir.Path();
    for (const char* name : {"1.png", "2.png", "3.png", "4.png"})
        WriteAll(dir.File(QString::fromLatin1(name)), Picture("PNG"));
    const QString database = dir.File(QStringLiteral("out.vdb"));
    CancellingWait wait(2);
    // A cancelled run still returns true. The percentages are the files already done: 0 of 4, then
    // 1 of 4 is 25. The second file had been announced before the cancel took effect, and its
    // record is in the file, so two records are read back.
    ASSERT_TRUE(PhotoDataSourceWriter::Write(database, folder, {"1.png", "2.png", "3.png", "4.png"}, {0}, &wait));
    EXPECT_EQ(wait.percents, (std::vector<int>{0, 25}));
    std::string header;
    EXPECT_EQ(Read(database, header).size(), 2u);
    EXPECT_EQ(header, "Path Name|File Name|Date Modified|Title");

    // Writes over the file from the cancelled run, so its two records must be gone. Without items
    // the three fixed columns remain.
    ASSERT_TRUE(PhotoDataSourceWriter::Write(database, folder, {}, {}, nullptr));
    EXPECT_EQ(ReadAll(database), "\"Path Name\",\"File Name\",\"Date Modified\"\r\n");
    EXPECT_FALSE(PhotoDataSourceWriter::Write(dir.File(QStringLiteral("no/such/out.vdb")), folder, {}, {}, nullptr));

    // The page lists nothing for a folder without pictures.
    Installed installed;
    MessageBoxAnswers answers;
    TempDir empty;
    WriteAll(empty.File(QStringLiteral("readme.txt")), "text");
    CCreateDataSourceSheet sheet;
    ScriptedDialogs scripted;
    scripted.AnswerCancel([&](QWidget&) {
        Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_FOLDER)->setText(empty.Path());
        sheet.PressButton(PSBTN_NEXT);
        Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage2::IDC_FILE)->setText(database);
        // The database exists from the writes above, so the file page asks whether to replace it.
        // The answer must be in place before Next is pressed.
        answers.answer = IDYES;
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActivePage(), sheet.GetPicturesPage());
        EXPECT_EQ(sheet.GetPicturesPage()->GetList()->topLevelItemCount(), 0);
    });
    sheet.DoModal();
}

namespace {

// Takes the place of the native file dialog while it lives. SetRunner returns the runner it
// replaces, which the destructor puts back.
class SavePathAnswer : public VCFileDialog::IRunner
{
public:
    explicit SavePathAnswer(const QString& path) : m_path(path), m_pPrevious(VCFileDialog::SetRunner(this)) {}
    ~SavePathAnswer() override { VCFileDialog::SetRunner(m_pPrevious); }
    int Run(VCFileDialog& dialog) override
    {
        // Copied before the results are set, so the test sees the request as the wizard made it,
        // even after the dialog itself is gone.
        asked = dialog;
        ++runs;
        dialog.SetResults({CString(m_path)});
        return IDOK;
    }
    // Holds a placeholder until Run is called, so runs is checked before this is read.
    VCFileDialog asked{false};
    int runs = 0;

private:
    QString m_path;
    VCFileDialog::IRunner* m_pPrevious;
};

} // namespace

// "Browse..." fills the folder from the folder browser and the file from
// a save dialog for own database files, the extension added when missing.
TEST(CCreateDataSourceSheetTest, BrowsingFillsTheEntries)
{
    Installed installed;
    MessageBoxAnswers answers;
    TempDir dir;
    const QString picked = dir.File(QStringLiteral("Picked"));
    // The folder must exist, or Next would be refused with the bad folder message.
    QDir().mkpath(picked);
    SavePathAnswer save(dir.File(QStringLiteral("chosen")));
    CCreateDataSourceSheet sheet;
    ScriptedDialogs scripted;
    scripted.AnswerCancel([&](QWidget&) {
        // A second script for the dialog opened by the click below, while the outer one is still
        // running the sheet. It is declared first and outlives the click.
        ScriptedDialogs browser;
        browser.AnswerOK([&](QWidget& window) {
            auto& folders = static_cast<VUIBrowseForFolder&>(window);
            EXPECT_EQ(folders.windowTitle().toStdString(), "Select Folder");
            // The browser starts from the folder typed into the entry, which is why that text is
            // set before the click.
            EXPECT_EQ(folders.GetInitialFolder().ToQString(), dir.Path());
            folders.SetFolder(CString(picked));
        });
        Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_FOLDER)->setText(dir.Path());
        Control<QPushButton>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_BROWSE)->click();
        EXPECT_EQ(Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage1::IDC_FOLDER)->text(), picked);
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActivePage(), sheet.GetFilePage());
        Control<QPushButton>(*sheet.GetActivePage(), CCreateDataSourcePage2::IDC_BROWSE)->click();
        ASSERT_EQ(save.runs, 1);
        EXPECT_FALSE(save.asked.IsOpenDialog());
        ASSERT_EQ(save.asked.GetFilters().size(), 1u);
        EXPECT_EQ(save.asked.GetFilters()[0].description.ToQString().toStdString(), "Vorel Database Files");
        EXPECT_EQ(save.asked.GetFilters()[0].patterns.ToQString().toStdString(), "*.vdb");
        // The runner returned "chosen" without an extension, so ".vdb" was added on the way to the
        // entry.
        EXPECT_EQ(Control<QLineEdit>(*sheet.GetActivePage(), CCreateDataSourcePage2::IDC_FILE)->text(),
                  dir.File(QStringLiteral("chosen.vdb")));
    });
    sheet.DoModal();
    EXPECT_TRUE(answers.asked.empty());
}
