// What the missing-fonts question leads to after a site opens: editing the
// substitutions by hand opens the font review of the Site Manager once the
// open is done; letting the program pick opens nothing more.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRadioButton>

#include "AppTestSupport.h"
#include "app/AppDocumentDialogs.h"
#include "app/CMainFrame.h"
#include "dialogs/CMissingFontsDlg.h"
#include "platform/ui/services/DialogService.h"

namespace {

// Handles events until the dialogs shown number count, or for as long as
// a posted command takes at most when they never do.
void SettleUntilShown(const ScriptedDialogs& dialogs, std::size_t count)
{
    QElapsedTimer waited;
    waited.start();
    while (dialogs.GetShown().size() < count && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A command that was not wanted has had the same chance to arrive.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(MissingFontsChoice, EditingByHandOpensTheFontReviewAfterTheQuestion)
{
    struct Case
    {
        int choice;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {1, {QStringLiteral("CMissingFontsDlg"), QStringLiteral("WebSiteManager")}},
        {0, {QStringLiteral("CMissingFontsDlg")}},
    };
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    AppDocumentDialogs documentDialogs(*app);
    TypefaceVisitor::UsedTypeface lost;
    lost.name = CString(u"Nowhere Sans");
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&c](QWidget& window) {
            static_cast<CMissingFontsDlg&>(window).GetChoiceButton(c.choice)->setChecked(true);
        });
        dialogs.AnswerCancel();
        bool changed = true;
        EXPECT_EQ(documentDialogs.ShowMissingFonts({lost}, changed), c.choice);
        EXPECT_FALSE(changed);
        // Nothing opens while the question is being answered.
        EXPECT_EQ(dialogs.GetShown().size(), 1u);
        SettleUntilShown(dialogs, c.shown.size());
        EXPECT_EQ(dialogs.GetShown(), c.shown) << c.choice;
    }
    app->ExitInstance();
}
