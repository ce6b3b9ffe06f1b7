#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <optional>

#include "dialogs/object/ConvertToPictureDlg.h"
#include "import/DNFilterManager.h"
#include "platform/kernel/CVariant.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr char16_t kFormatKey[] = u"Picture Convert Bitmap Format";
constexpr char16_t kAsWmfKey[] = u"Picture Convert As WMF";
const char* const kGif = "{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}";

// The program's filters, and the two settings the dialog writes given back
// afterwards.
class ConvertToPictureDlgTest : public ::testing::Test
{
protected:
    ConvertToPictureDlgTest()
    {
        for (const char16_t* key : {kFormatKey, kAsWmfKey}) {
            CVariant value;
            m_kept.push_back(GetAppAttributes()->Get(CString(key), value) ? std::optional<CVariant>(value)
                                                                          : std::nullopt);
        }
    }
    ~ConvertToPictureDlgTest() override
    {
        int i = 0;
        for (const char16_t* key : {kFormatKey, kAsWmfKey}) {
            GetAppAttributes()->RemoveKey(CString(key));
            if (m_kept[i])
                GetAppAttributes()->Set(CString(key), *m_kept[i]);
            ++i;
        }
    }

    static int Stored()
    {
        int value = -1;
        GetAppAttributes()->Get(CString(kFormatKey), value);
        return value;
    }
    static QStringList Entries(const ConvertToPictureDlg& dialog)
    {
        QStringList entries;
        for (int i = 0; i < dialog.GetFormatList()->count(); ++i)
            entries << dialog.GetFormatList()->itemText(i);
        return entries;
    }

    DNFilterManager m_filters;
    std::vector<std::optional<CVariant>> m_kept;
};

const QStringList kAllThree{QStringLiteral("PNG: With optional transparency"),
                            QStringLiteral("GIF: Palettized with optional transparency"),
                            QStringLiteral("JPEG: Lossy compressed full-color format")};

} // namespace

// The offered formats in table order; the stored one is chosen again, and
// what OK leaves chosen becomes the current export filter and the stored
// index. Cancel stores nothing.
TEST_F(ConvertToPictureDlgTest, ListsTheOfferedFormatsAndKeepsTheChoice)
{
    ASSERT_EQ(GetFilterManager(), &m_filters);
    GetAppAttributes()->Set(CString(kFormatKey), 2);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ConvertToPictureDlg&>(window);
        EXPECT_EQ(Entries(dialog), kAllThree);
        EXPECT_EQ(dialog.GetFormatList()->currentIndex(), 2);
        EXPECT_TRUE(dialog.GetFormatList()->isEnabled());
        // The bitmap formats have no options dialog of their own here.
        EXPECT_FALSE(dialog.GetSettingsButton()->isEnabled());
        dialog.GetFormatList()->setCurrentIndex(1);
    });
    ConvertToPictureDlg dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(m_filters.GetDefaultExtension(), CString(u"gif"));

    script.AnswerCancel([](QWidget& window) {
        auto& again = static_cast<ConvertToPictureDlg&>(window);
        EXPECT_EQ(again.GetFormatList()->currentIndex(), 1);
        again.GetFormatList()->setCurrentIndex(0);
    });
    ConvertToPictureDlg cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(Stored(), 1);
}

// With a converter missing the list is shorter, yet a stored index still
// means the format it named when it was stored.
TEST_F(ConvertToPictureDlgTest, AStoredIndexKeepsItsFormatWithAConverterMissing)
{
    ASSERT_TRUE(m_filters.RemoveFilter(VorelGDI::FilterManager::Export, CString::FromUtf8(kGif)));
    GetAppAttributes()->Set(CString(kFormatKey), 2);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ConvertToPictureDlg&>(window);
        EXPECT_EQ(Entries(dialog), (QStringList{kAllThree[0], kAllThree[2]}));
        EXPECT_EQ(dialog.GetFormatList()->currentText(), kAllThree[2]);
    });
    ConvertToPictureDlg dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(m_filters.GetDefaultExtension(), CString(u"jpg"));
}

// Without a program conversion filter the dialog is not shown: the user is
// told and the answer is Cancel.
TEST_F(ConvertToPictureDlgTest, NoConversionFilterSaysSoWithoutShowing)
{
    for (const char* guid : {DNFilterManager::WmfFilterGuid, DNFilterManager::EmfFilterGuid})
        m_filters.RemoveFilter(VorelGDI::FilterManager::Convert, CString::FromUtf8(guid));
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    ConvertToPictureDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.GetShown().empty());
    ASSERT_EQ(boxes.GetShownIds().size(), 1u);
    EXPECT_EQ(boxes.GetShownIds()[0], UINT(ConvertToPictureDlg::IDS_NO_CONVERSION_FILTERS));
    EXPECT_EQ(boxes.GetShown()[0].text,
              CString(u"You do not have any conversion filters\nNo conversion available. Please Reinstall"));
}

// The mixed format writes the metafile the command chose (WMF or EMF);
// its filter has options, so Settings is available.
TEST_F(ConvertToPictureDlgTest, TheMixedFormatTakesTheChosenMetafile)
{
    m_filters.SetCurrentConvertFilter(CString::FromUtf8(DNFilterManager::WmfFilterGuid));
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ConvertToPictureDlg&>(window);
        dialog.SetFormatChoice(0);
        EXPECT_FALSE(dialog.GetFormatList()->isEnabled());
        EXPECT_FALSE(dialog.GetSettingsButton()->isEnabled());
    });
    ConvertToPictureDlg dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_filters.GetDefaultExtension(), CString(u"wmf"));
}
