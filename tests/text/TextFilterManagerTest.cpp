/*
 * Checks the manager of text formats and import filters: the format list, the chosen filter of
 * each format, the storing of choices and the conversion itself. The fixture gives each test its
 * own registry files and a temporary folder with a sample filter module. Stored values have to be
 * written before a manager is loaded, since loading matches them against the filters it found.
 * After that the tests read the choices, change them through the combo list or run a conversion
 * and compare the output.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/common/VCProgress.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "text/TextFilterManager.h"

namespace {

// The four formats. The tests also refer to them by index, in the order Textora, text, RTF, Word,
// as 0 to 3.
const QUuid kTextora = QUuid::fromString(QLatin1String("{5ABACAB9-4300-49EA-91DD-C693F393B19C}"));
const QUuid kText = QUuid::fromString(QLatin1String("{AEF8F905-40C8-46E0-AE70-FF3481FDF922}"));
const QUuid kRtf = QUuid::fromString(QLatin1String("{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}"));
const QUuid kWord = QUuid::fromString(QLatin1String("{5822D93C-57D9-42F2-8A8F-7CB97A571BF9}"));
// These three are the filters of the sample module.
const QUuid kCapitalsRtfText = QUuid::fromString(QLatin1String("{11111111-2222-3333-4444-555555555555}"));
const QUuid kCapitalsWord = QUuid::fromString(QLatin1String("{22222222-2222-3333-4444-555555555555}"));
const QUuid kCapitalsRtf = QUuid::fromString(QLatin1String("{33333333-2222-3333-4444-555555555555}"));
// No filter has this id, so it serves as a stored choice whose filter can't be found.
const QUuid kBroken = QUuid::fromString(QLatin1String("{44444444-2222-3333-4444-555555555555}"));

// The same string form is used for a value's name, which is the format, and for its content, which
// is the chosen filter.
CString Id(const QUuid& id) { return TextFilterManager::StringFromGuid(id); }

// The test's module beside a file that only looks like one.
class FilterFolder
{
public:
    FilterFolder()
    {
        const QString module = QDir(QStringLiteral(TESSARY_TEXT_FILTERS_DIR)).filePath(QStringLiteral("libsample_text_filter.so"));
        // EXPECT and not ASSERT, because ASSERT contains a return that a constructor can't have.
        EXPECT_TRUE(QFile::copy(module, m_dir.File(QStringLiteral("libsample_text_filter.so"))));
        // The name sorts before the real module, so a loader going by name would meet this file
        // first. The count of three filters in the tests shows that it doesn't keep the real
        // module from loading.
        WriteAll(m_dir.File(QStringLiteral("libaaa_not_a_module.so")), "not a shared object");
    }
    CString Path() const { return CString(m_dir.Path()); }

private:
    TempDir m_dir;
};

class TextFilterManagerTest : public ::testing::Test
{
protected:
    // A manager takes these values in when it loads, so call this before Loaded.
    void Store(const CString& name, const CString& value) { ScopedRegistryFiles::User().Set(u"TextFilters", name, value); }
    // A manager loaded as the program loads it, with or without the module.
    std::unique_ptr<TextFilterManager> Loaded(bool withModule)
    {
        auto manager = std::make_unique<TextFilterManager>();
        // The folder has to be set before Load; without it no filters are found.
        if (withModule)
            manager->SetFolder(m_folder.Path());
        manager->Load();
        return manager;
    }

    // Made anew for each test, so choices stored by one test don't reach the next.
    ScopedRegistryFiles m_registry;
    FilterFolder m_folder;
};

TEST_F(TextFilterManagerTest, KnowsTheFourFormatsInOrder)
{
    auto manager = Loaded(false);
    ASSERT_EQ(manager->GetFormats().size(), 4u);
    std::vector<CString> names;
    manager->FillFormatList(names);
    EXPECT_EQ(names, (std::vector<CString>{u"Textora", u"Text File", u"Rich Text Format", u"Word 2007 Format"}));
    EXPECT_EQ(manager->GetFormatId(0), kTextora);
    EXPECT_EQ(manager->GetFormatId(3), kWord);
    // -1 and 4 lie just outside the valid indexes 0 to 3; both give a null id.
    EXPECT_TRUE(manager->GetFormatId(-1).isNull());
    EXPECT_TRUE(manager->GetFormatId(4).isNull());
    EXPECT_EQ(manager->FindFormat(kRtf)->m_strExtension, CString(u"rtf"));
    EXPECT_EQ(manager->FindFormat(QUuid::createUuid()), nullptr);
    EXPECT_TRUE(manager->IsReady());
}

TEST_F(TextFilterManagerTest, BuildsTheFileFilterWithAllFormats)
{
    auto manager = Loaded(false);
    // Labels and patterns alternate between bars, and a double bar ends the list. The entry for
    // all text files must repeat the patterns in the order of the formats.
    EXPECT_EQ(manager->BuildFileFilter(),
              CString(u"Textora (*.txo)|*.txo|Text File (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|"
                      u"Word 2007 Format (*.docx)|*.docx|All Text Files|*.txo;*.txt;*.rtf;*.docx|All Files|*.*||"));
}

TEST_F(TextFilterManagerTest, FindsTheFormatOfAFileWhateverTheCase)
{
    auto manager = Loaded(false);
    // Only an extension of the file name itself counts: "a.b/report.Docx" is Word despite the dot
    // in its folder, and "folder.rtf/plain" has no format. An unknown or absent extension gives a
    // null id.
    const struct
    {
        const char16_t* path;
        QUuid format;
    } rows[] = {
        {u"/home/me/LETTER.RTF", kRtf}, {u"notes.txt", kText}, {u"a.b/report.Docx", kWord},
        {u"story.txo", kTextora},       {u"picture.png", {}},  {u"no-extension", {}},
        {u"folder.rtf/plain", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(manager->GetFormatIdForFile(CString(row.path)), row.format) << CString(row.path).ToQString().toStdString();
}

TEST_F(TextFilterManagerTest, WithoutFiltersOrChoicesEveryFormatImportsNatively)
{
    for (bool withModule : {false, true}) {
        auto manager = Loaded(withModule);
        // Finding filters doesn't choose one: with three of them loaded, the formats still stay on
        // native import.
        EXPECT_EQ(manager->GetFilters().size(), withModule ? 3u : 0u);
        for (int index = 0; index < 4; ++index) {
            const QUuid format = manager->GetFormatId(index);
            EXPECT_EQ(manager->GetChoice(format), TextFilterManager::NativeImportId());
            // Starts with an old entry to show that the fill clears the list first.
            std::vector<CString> items{u"left over"};
            // While native import is the choice, the list holds that single entry even if filters
            // were loaded, so picking entry 0 below changes nothing.
            EXPECT_EQ(manager->FillFilterCombo(items, index), 0);
            EXPECT_EQ(items, std::vector<CString>{u"Native import"});
            manager->SetFilterFromCombo(index, 0);
            EXPECT_EQ(manager->GetChoice(format), TextFilterManager::NativeImportId());
            // Native import gives the format itself as its output type.
            EXPECT_EQ(manager->GetOutputType(format), format);
        }
        EXPECT_TRUE(manager->GetOutputType(QUuid::createUuid()).isNull());
        EXPECT_TRUE(manager->GetCurrentFormat().isNull());
        // 4 is one past the last format index and means that there is no current format.
        EXPECT_EQ(manager->GetCurrentFormatIndex(), 4);
    }
}

TEST_F(TextFilterManagerTest, StoredChoicesCountOnlyForRegisteredFiltersOrNativeImport)
{
    // One stored value for each case: a registered filter, text that is no id, an id without a
    // filter, and native import itself.
    Store(Id(kRtf), Id(kCapitalsRtf));
    Store(Id(kText), u"not an id");
    Store(Id(kWord), Id(kBroken));
    Store(Id(kTextora), Id(TextFilterManager::NativeImportId()));
    // RTF appears twice with the same stored value: it counts when the module is loaded and falls
    // back to native import when its filter isn't there.
    const struct
    {
        bool withModule;
        QUuid format;
        QUuid choice;
    } rows[] = {
        {true, kRtf, kCapitalsRtf},
        {false, kRtf, TextFilterManager::NativeImportId()},
        {true, kText, TextFilterManager::NativeImportId()},
        {true, kWord, TextFilterManager::NativeImportId()},
        {true, kTextora, TextFilterManager::NativeImportId()},
    };
    for (const auto& row : rows) {
        auto manager = Loaded(row.withModule);
        EXPECT_EQ(manager->GetChoice(row.format), row.choice) << row.format.toString().toStdString();
    }
    // Reading changes nothing stored.
    EXPECT_EQ(ScopedRegistryFiles::User().GetString(u"TextFilters", Id(kText)), CString(u"not an id"));
}

TEST_F(TextFilterManagerTest, ComboListsTheFiltersOfTheFormatWithTheChosenOneSelected)
{
    Store(Id(kRtf), Id(kCapitalsRtf));
    auto manager = Loaded(true);
    std::vector<CString> items;
    // Index 2 is RTF, and the result is the position of the chosen filter: the stored kCapitalsRtf
    // is second in the list, so 1.
    EXPECT_EQ(manager->FillFilterCombo(items, 2), 1);
    EXPECT_EQ(items, (std::vector<CString>{u"Capitals RTF and Text", u"Capitals RTF"}));
    // The output type follows the filter and not the format: this filter gives RTF, the one chosen
    // next gives text.
    EXPECT_EQ(manager->GetOutputType(kRtf), kRtf);

    manager->SetFilterFromCombo(2, 0);
    EXPECT_EQ(manager->GetChoice(kRtf), kCapitalsRtfText);
    EXPECT_EQ(manager->GetOutputType(kRtf), kText);
    EXPECT_EQ(manager->FillFilterCombo(items, 2), 0);
    // An entry beyond the list keeps the choice.
    manager->SetFilterFromCombo(2, 2);
    EXPECT_EQ(manager->GetChoice(kRtf), kCapitalsRtfText);
    // An index without a format gives -1 and also empties the list, so the entries of the format
    // before don't stay behind.
    EXPECT_EQ(manager->FillFilterCombo(items, 7), -1);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(manager->FindFilter(kCapitalsWord)->GetName(), CString(u"Capitals Word"));
    EXPECT_EQ(manager->FindFilter(kBroken), nullptr);
}

TEST_F(TextFilterManagerTest, CurrentFormatComesFromItsIdElseFromTheStoredIndex)
{
    // Without an id the index decides: 2 gives RTF, while 9 is out of range and gives none. With
    // both stored the id wins, so the third row gives Word despite index 2.
    const struct
    {
        const char16_t* currentFormat;
        const char16_t* currentType;
        QUuid expected;
    } rows[] = {
        {nullptr, u"2", kRtf},
        {nullptr, u"9", {}},
        {u"{5822D93C-57D9-42F2-8A8F-7CB97A571BF9}", u"2", kWord},
        {nullptr, nullptr, {}},
    };
    for (const auto& row : rows) {
        // Removes what the row before stored, or its id would still win in a later row.
        ScopedRegistryFiles::User().DeleteKey(u"TextFilters");
        if (row.currentFormat)
            Store(u"CurrentFormat", row.currentFormat);
        // Stored as a number, unlike the id, which is stored as text.
        if (row.currentType)
            ScopedRegistryFiles::User().Set(u"TextFilters", u"CurrentType", CString(row.currentType).ToQString().toInt());
        auto manager = Loaded(false);
        EXPECT_EQ(manager->GetCurrentFormat(), row.expected);
    }
}

TEST_F(TextFilterManagerTest, ChoicesAndCurrentFormatSurviveALoad)
{
    {
        // A filter must be the stored choice first. Under native import the list has only that
        // entry, and picking entry 0 would keep it.
        Store(Id(kRtf), Id(kCapitalsRtf));
        auto manager = Loaded(true);
        manager->SetFilterFromCombo(2, 0);
        manager->SetCurrentFormat(kRtf);
        EXPECT_EQ(manager->GetCurrentFormatIndex(), 2);
    }
    // The first manager is gone by now, so what this one knows comes from the registry.
    auto again = Loaded(true);
    EXPECT_EQ(again->GetChoice(kRtf), kCapitalsRtfText);
    EXPECT_EQ(again->GetChoice(kWord), TextFilterManager::NativeImportId());
    EXPECT_EQ(again->GetCurrentFormat(), kRtf);
    // Word was not chosen here, yet its native import has been written out too.
    EXPECT_EQ(ScopedRegistryFiles::User().GetString(u"TextFilters", Id(kWord)), Id(TextFilterManager::NativeImportId()));
}

TEST_F(TextFilterManagerTest, ConvertRunsTheChosenFilter)
{
    Store(Id(kRtf), Id(kCapitalsRtf));
    auto manager = Loaded(true);
    TempDir dir;
    WriteAll(dir.File(QStringLiteral("in.rtf")), "{\\rtf1 hello}");
    // Differs from the file above only in the case of its extension, so a different result can
    // only come from the name.
    WriteAll(dir.File(QStringLiteral("in.RTF")), "{\\rtf1 hello}");
    VCProgress progress(0, 200, 1);
    manager->SetProgress(&progress);
    const CString out(dir.File(QStringLiteral("out.txt")));

    // The format from the extension, which must match exactly.
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("in.rtf"))), QUuid()), 0);
    // The capitals prove that the filter ran; a plain copy would have kept the small letters.
    EXPECT_EQ(ReadAll(out.ToQString()), QByteArray("{\\RTF1 HELLO}"));
    // The bar was made with the range 0 to 200, so a finished conversion leaves it at its upper
    // end.
    EXPECT_EQ(progress.GetPos(), 200);
    // With no format id given, the capital extension matches nothing, unlike in
    // GetFormatIdForFile. Passing the format, as in the next call, gets the same file through.
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("in.RTF"))), QUuid()), 1);
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("in.RTF"))), kRtf), 0);
    // The filter's own failure code comes back.
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("missing.rtf"))), QUuid()), 3);
    // Native import converts nothing.
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("in.rtf"))), kText), 1);
    // This file was never written, yet the result is 1 and not the filter's 3 for a missing file,
    // so no filter was asked to open it.
    EXPECT_EQ(manager->Convert(out, CString(dir.File(QStringLiteral("in.png"))), QUuid()), 1);
}

TEST_F(TextFilterManagerTest, InitLoadsFromTheInstalledFiltersFolderOnce)
{
    // Takes over from the fixture's registry for this test. The folder comes from the install
    // settings here, not through SetFolder.
    ScopedRegistryFiles registry([this](VCRegistry& install) {
        install.Set(u"Directories", u"TextFiltersDir", m_folder.Path());
    });
    TextFilterManager manager;
    manager.Init(false);
    EXPECT_EQ(manager.GetFolder(), m_folder.Path());
    EXPECT_EQ(manager.GetFilters().size(), 3u);
    // Clears the ready mark so that the second Init can be seen to set it again. The count stays
    // at 3, so the filters aren't added twice.
    manager.SetReady(false);
    manager.Init(true);
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(manager.GetFilters().size(), 3u);
}

} // namespace
