// The slide show's slide list offscreen: its buttons, drags, thumbnails,
// reset, apply and clipboard, and the slide settings dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/SlideshowDetails.h"
#include "pdf/ui/CSelectLayersListBox.h"
#include "pdf/ui/CSelectPagesListBox.h"
#include "pdf/ui/PublishPdfSlideshowDlgPages.h"
#include "pdf/ui/PublishPdfSlideshowDlgSlideSettings.h"
#include "pdf/ui/PublishPdfSlideshowPropertySheet.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/TextSiteDocument.h"

namespace {

using Pages = PublishPdfSlideshowDlgPages;

// The pages of the slides in the list, in row order.
std::vector<int> ListedPages(const CSelectPagesListBox& list)
{
    // Page numbers are zero-based here, as in the slides themselves; the rows shown to the user
    // add one.
    std::vector<int> pages;
    for (int row = 0; row < list.GetSlideCount(); ++row)
        pages.push_back(list.GetSlide(row)->m_nPage);
    return pages;
}

std::vector<int> DocumentPages(DornelDoc& document)
{
    // Reads the document's own slides, which can differ from the rows in the list until Apply.
    std::vector<int> pages;
    const PDFPageSettings* slides = document.GetPDFPageSettings();
    for (int i = 0; i < slides->GetCount(); ++i)
        pages.push_back(slides->GetAt(i)->m_nPage);
    return pages;
}

class SlideListTest : public ::testing::Test
{
protected:
    SlideListTest()
    {
        BuildTextSiteDocument(m_Document, QStringLiteral("slidelist"));
        // The slides are reset before InitDialog, so the list starts with one slide per page: 0, 1
        // and 2. The tests count on these three rows.
        m_Document.GetPDFPageSettings()->Reset(m_Document.GetPageCount());
        m_Page.InitDialog();
        m_Page.resize(600, 400);
    }
    CSelectPagesListBox& List() { return *m_Page.GetList(); }
    bool Enabled(UINT id) { return m_Page.findChild<QPushButton*>(QString::number(id))->isEnabled(); }

    DornelDoc m_Document;
    PublishPDFSettings m_Settings;
    // Declared last because it is built from the document and the settings: members are
    // constructed in order and destroyed in reverse, so both outlive the page.
    Pages m_Page{&m_Document, m_Settings};
};

} // namespace

TEST_F(SlideListTest, ButtonsFollowTheSelectedRowAndTheRowCount)
{
    struct Row
    {
        int selected;
        bool up, down;
    };
    // With three rows, the first cannot go up and the last cannot go down.
    const Row rows[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Row& row : rows) {
        List().setCurrentRow(row.selected);
        EXPECT_EQ(Enabled(Pages::IDC_MOVE_UP), row.up) << row.selected;
        EXPECT_EQ(Enabled(Pages::IDC_MOVE_DOWN), row.down) << row.selected;
        EXPECT_TRUE(Enabled(Pages::IDC_DELETE));
    }
    // The loop ended with a row selected, which is what gets deleted; two deletions bring three
    // slides down to one.
    m_Page.OnDelete();
    m_Page.OnDelete();
    EXPECT_EQ(List().GetSlideCount(), 1);
    EXPECT_FALSE(Enabled(Pages::IDC_DELETE)) << "the last slide stays";
    // Calls the handler directly although its button is disabled, so the handler itself must keep
    // the last slide.
    m_Page.OnDelete();
    EXPECT_EQ(List().GetSlideCount(), 1);
}

TEST_F(SlideListTest, DropsMoveOrCopyARowAndARowDroppedBelowItselfStays)
{
    struct Row
    {
        int source, target;
        bool copy;
        std::vector<int> pages;
    };
    // The target is the gap before a row, counted before anything is taken out. Moving row 0 to 3
    // therefore puts it last, giving 1, 2, 0, while 0 to 1 is the gap it already borders on. A
    // copy leaves the source in place, so the list grows to four.
    const Row rows[] = {
        {0, 1, false, {0, 1, 2}}, // just below itself
        {1, 1, false, {0, 1, 2}}, // on itself
        {0, 3, false, {1, 2, 0}}, // below the last row
        {2, 0, false, {2, 0, 1}},
        {0, 3, true, {0, 1, 2, 0}},
        {2, 0, true, {2, 0, 1, 2}},
        {0, -1, false, {0, 1, 2}}, // outside the list
    };
    for (const Row& row : rows) {
        ScriptedMessageBoxes boxes;
        // Resetting asks first, so each row needs its own Yes to start again from pages 0, 1 and
        // 2.
        boxes.Answer(IDYES);
        m_Page.OnResetSlides();
        List().Dropped(row.source, row.target, row.copy);
        EXPECT_EQ(ListedPages(List()), row.pages) << row.source << " to " << row.target;
        // The insertion mark is cleared after each drop, also when nothing moved.
        EXPECT_EQ(List().GetInsertIndex(), -1);
    }
}

