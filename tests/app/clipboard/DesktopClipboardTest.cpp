#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <memory>

#include "support/TempDir.h"
#include "support/document/DocumentDump.h"

// The real X clipboard between processes: other programs (xclip) and a
// second copy of our page view. Each test runs its own Xvfb.
namespace {

class DesktopClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "no X server to run the clipboard on";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            << "scripts/install-deps.sh installs xclip";
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(10000))
            GTEST_SKIP() << "the X server did not start";
        while (m_display.isEmpty() && m_server.waitForReadyRead(20000))
            if (m_server.canReadLine())
                m_display = QStringLiteral(":") + QString::fromUtf8(m_server.readLine()).trimmed();
        if (m_display.isEmpty())
            GTEST_SKIP() << "the X server named no display";
    }

    void TearDown() override
    {
        for (const std::unique_ptr<QProcess>& process : m_kept) {
            process->closeWriteChannel();
            if (!process->waitForFinished(10000))
                process->kill();
            process->waitForFinished(5000);
        }
        m_kept.clear();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(10000);
        }
    }

    // Each process its own folders, as two users' starts have.
    QProcessEnvironment Environment(const QString& name)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            const QString path = m_temp.File(name + QStringLiteral("-") + QString::fromLatin1(folder));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            environment.insert(QString::fromLatin1(folder), path);
        }
        return environment;
    }

    // xclip owns the clipboard with the file's bytes as the type until the
    // test ends; answers once the clipboard offers the type.
    bool Offer(const QString& type, const QString& file)
    {
        auto xclip = std::make_unique<QProcess>();
        xclip->setProcessEnvironment(Environment(QStringLiteral("xclip")));
        xclip->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"), type,
                                               QStringLiteral("-i"), file});
        if (!xclip->waitForStarted(5000))
            return false;
        m_kept.push_back(std::move(xclip));
        return WaitForType(type);
    }

    bool WaitForType(const QString& type)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess targets;
            targets.setProcessEnvironment(Environment(QStringLiteral("probe")));
            targets.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                    QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                    QStringLiteral("TARGETS")});
            targets.waitForFinished(5000);
            if (QString::fromUtf8(targets.readAllStandardOutput()).split(u'\n').contains(type))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The peer's lines, after it ended.
    QStringList RunPeer(const QString& name, const QStringList& arguments)
    {
        QProcess peer;
        peer.setProcessEnvironment(Environment(name));
        peer.start(QStringLiteral(TESSARY_CLIPBOARD_PEER), arguments);
        const bool finished = peer.waitForFinished(120000);
        if (!finished)
            peer.kill();
        EXPECT_TRUE(finished);
        EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
        return QString::fromUtf8(peer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A peer that stays until the test ends (its input is closed then).
    QProcess* StartPeer(const QString& name, const QStringList& arguments)
    {
        auto peer = std::make_unique<QProcess>();
        peer->setProcessEnvironment(Environment(name));
        peer->start(QStringLiteral(TESSARY_CLIPBOARD_PEER), arguments);
        EXPECT_TRUE(peer->waitForStarted(10000));
        m_kept.push_back(std::move(peer));
        return m_kept.back().get();
    }

    // The peer's lines up to and including the marker.
    static QStringList ReadUntil(QProcess& peer, const QString& marker)
    {
        QStringList lines;
        while (!lines.contains(marker)) {
            while (peer.canReadLine())
                lines.push_back(QString::fromUtf8(peer.readLine()).trimmed());
            if (lines.contains(marker) || !peer.waitForReadyRead(60000))
                break;
        }
        return lines;
    }

    static QStringList Starting(const QStringList& lines, const QString& prefix)
    {
        QStringList found;
        for (const QString& line : lines)
            if (line.startsWith(prefix))
                found.push_back(line.mid(prefix.size()));
        return found;
    }

    QString WritePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkMagenta);
        const QString path = m_temp.File(name);
        image.save(path, "PNG");
        return path;
    }

    QString WriteText(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_temp.File(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    TempDir m_temp;
    QProcess m_server;
    QString m_display;
    std::vector<std::unique_ptr<QProcess>> m_kept;
};

// A picture another program offers as PNG goes to the placement tool; a
// click puts it down at its natural size. Pasted straight onto the page it
// is the same size.
TEST_F(DesktopClipboardTest, PictureFromAnotherProgramIsPlacedAtNaturalSize)
{
    ASSERT_TRUE(Offer(QStringLiteral("image/png"), WritePicture(QStringLiteral("offered.png"), 40, 20)));
    QStringList lines = RunPeer(QStringLiteral("place"), {QStringLiteral("place")});
    EXPECT_EQ(Starting(lines, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Starting(lines, QStringLiteral("handed to: ")), QStringList{QStringLiteral("PlacementTool")});
    EXPECT_EQ(Starting(lines, QStringLiteral("object: ")), QStringList{QStringLiteral("BitmapObject 30000x15000")});

    lines = RunPeer(QStringLiteral("paste"), {QStringLiteral("paste"), QStringLiteral("32")});
    EXPECT_EQ(Starting(lines, QStringLiteral("object: ")), QStringList{QStringLiteral("BitmapObject 30000x15000")});
}

// A file manager's list of two picture files places both.
TEST_F(DesktopClipboardTest, TwoPictureFilesFromAFileManagerAreBothPlaced)
{
    const QString list = m_temp.File(QStringLiteral("files.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& name : {QStringLiteral("one.png"), QStringLiteral("two.png")})
            file.write(QUrl::fromLocalFile(WritePicture(name, 16, 16)).toEncoded() + "\r\n");
    }
    ASSERT_TRUE(Offer(QStringLiteral("text/uri-list"), list));
    QStringList lines = RunPeer(QStringLiteral("paste"), {QStringLiteral("paste"), QStringLiteral("32")});
    EXPECT_EQ(Starting(lines, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Starting(lines, QStringLiteral("object: ")).size(), 2);

    // Handed to the placement tool, both wait their turn; a click puts the
    // first down.
    lines = RunPeer(QStringLiteral("place"), {QStringLiteral("place")});
    EXPECT_EQ(Starting(lines, QStringLiteral("to place: ")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Starting(lines, QStringLiteral("object: ")).size(), 1);
}

// A browser offers a page's HTML with its text and address: pasted on the
// page, the HTML import gets exactly the HTML and the page's folder; with
// no import the text comes in a new frame; at the caret it enters the
// story.
TEST_F(DesktopClipboardTest, HtmlWithItsTextFromABrowser)
{
    const QString html = WriteText(QStringLiteral("page.html"), "<b>bold</b> words");
    const QString text = WriteText(QStringLiteral("page.txt"), "bold words");
    const QString address = WriteText(QStringLiteral("address.txt"), "https://example.org/site/page.html");
    QProcess* browser = StartPeer(QStringLiteral("browser"),
                                  {QStringLiteral("offer"), QStringLiteral("text/html"), html, QStringLiteral("text/plain"),
                                   text, QStringLiteral("chromium/x-source-url"), address});
    ASSERT_TRUE(ReadUntil(*browser, QStringLiteral("ready")).contains(QStringLiteral("ready")));

    QStringList lines = RunPeer(QStringLiteral("import"), {QStringLiteral("import"), QStringLiteral("32")});
    EXPECT_EQ(Starting(lines, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Starting(lines, QStringLiteral("html: ")), QStringList{QStringLiteral("<b>bold</b> words")});
    EXPECT_EQ(Starting(lines, QStringLiteral("base: ")), QStringList{QStringLiteral("https://example.org/site/")});

    lines = RunPeer(QStringLiteral("flow"), {QStringLiteral("flow"), QStringLiteral("32")});
    EXPECT_EQ(Starting(lines, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Starting(lines, QStringLiteral("text: ")), QStringList{QStringLiteral("bold words")});
    bool frame = false;
    for (const QString& object : Starting(lines, QStringLiteral("object: ")))
        frame = frame || object.startsWith(QStringLiteral("Frame "));
    EXPECT_TRUE(frame) << lines.join(u'\n').toStdString();

    lines = RunPeer(QStringLiteral("caret"), {QStringLiteral("caret")});
    EXPECT_EQ(Starting(lines, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    const QStringList story = Starting(lines, QStringLiteral("text: "));
    ASSERT_EQ(story.size(), 1);
    EXPECT_EQ(QString(story[0]).remove(u'*'), QStringLiteral("sbold wordstyled words"));
}

// Two copies of the program, each with folders of its own: what one copies
// (a box with a style, a group, a picture and a frame of styled text) the
// other pastes as equal objects with the style and saves, and the first
// pastes the second's copy back as the same objects again.
TEST_F(DesktopClipboardTest, TwoCopiesOfTheProgramPasteEachOthersObjects)
{
    QProcess* a = StartPeer(QStringLiteral("first"), {QStringLiteral("copy"), QStringLiteral("A"), QStringLiteral("G"),
                                                      QStringLiteral("Pic"), QStringLiteral("Txt")});
    const QStringList copied = ReadUntil(*a, QStringLiteral("ready"));
    ASSERT_TRUE(copied.contains(QStringLiteral("ready")));

    // In place: the same page of the same site, so the copies keep their
    // places and their dumps compare whole.
    const QString saved = m_temp.File(QStringLiteral("pasted.tsy"));
    QProcess* b = StartPeer(QStringLiteral("second"),
                       {QStringLiteral("paste"), QStringLiteral("160"), saved, QStringLiteral("copy")});
    const QStringList second = ReadUntil(*b, QStringLiteral("ready"));
    ASSERT_TRUE(second.contains(QStringLiteral("ready")));
    EXPECT_EQ(Starting(second, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Starting(second, QStringLiteral("saved: ")), QStringList{QStringLiteral("1")});
    EXPECT_GT(QFileInfo(saved).size(), 0);

    a->write("paste 160\n");
    const QStringList first = ReadUntil(*a, QStringLiteral("done"));
    EXPECT_EQ(Starting(first, QStringLiteral("result: ")), QStringList{QStringLiteral("1")});

    const auto lines = [](QString dump) { return dump.replace(QStringLiteral("\\n"), QStringLiteral("\n")).toStdString(); };
    const QStringList originals = Starting(copied, QStringLiteral("copied: "));
    const QStringList pastedInSecond = Starting(second, QStringLiteral("dump: "));
    const QStringList pastedBack = Starting(first, QStringLiteral("dump: "));
    ASSERT_EQ(originals.size(), 4);
    ASSERT_EQ(pastedInSecond.size(), 4);
    ASSERT_EQ(pastedBack.size(), 4);
    // The second site had no such style: it joins under an id of its own,
    // which the first resolves to its own equal style again.
    const QStringList styles = Starting(copied, QStringLiteral("copied style: "));
    const QStringList secondStyles = Starting(second, QStringLiteral("style: "));
    ASSERT_EQ(styles.size(), 1);
    ASSERT_EQ(secondStyles.size(), 1);
    EXPECT_NE(secondStyles[0], styles[0]);
    EXPECT_EQ(Starting(first, QStringLiteral("style: ")), styles);
    EXPECT_EQ(Starting(second, QStringLiteral("saved style: ")), QStringList{QStringLiteral("Warm")});
    for (int i = 0; i < 4; ++i) {
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, lines(originals[i]),
                            lines(QString(pastedInSecond[i]).replace(secondStyles[0], styles[0])));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, lines(originals[i]), lines(pastedBack[i]));
    }
    const QStringList text{QStringLiteral("*styled* words")};
    EXPECT_EQ(Starting(copied, QStringLiteral("copied text: ")), text);
    EXPECT_EQ(Starting(second, QStringLiteral("text: ")), text);
    EXPECT_EQ(Starting(first, QStringLiteral("text: ")), text);
}

} // namespace
