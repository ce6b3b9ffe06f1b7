/*
 * Checks that the preview settings dialog shows the values it is given, returns edited ones after
 * OK and refuses a bad quality. The values travel through public fields: set before DoModal, read
 * after it. The same dialog object serves both halves, so the second one starts from what the
 * first accepted.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/objects/PreviewCreatorDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

// The opener's values are shown and come back after OK; a quality out of
// its range keeps the dialog open with the range message.
TEST(PreviewCreatorDlgTest, TheSettingsRoundTrip)
{
    PreviewCreatorDlg dialog;
    dialog.m_nThumbnailSize = 100;
    dialog.m_nPreviewSize = 640;
    dialog.m_nQuality = 40;
    dialog.m_nThumbnailFormat = PreviewCreatorDlg::Jpeg;
    dialog.m_nPreviewFormat = PreviewCreatorDlg::Png;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<PreviewCreatorDlg&>(window);
        EXPECT_EQ(shown.GetEdit(PreviewCreatorDlg::IDC_THUMBNAIL_SIZE)->text(), QStringLiteral("100"));
        EXPECT_EQ(shown.GetEdit(PreviewCreatorDlg::IDC_QUALITY)->text(), QStringLiteral("40"));
        EXPECT_EQ(shown.GetFormatList(PreviewCreatorDlg::IDC_PREVIEW_FORMAT)->currentText(), QStringLiteral("PNG"));
        shown.GetEdit(PreviewCreatorDlg::IDC_PREVIEW_SIZE)->setText(QStringLiteral("800"));
        // 2 is the lowest quality accepted, so this OK goes through at the very edge of the range.
        shown.GetEdit(PreviewCreatorDlg::IDC_QUALITY)->setText(QStringLiteral("2"));
        // The list index is the format's enum value, which is why the field can be compared with
        // Gif below.
        shown.GetFormatList(PreviewCreatorDlg::IDC_THUMBNAIL_FORMAT)->setCurrentIndex(PreviewCreatorDlg::Gif);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nThumbnailSize, 100);
    EXPECT_EQ(dialog.m_nPreviewSize, 800);
    EXPECT_EQ(dialog.m_nQuality, 2);
    EXPECT_EQ(dialog.m_nThumbnailFormat, PreviewCreatorDlg::Gif);
    EXPECT_EQ(dialog.m_nPreviewFormat, PreviewCreatorDlg::Png);

    // One below the range, one above it and a text that is no number; the three get the same
    // message.
    for (const char* quality : {"1", "256", "best"}) {
        SCOPED_TRACE(quality);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs again;
        // OK is pressed inside the callback. Had it closed the dialog, DoModal would not give the
        // IDCANCEL that the script answers afterwards.
        again.AnswerCancel([quality](QWidget& window) {
            auto& shown = static_cast<PreviewCreatorDlg&>(window);
            shown.GetEdit(PreviewCreatorDlg::IDC_QUALITY)->setText(QString::fromLatin1(quality));
            shown.findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PreviewCreatorDlg::IDS_NUMBER_RANGE}));
        EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Please enter a number between 2 and 255"));
        EXPECT_EQ(dialog.m_nQuality, 2) << "kept from the last OK";
    }
}