TEST_F(SlideListTest, SlidesOfOnePageShowingOtherLayersGetTheirOwnThumbnails)
{
    // Two slides of the same page that differ only in the excluded layer, so a key made from the
    // page alone would mix up their thumbnails.
    PublishPDFPageSettings all(0);
    PublishPDFPageSettings without(0);
    without.m_ExcludedLayers = {0};
    EXPECT_NE(List().GetThumbnailKey(all), List().GetThumbnailKey(without));
    const QImage shown = List().GetThumbnail(all, CSelectPagesListBox::kItemHeight);
    const QImage hidden = List().GetThumbnail(without, CSelectPagesListBox::kItemHeight);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), hidden.size());
    EXPECT_NE(shown, hidden) << "the page's words are on one only";
    const int cached = List().GetThumbnailCount();
    // Passes a fresh copy, so the cache must match by the slide's contents and not by the object's
    // address.
    List().GetThumbnail(PublishPDFPageSettings(all), CSelectPagesListBox::kItemHeight);
    EXPECT_EQ(List().GetThumbnailCount(), cached) << "the same page and layers come from the cache";
}

TEST_F(SlideListTest, TheRowsSayThePageTheTransitionAndTheTimeOrTheDefault)
{
    // Page index 1 is shown as page 2, and a new slide has neither a transition nor a time of its
    // own.
    PublishPDFPageSettings slide(1);
    EXPECT_EQ(List().RowTexts(slide),
              (QStringList{QStringLiteral("Page: 2"), QStringLiteral("Transition: Default"),
                           QStringLiteral("Duration: Default")}));
    slide.m_nTransition = 5;
    slide.m_fDuration = 2.5f;
    const QStringList texts = List().RowTexts(slide);
    EXPECT_EQ(texts[1], QStringLiteral("Transition: ") + PublishPDFSettings::GetTransitionAsUserString(5).ToQString());
    // A time of its own is written without the colon that the default text has.
    EXPECT_EQ(texts[2], QStringLiteral("Duration 2.5"));
}

TEST_F(SlideListTest, ApplyAfterDeleteMakesTheRowsTheDocumentsSlidesAndThePagesPublished)
{
    // Moving row 2 up gives 0, 2, 1; deleting row 0 then leaves 2, 1. The row is selected again in
    // between because the handlers work on the current one.
    List().setCurrentRow(2);
    m_Page.OnMove(-1);
    List().setCurrentRow(0);
    m_Page.OnDelete();
    EXPECT_EQ(ListedPages(List()), (std::vector<int>{2, 1}));
    EXPECT_EQ(DocumentPages(m_Document), (std::vector<int>{0, 1, 2})) << "nothing changes before Apply";
    ASSERT_TRUE(m_Page.OnApply());
    EXPECT_EQ(DocumentPages(m_Document), (std::vector<int>{2, 1}));
    // The settings count pages from 1, so slides on pages 2 and 1 become 3 and 2.
    EXPECT_EQ(m_Settings.m_PageList, (std::vector<int>{3, 2}));
    EXPECT_TRUE(m_Document.IsModified());
}

TEST_F(SlideListTest, ResetThenCancelLeavesOneDefaultSlidePerPage)
{
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    PDFPageSettings& slides = *m_Document.GetPDFPageSettings();
    // Starts from a single slide of page 2, so that the list after the reset cannot be mistaken
    // for the one before.
    slides.Clear();
    slides.Add(new PublishPDFPageSettings(2));
    script.AnswerCancel([&](QWidget& window) {
        auto& sheet = static_cast<PublishPdfSlideshowPropertySheet&>(window);
        sheet.SetActivePage(1);
        // The cast holds only while page index 1 is the active one, which is the slide list.
        auto* pages = static_cast<Pages*>(sheet.GetActivePage());
        EXPECT_EQ(ListedPages(*pages->GetList()), (std::vector<int>{2}));
        pages->OnResetSlides();
    });
    PublishPdfSlideshowPropertySheet sheet(&m_Document, m_Settings);
    sheet.DoModal();
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{Pages::IDS_RESET_QUESTION}));
    // Unlike moving and deleting, which wait for Apply, a confirmed reset changes the document at
    // once, and Cancel does not take it back.
    EXPECT_EQ(DocumentPages(m_Document), (std::vector<int>{0, 1, 2}));
}

