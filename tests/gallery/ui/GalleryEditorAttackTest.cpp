// Every line of the attack corpus typed where the gallery editor takes
// text: a caption in its cell and in the footer, the find and replace
// texts and the caption format. Each is stored as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryFindDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGalleryTagDlg.h"
#include "gallery/ui/dialogs/CTagFormatCombo.h"
#include "support/web/AttackStrings.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

TEST(GalleryEditorAttack, TypedTextsAreStoredAsTyped)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    CGalleryObject gallery;
    // Two images keep the entries apart: the cell editor writes to image 0 and the footer to image
    // 1.
    for (int position = 1; position <= 2; ++position)
        gallery.InsertImage(std::make_unique<CGalleryImage>(
            nullptr, CString(QStringLiteral("/photos/%1.jpg").arg(position)), position, position - 1));
    // The page owns the layout and the list, and both point back to things declared before it. The
    // find dialog is declared after the page, so it is destroyed while the list it was given still
    // exists.
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* list = new CGalleryListCtrl(&gallery, nullptr, nullptr, &page);
    layout->addWidget(list);
    list->InitList();
    page.resize(800, 400);
    page.show();
    QApplication::processEvents();
    CGalleryFindDlg find(&gallery, list);
    find.InitDialog();
    CGalleryTagDlg format(nullptr);
    format.InitDialog();
    auto* footer = dynamic_cast<QLineEdit*>(list->GetFooter()->GetFooterControl(ColumnKind::Edit, 1));
    ASSERT_NE(footer, nullptr);

    for (const QString& attack : attacks) {
        // Goes with each check, so that a failure names the corpus line that caused it.
        const std::string label = attack.toStdString();
        list->OpenCellEditor(0, CGalleryListCtrl::ColCaption);
        list->GetInPlaceEdit()->setText(attack);
        list->CommitEditors();
        EXPECT_EQ(gallery.GetImage(0)->GetCaption().ToQString(), attack) << label;
        EXPECT_EQ(list->GetItemText(0, CGalleryListCtrl::ColCaption).ToQString(), attack) << label;

        // Cell 0 of row 1 is set only around the footer edit, which makes that row the one the
        // footer writes to. It is set back so that the next corpus line starts from the same
        // state.
        list->GetRowCells(1)[0].value = 1;
        footer->setText(attack);
        // The change message is sent by hand with the footer control as its source, since setting
        // the text from code is not the same as typing it.
        list->OnEditChangeMsg(CGalleryListCtrl::ColCaption, footer);
        list->GetRowCells(1)[0].value = 0;
        EXPECT_EQ(gallery.GetImage(1)->GetCaption().ToQString(), attack) << label;

        find.GetFindBox()->setEditText(attack);
        // The caption of image 0 is now the whole find text, so one replacement has to give that
        // text with "!" added. The mark is needed to tell a replacement from a caption that was
        // left alone.
        find.GetReplaceBox()->setEditText(attack + QStringLiteral("!"));
        find.OnReplaceAll();
        EXPECT_EQ(gallery.GetImage(0)->GetCaption().ToQString(), attack + QStringLiteral("!")) << label;
        // The history keeps one entry for texts that differ only in case.
        EXPECT_GE(find.GetFindBox()->findText(attack, Qt::MatchFixedString), 0) << label;

        format.GetFormatBox()->setEditText(attack);
        EXPECT_EQ(format.GetPreview()->text(), attack) << label;
    }
}

} // namespace
