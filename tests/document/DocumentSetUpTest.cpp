#include <gtest/gtest.h>

#include <QFile>

#include "DocumentFileTestSupport.h"
#include "document/DocSummary.h"
#include "model/CSnapGrid.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "settings/AppAttributesMgr.h"
#include "settings/TextStyleDefaults.h"
#include "support/TempDir.h"

namespace {

// The user's saved text styles in a fresh folder, named through the
// registry as the user's own setting would: a paragraph style "Saved
// Heading" and a "Body" that is a character style; or no saved styles and
// an installation without styles of its own.
class SavedTextStyles
{
public:
    explicit SavedTextStyles(bool write = true)
    {
        m_path = m_dir.File(QStringLiteral("Program/TextStyles.zip"));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            write ? VCAppRegistry::DefaultInstallFile()
                                                  : m_dir.File(QStringLiteral("install/registry.txt")));
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"TextStyles"),
                                                       CString(m_path));
        if (!write)
            return;
        Story::CRoot saved;
        saved.GetStyleSheet()->Add(Story::CStyle(CString(u"Saved Heading"), true));
        saved.GetStyleSheet()->Add(Story::CStyle(CString(u"Body"), false));
        TextStyleDefaults defaults;
        m_written = defaults.SaveFromDocument(saved);
    }
    ~SavedTextStyles()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    bool IsWritten() const { return m_written && QFile::exists(m_path); }

private:
    TempDir m_dir;
    QString m_path;
    bool m_written = false;
};

struct SetUpCase
{
    const char* name;
    bool opened;
    bool templateFlag;
    bool wizardFlag;
    bool savedOutsideWizard;
    bool setUp;
};

class DocumentSetUp : public ::testing::TestWithParam<SetUpCase>
{
};

// Which documents are set up from the user's defaults: a new one, one
// opened from a template, one the wizard made and nobody saved since. A
// site the user saved opens as it was: its summary and own styles stay.
TEST_P(DocumentSetUp, TakesTheUsersDefaultsOnlyWhereItShould)
{
    const SetUpCase& c = GetParam();
    SavedTextStyles saved;
    ASSERT_TRUE(saved.IsWritten());
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("hello")));
    RecordedPrompts prompts;
    TestFileDoc document;
    document.GetStoryRoot()->GetStyleSheet()->Add(Story::CStyle(CString(u"Body"), true));
    document.GetSummary().GetSummaryInfo().SetRevisionNumber(7);
    document.GetSnapGrid()->m_bVisible = !document.GetSnapGrid()->m_bVisible;
    const bool gridVisible = document.GetSnapGrid()->m_bVisible;
    document.GetKeyValues().m_bIsTemplateDocument = c.templateFlag;
    document.GetKeyValues().m_bIsWizardDocument = c.wizardFlag;
    document.GetKeyValues().m_bWizardSavedPrevious = c.savedOutsideWizard;
    if (c.opened)
        ASSERT_TRUE(document.OnOpenDocument(CString(path)));
    else
        ASSERT_TRUE(document.OnNewDocument());

    const Story::CStyleSheet& sheet = *document.GetStoryRoot()->GetStyleSheet();
    EXPECT_EQ(sheet.Get(CString(u"Saved Heading")) != nullptr, c.setUp) << "the saved style";
    EXPECT_EQ(document.GetSummary().GetSummaryInfo().GetRevisionNumber(), c.setUp ? 0 : 7);
    EXPECT_EQ(document.GetSnapGrid()->m_bVisible != gridVisible, c.setUp) << "a fresh dot grid";
    ASSERT_NE(sheet.Get(CString(u"Body")), nullptr);
    // The wizard's sites merge: their own "Body" stays a paragraph style.
    // A new site takes exactly the saved styles.
    const bool ownBody = !c.setUp || c.wizardFlag;
    EXPECT_EQ(sheet.Get(CString(u"Body"))->IsPara(), ownBody);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentSetUp,
    ::testing::Values(SetUpCase{"New", false, false, false, false, true},
                      SetUpCase{"OpenedSite", true, false, false, false, false},
                      SetUpCase{"OpenedTemplate", true, true, false, false, true},
                      SetUpCase{"OpenedWizardSiteNeverSaved", true, false, true, false, true},
                      SetUpCase{"OpenedWizardSiteSavedSince", true, false, true, true, false}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// A template's own document settings give way to fresh ones made from the
// application's; a site's stay.
TEST(DocumentSetUpSettings, ATemplateTakesFreshSettings)
{
    SavedTextStyles saved;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("hello")));
    RecordedPrompts prompts;
    const CString key(u"Document Only Setting");
    for (const bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "template" : "site");
        TestFileDoc document;
        document.GetAttributes().Register(key, 0);
        document.GetAttributes().Set(key, 5);
        document.GetKeyValues().m_bIsTemplateDocument = fromTemplate;
        ASSERT_TRUE(document.OnOpenDocument(CString(path)));
        int value = 0;
        EXPECT_EQ(document.GetAttributes().Get(key, value) && value == 5, !fromTemplate);
    }
}

// A style's language that only says "none chosen" (1024) goes; a chosen
// one stays, and the default paragraph style keeps whatever it holds.
TEST(DocumentSetUpSettings, ANewDocumentDropsTheUnchosenLanguageFromItsStyles)
{
    const SavedTextStyles none(false);
    RecordedPrompts prompts;
    TestFileDoc document;
    Story::CStyleSheet& sheet = *document.GetStoryRoot()->GetStyleSheet();
    const Story::CAttKey language(Story::GlyphInt::Language);
    const auto withLanguage = [&](const CString& name, int id) {
        Story::CStyle style(name, true);
        if (const Story::CStyle* own = sheet.Get(name))
            style = *own;
        Story::CGlyphAttsDelta glyphs(style.GetGlyphAttsDelta());
        glyphs.Set(language, Story::CAttValue(id));
        style.SetGlyphAttsDelta(&glyphs);
        if (sheet.Get(name))
            sheet.Modify(name, style);
        else
            sheet.Add(style);
    };
    if (!sheet.Get(sheet.GetDefaultParaStyleName())) {
        const CString name = sheet.GetDefaultParaStyleName().IsEmpty() ? CString(u"Normal") : sheet.GetDefaultParaStyleName();
        sheet.Add(Story::CStyle(name, true));
        sheet.SetDefaultParaStyleName(name);
    }
    withLanguage(CString(u"Unchosen"), 1024);
    withLanguage(CString(u"French"), 1036);
    withLanguage(sheet.GetDefaultParaStyleName(), 1024);
    ASSERT_TRUE(document.OnNewDocument());
    const auto holds = [&](const CString& name) {
        const Story::CStyle* style = sheet.Get(name);
        return style && style->GetGlyphAttsDelta().Contains(language);
    };
    EXPECT_FALSE(holds(CString(u"Unchosen")));
    EXPECT_TRUE(holds(CString(u"French")));
    EXPECT_TRUE(holds(sheet.GetDefaultParaStyleName()));
}

} // namespace