TEST_F(SlideListTest, ACopiedSlidePastesAsANewSlideOfItsOwn)
{
    PublishPDFPageSettings* first = List().GetSlide(0);
    // Sets several fields away from their defaults, so the comparison of the pasted slide shows
    // that each of them made the trip through the clipboard.
    first->m_nTransition = 3;
    first->m_fDuration = 4;
    first->m_ExcludedLayers = {0};
    first->m_strMediaPath = CString(u"/sounds/a.wav");
    List().setCurrentRow(0);
    m_Page.OnCopy();
    EXPECT_TRUE(m_Page.IsCommandEnabled(Pages::ID_EDIT_PASTE));
    List().setCurrentRow(2);
    m_Page.OnPaste();
    ASSERT_EQ(List().GetSlideCount(), 4);
    // The new slide takes the place of the selected row 2 and pushes that one down, so it is found
    // at index 2.
    PublishPDFPageSettings* pasted = List().GetSlide(2);
    EXPECT_NE(pasted, first);
    EXPECT_EQ(*pasted, *first);
    // Changing the first slide afterwards must leave the pasted one alone: it is a full copy.
    first->m_nTransition = 1;
    EXPECT_EQ(pasted->m_nTransition, 3);
    // Bytes that are not a slide of ours paste nothing.
    auto* other = new QMimeData;
    // Uses the format name that the copy put on the clipboard, so the bytes have to be rejected by
    // their contents. The clipboard takes ownership of the data object.
    other->setData(QApplication::clipboard()->mimeData()->formats().front(), QByteArray("not a slide"));
    QApplication::clipboard()->setMimeData(other);
    m_Page.OnPaste();
    EXPECT_EQ(List().GetSlideCount(), 4);
    // The length is given explicitly: eight letters and four 0xff bytes, with no slide data after
    // them, must read as null.
    EXPECT_EQ(SlideshowDetails::Read(QByteArray("TSYSLIDE\xff\xff\xff\xff", 12)), nullptr);
}

TEST(SlideSettingsDlg, TimesLayersAndTheDefaultAreTakenOrRefused)
{
    DornelDoc document;
    BuildTextSiteDocument(document, QStringLiteral("slidesettings"));
    PublishPDFSettings settings;
    struct Row
    {
        QString time;
        bool accepted;
        float stored;
    };
    // Default stores 0. The refused rows expect 3, the time the slide had before the dialog
    // opened.
    const Row rows[] = {{QStringLiteral("Default"), true, 0.0f},
                        {QStringLiteral("7s"), true, 7.0f},
                        {QStringLiteral(".5"), false, 3.0f},
                        {QString(), false, 3.0f}};
    for (const Row& row : rows) {
        PublishPDFPageSettings slide(0);
        slide.m_fDuration = 3.0f;
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        // A refused OK leaves the dialog open, so the script has to close those rows with Cancel.
        script.Answer(row.accepted ? IDOK : IDCANCEL, [&](QWidget& window) {
            auto& dialog = static_cast<PublishPdfSlideshowDlgSlideSettings&>(window);
            EXPECT_EQ(dialog.GetTime()->currentText(), QStringLiteral("3"));
            dialog.GetTime()->setCurrentText(row.time);
            // Unchecks layer 0, which an accepted OK must turn into an excluded layer.
            dialog.GetLayers()->SetCheck(0, 0);
            dialog.PressScripted(IDOK);
            EXPECT_EQ(dialog.IsEnded(), row.accepted) << row.time.toStdString();
        });
        PublishPdfSlideshowDlgSlideSettings dialog(&document, settings, slide);
        dialog.DoModal();
        EXPECT_FLOAT_EQ(slide.m_fDuration, row.stored) << row.time.toStdString();
        // After a refusal and Cancel the layer change is dropped together with the time, so the
        // slide is not left half changed.
        EXPECT_EQ(slide.m_ExcludedLayers, row.accepted ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(boxes.GetShownIds().size(), row.accepted ? 0u : 1u);
    }
}
