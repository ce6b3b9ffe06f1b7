/*
 * Sets up an installation registry and catalogue files in a temporary folder, points the
 * application's registry at them, and checks the category index and the template path that result.
 * The order matters: catalogues are written, registered under their keys, and made visible by
 * Install before the helper or TemplateFolders looks anything up. The application registry is
 * shared by the whole process, so TestInstall switches it back to the default files when it is
 * destroyed and has to live until the end of each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/templates/TemplateFolders.h"
#include "document/templates/WizardCategoryHelper.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

namespace {

// An installation registry of the test's own with the catalogues it names.
class TestInstall
{
public:
    TestInstall() : m_install(0) {}
    // The destructor body runs before the members are destroyed, so the shared registry has left
    // the temporary files by the time m_dir goes.
    ~TestInstall() { VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile()); }

    // Returns the full path, which is what a registry entry has to hold. The file is closed when
    // the function returns. The check is an EXPECT because gtest allows ASSERT only in functions
    // that return void.
    QString Write(const QString& name, const std::string& text)
    {
        QFile file(m_dir.File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
        return file.fileName();
    }
    // Changes just the registry in memory. The application sees the entry after Install has
    // written it out, so every registration comes before that call.
    void Register(const char16_t* key, const char16_t* name, const QString& value)
    {
        m_install.Set(CString(key), CString(name), CString(value));
    }
    void Install()
    {
        QFile file(m_dir.File(QStringLiteral("install.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_install.WriteText());
        // Closing flushes the text to disk before the application registry is given the file name.
        file.close();
        // The user file lies in the temporary folder as well, so the settings of whoever runs the
        // tests can't affect the result.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
    }
    QString Folder() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    VCRegistry m_install;
};

// The version goes into the root element, where it decides which catalogue becomes the base of a
// merge.
std::string Catalogue(const char* version, const std::string& categories)
{
    return std::string("<VorelXML version=\"") + version + "\"><wizard_templates>" + categories +
           "</wizard_templates></VorelXML>";
}

// Every entry: name, logo flag, and its templates as name=file(key|folder).
std::string Index(const WizardCategoryHelper& helper)
{
    // The lists of an entry run in parallel: index i in each of them describes the same template.
    // Every entry ends with a space, also the last one, so the expected strings end with one too.
    std::string out;
    for (const auto& entry : helper.GetRootEntries()) {
        out += entry->m_strName.ToQString().toStdString() + (entry->m_bLogo ? "+" : "-") + "{";
        for (std::size_t i = 0; i < entry->m_files.size(); ++i)
            out += entry->m_templateNames[i].ToQString().toStdString() + "=" +
                   entry->m_files[i].ToQString().toStdString() + "(" +
                   entry->m_folderKeys[i].ToQString().toStdString() + "|" +
                   entry->m_folderPaths[i].ToQString().toStdString() + ")" + (i + 1 < entry->m_files.size() ? " " : "");
        out += "} ";
    }
    return out;
}

} // namespace

// The older catalogue is the base: its templates win, the newer one's
// categories merge into it.
TEST(WizardCategoryIndexTest, CataloguesMergeByVersion)
{
    TestInstall install;
    // The newer catalogue is registered first, under "a", so merging in the order of the entries
    // would make it the base and give T the value "new".
    const QString newer = install.Write(QStringLiteral("newer.xml"),
                                        Catalogue("2.0", "<wizard_category Name=\"Shop\"><wizard_template Name=\"T\">"
                                                         "<attribute Name=\"File\" Value=\"new\"/></wizard_template>"
                                                         "<wizard_template Name=\"U\"><attribute Name=\"File\" "
                                                         "Value=\"u\"/></wizard_template></wizard_category>"));
    const QString older = install.Write(QStringLiteral("older.xml"),
                                        Catalogue("1.0", "<wizard_category Name=\"Shop\"><wizard_template Name=\"T\">"
                                                         "<attribute Name=\"File\" Value=\"old\"/></wizard_template>"
                                                         "</wizard_category>"));
    install.Register(u"Designs\\Files", u"a", newer);
    install.Register(u"Designs\\Files", u"b", older);
    // An entry whose file doesn't exist must not keep the other two from loading.
    install.Register(u"Designs\\Files", u"gone", install.Folder() + QStringLiteral("/missing.xml"));
    install.Install();
    WizardCategoryHelper helper(CString(u"Designs"), false);
    helper.Populate();
    // T keeps the file of version 1.0, and U comes in from version 2.0. The plus sign shows that a
    // category without a Logo attribute has the flag set.
    EXPECT_EQ(Index(helper), "Shop+{T=old(|) U=u(|)} ");
}

TEST(WizardCategoryIndexTest, IndexesCategoriesInPreOrder)
{
    TestInstall install;
    // Three templates must not reach the index: NoFile has no File attribute, Empty has an empty
    // one, and Hidden is not visible. Inner is nested in Logos but gets an entry of its own right
    // after it, and Top is listed although it has no templates.
    const QString file = install.Write(
        QStringLiteral("one.xml"),
        Catalogue("1", "<wizard_category Name=\"Logos\" Logo=\"0\">"
                       "<wizard_template Name=\"A\"><attribute Name=\"file\" Value=\"%Designs%/Blue/site\"/>"
                       "<attribute Name=\"File\" Value=\"%Designs%\\Blue\\site\" GUID=\"g\"/></wizard_template>"
                       "<wizard_template Name=\"NoFile\"><attribute Name=\"Other\" Value=\"x\"/></wizard_template>"
                       "<wizard_template Name=\"Empty\"><attribute Name=\"File\" Value=\"\"/></wizard_template>"
                       "<wizard_template Name=\"Hidden\" Visible=\"0\"><attribute Name=\"File\" Value=\"h\"/>"
                       "</wizard_template>"
                       "<wizard_template Name=\"Loose\"><attribute Name=\"File\" Value=\"%Nowhere%/x\"/>"
                       "</wizard_template>"
                       "<wizard_category Name=\"Inner\"><wizard_template Name=\"B\">"
                       "<attribute Name=\"File\" Value=\"b\"/></wizard_template></wizard_category>"
                       "</wizard_category><wizard_category Name=\"Top\"/>"));
    install.Register(u"Designs\\Files", u"one", file);
    // Replaces the %Designs% part of a value and nothing else, so "%Designs%\Blue\site" becomes
    // "/srv/templates\Blue\site" with its backslashes kept.
    install.Register(u"Designs\\Folders", u"Designs", QStringLiteral("/srv/templates"));
    install.Install();
    WizardCategoryHelper helper(CString(u"Designs"), false);
    helper.Populate();
    // The last "File" attribute counts; a symbolic folder without a
    // registered value stays as written.
    EXPECT_EQ(Index(helper), "Logos-{A=/srv/templates\\Blue\\site(Designs|/srv/templates) Loose=%Nowhere%/x(Nowhere|)} "
                             "Inner-{B=b(|)} Top+{} ");
    // The GUID comes from the same attribute as the file, the second one of template A.
    ASSERT_EQ(helper.GetRootEntries().front()->m_guids.front(), CString(u"g"));
}

// A template folder key and the path below it name the template a site was
// made from.
TEST(WizardCategoryIndexTest, TemplatePathJoinsTheRegisteredFolder)
{
    TestInstall install;
    // The folders are looked up under this key, not under the "Designs" key that the index tests
    // pass to their helper.
    install.Register(u"StartupPageWizard\\Folders", u"Designs", QStringLiteral("/srv/templates"));
    install.Install();
    struct Case
    {
        const char16_t* stored;
        const char* path;
    };
    // The stored text is the folder key, a percent sign and the path below the folder. Without the
    // percent sign, with an unregistered key or with an empty key the result is an empty path, not
    // a partly joined one.
    const Case cases[] = {
        {u"Designs%/blue.tsy", "/srv/templates/blue.tsy"},
        {u"Designs", ""},
        {u"Unknown%/blue.tsy", ""},
        {u"%/blue.tsy", ""},
        {u"", ""},
    };
    for (const Case& c : cases) {
        DornelDoc document;
        document.GetKeyValues().m_strLastInitTemplate = CString(c.stored);
        EXPECT_EQ(TemplateFolders::GetTemplatePath(document).ToQString().toStdString(), c.path)
            << QString::fromUtf16(c.stored).toStdString();
    }
}
