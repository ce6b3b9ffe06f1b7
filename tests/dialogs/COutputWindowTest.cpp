// The publish warnings window: its lines and its explanation link.
#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "dialogs/COutputWindow.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

// Points the installation's registry at a file holding the given
// explanation address (none when empty).
class InstallRegistry
{
public:
    // An empty address leaves the file with its header line alone, so the look-up of the page
    // finds no value. The user file is only named, not written, which leaves the installation file
    // as the one source.
    explicit InstallRegistry(const QByteArray& address)
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        // Names and values carry their length in bytes before a colon. The relative address of the
        // third row below gives "string 18:PublishWarningsURL 27:howto/publish-warnings.html", so
        // a changed name needs its number changed too.
        QByteArray text("tessary-registry 1\n");
        if (!address.isEmpty())
            text += "key 4:HELP\nstring 18:PublishWarningsURL " + QByteArray::number(address.size()) + ':' + address +
                    '\n';
        WriteAll(install, text);
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install);
    }
    // Puts the default files back, since the registry is shared by the whole process. The
    // destructor body runs before m_dir is destroyed, so the registry has left the temporary
    // directory by then.
    ~InstallRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString File(const QString& name) const { return m_dir.File(name); }

private:
    TempDir m_dir;
};

// Finds the button by its object name, which is the command id written in decimal.
void PressTellMeMore(QWidget& window)
{
    window.findChild<QPushButton*>(QString::number(COutputWindow::IDC_TELL_ME_MORE))->click();
}

} // namespace

TEST(COutputWindow, EachWarningIsOneLineInOrderReadOnlyButSelectable)
{
    ScriptedDialogs script;
    const QStringList warnings{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    script.Answer(IDOK, [&](QWidget& window) {
        auto& output = *static_cast<COutputWindow&>(window).GetOutput();
        // The text ends with a line break after the last warning too, so splitting it gives a
        // fourth, empty string, and three warnings make four blocks.
        EXPECT_EQ(output.toPlainText().split(u'\n'), (QStringList{warnings[0], warnings[1], warnings[2], QString()}));
        EXPECT_EQ(output.document()->blockCount(), 4);
        EXPECT_TRUE(output.isReadOnly());
        EXPECT_TRUE(output.textInteractionFlags() & Qt::TextSelectableByKeyboard);
        output.selectAll();
        // QTextCursor::selectedText gives U+2029 where the document has a paragraph break, so the
        // expected text holds that character and not a newline.
        EXPECT_EQ(output.textCursor().selectedText(), QStringLiteral("first\u2029second\u2029third\u2029"));
    });
    COutputWindow window(warnings);
    EXPECT_EQ(window.DoModal(), IDOK);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Publish warnings"));
}

TEST(COutputWindow, TellMeMoreOpensTheInstallationsPageOrSaysWhyNot)
{
    struct Row
    {
        QByteArray address;
        bool desktopAnswers;
        std::vector<UINT> messages;
        // True when the desktop is asked to open a page, even if it then refuses: the last row has
        // a refusing desktop and still expects one call.
        bool opened;
    };
    const Row rows[] = {
        {QByteArray(), true, {}, false},
        {"https://help.example.org/warnings.html", true, {}, true},
        {"howto/publish-warnings.html", true, {}, true},
        {"https://help.example.org/warnings.html", false, {COutputWindow::IDS_CANNOT_LAUNCH_BROWSER}, true},
    };
    for (const Row& row : rows) {
        // The registry and the scripted services are made anew for each row, so calls and messages
        // counted below belong to that row alone.
        InstallRegistry registry(row.address);
        ScriptedDesktop desktop(row.desktopAnswers);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.Answer(IDOK, [&](QWidget& window) {
            PressTellMeMore(window);
            // The window stays open whatever happened.
            EXPECT_FALSE(static_cast<COutputWindow&>(window).IsEnded()) << row.address.constData();
        });
        COutputWindow window({QStringLiteral("a warning")});
        window.DoModal();
        EXPECT_EQ(boxes.GetShownIds(), row.messages) << row.address.constData();
        // Must stop the test on a mismatch, because the first call is read by index further down.
        ASSERT_EQ(desktop.GetCalls().size(), row.opened ? 1u : 0u) << row.address.constData();
        if (!row.opened)
            continue;
        const QUrl url = desktop.GetCalls()[0].url;
        // A web address is passed on unchanged. A relative one is resolved against the directory
        // of the installation's registry file, here "share".
        if (row.address.startsWith("https"))
            EXPECT_EQ(url, QUrl(QString::fromLatin1(row.address)));
        else
            EXPECT_EQ(url, QUrl::fromLocalFile(registry.File(QStringLiteral("share/howto/publish-warnings.html"))));
    }
}
