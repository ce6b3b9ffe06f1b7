#include <gtest/gtest.h>

#include "document/DocumentKeyValues.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/MessageBoxDocumentHost.h"
#include "web/export/HTMLExport.h"

// A name with capitals is offered in lower case while the site warns of
// them: Yes takes it, No keeps it, Cancel stops; a ticked box ends the
// warnings for the site either way.
TEST(LowerCaseNamesTest, TheUserChoosesTheNameAndMayStopTheWarnings)
{
    struct Case
    {
        const char* name;
        int answer;
        bool ticked;
        bool result;
        bool warnsAfter;
    };
    const Case cases[] = {
        {"yes", IDYES, false, true, true},
        {"yes and ticked", IDYES, true, true, false},
        {"no", IDNO, false, true, true},
        {"no and ticked", IDNO, true, true, false},
        {"cancel", IDCANCEL, true, false, true},
    };
    for (const Case& c : cases) {
        MessageBoxDocumentHost host;
        ScriptedMessageBoxes boxes;
        boxes.Answer(c.answer, c.ticked);
        DocumentKeyValues settings;
        CString name(u"Photos/My.PNG");
        bool asked = false;
        EXPECT_EQ(ConfirmLowerCaseFileName(settings, name, &asked), c.result) << c.name;
        EXPECT_TRUE(asked) << c.name;
        // Yes gives the name in lower case.
        EXPECT_EQ(name.ToQString(), c.answer == IDYES ? QStringLiteral("photos/my.png") : QStringLiteral("Photos/My.PNG"))
            << c.name;
        EXPECT_EQ(settings.m_bWarnAboutUpperCaseFileNames, c.warnsAfter) << c.name;
        ASSERT_EQ(boxes.GetShown().size(), 1u) << c.name;
        const ScriptedMessageBoxes::Message& shown = boxes.GetShown().front();
        EXPECT_EQ(shown.stringId, 6996u);
        EXPECT_EQ(shown.type, UINT(MB_YESNO));
        EXPECT_EQ(shown.text.ToQString(), QStringLiteral("Photos/My.PNG\r\nThis file or directory name contains "
                                                         "upper-case characters.\r\nDo you want to convert it to "
                                                         "lower-case?"));
        EXPECT_EQ(shown.checkText, LoadResString(6997));
    }
}

// Nothing is asked for a lower-case name or while the warning is off; with
// no host (a headless run) the name stays and the export goes on.
TEST(LowerCaseNamesTest, NoQuestionWithoutCapitalsOrWarningAndHeadlessKeepsTheName)
{
    {
        MessageBoxDocumentHost host;
        ScriptedMessageBoxes boxes;
        DocumentKeyValues settings;
        CString name(u"photos/my.png");
        bool asked = false;
        EXPECT_TRUE(ConfirmLowerCaseFileName(settings, name, &asked));
        settings.m_bWarnAboutUpperCaseFileNames = false;
        CString capitals(u"Photos");
        EXPECT_TRUE(ConfirmLowerCaseFileName(settings, capitals, &asked));
        EXPECT_EQ(capitals.ToQString(), QStringLiteral("Photos"));
        EXPECT_FALSE(asked);
        EXPECT_TRUE(boxes.GetShown().empty());
    }
    DocumentKeyValues settings;
    CString name(u"Photos");
    bool asked = false;
    EXPECT_TRUE(ConfirmLowerCaseFileName(settings, name, &asked));
    EXPECT_TRUE(asked);
    EXPECT_EQ(name.ToQString(), QStringLiteral("Photos"));
    EXPECT_TRUE(settings.m_bWarnAboutUpperCaseFileNames);
}
