/*
 * Checks the picture resample dialog by placing a picture on the fixture's page, opening the
 * dialog on it and working its boxes, buttons and lists as a user would. Modal runs queue a
 * scripted answer first, whose handler acts while the dialog is open; the results are then read
 * from the dialog object once DoModal has returned. The arrow test has no modal run and calls
 * InitDialog instead. The starting state comes partly from application settings, so tests that
 * depend on a setting write or remove it before building the dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "dialogs/object/ImageResampleDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/CSpinButtonCtrlDouble.h"
#include "support/KeptAppSettings.h"
#include "support/MetafileWriter.h"
#include "support/document/DocumentFixture.h"

namespace {

// 750 units make a pixel at 96 to the inch.
constexpr LONG kPixel = 750;

// An 800 by 600 picture placed at 800 by 600 screen pixels (96 dpi) on the
// first page of the fixture site.
class ImageResampleDlgTest : public ::testing::Test
{
protected:
    // The image size is in its own pixels, the placed size in screen pixels of kPixel units. With
    // the defaults the two agree, which gives 96 dpi: 800 * 750 = 600000 units across, at 72000
    // units to the inch.
    BitmapObject* AddPicture(int width = 800, int height = 600, LONG placedWidth = 800, LONG placedHeight = 600)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
        resource->SetFileName(u"/pictures/lake.png");
        Doc().GetResourceManager()->AddResource(resource.get());
        auto* picture = new BitmapObject;
        picture->SetBitmapResource(resource.get());
        picture->FitToRect(CRect(0, 0, placedWidth * kPixel, placedHeight * kPixel), false);
        Page()->AddObject(picture, true);
        return picture;
    }
    // The page is reached through object A, so this relies on A sitting directly on a Layer in the
    // fixture site.
    Layer* Page() { return dynamic_cast<Layer*>(m_site.Find(u"A")->GetParent()); }
    DornelDoc& Doc() { return m_site.GetDocument(); }
    // The box's text as the user types it, then the box left.
    static void Type(CSpinButtonCtrlDouble* box, const QString& text)
    {
        // Setting the line edit's text stands in for the keystrokes; interpretText then makes the
        // box take the text in as its value, so the other boxes can be read straight afterwards.
        box->findChild<QLineEdit*>()->selectAll();
        box->findChild<QLineEdit*>()->setText(text);
        box->interpretText();
    }
    // Looks the unit up by its item data, because position and id differ: Pixels has id 4 but
    // stands at index 3.
    static void ChooseUnit(ImageResampleDlg& dialog, int unit)
    {
        dialog.GetUnitList()->setCurrentIndex(dialog.GetUnitList()->findData(unit));
    }

    DocumentFixture m_site;
    // The tests write or remove these keys in the application's attributes, which lie outside the
    // document held by m_site.
    KeptAppSettings m_kept{u"Image Resample Units", u"Image Resample", u"Image Resample Type"};
};

} // namespace

// What each control does to the size, the percentages, the resolution and
// the new pixels; the boxes are shown in pixels of 96 to the inch.
TEST_F(ImageResampleDlgTest, TheBoxesFollowEachOtherWithAndWithoutResampling)
{
    const struct
    {
        const char* name;
        // With resampling on, the resolution holds and the pixels follow the size; with it off,
        // the 800 by 600 pixels hold and the resolution follows. A width of 400 thus gives 400 by
        // 300 pixels at 96 in the first case, and 800 / 400 * 96 = 192 dpi in the second.
        bool resample;
        std::function<void(ImageResampleDlg&)> act;
        double width, height, percentX, percentY, resolution;
        // Print sets 300 dpi. Resampling, 800 / 96 * 300 = 2500 pixels are needed for the same
        // size; with fixed pixels the width becomes 800 / 300 * 96 = 256 screen pixels, which is
        // 32 percent of 800.
        QSize pixels;
    } rows[] = {
        {"the lock keeps the shape", true, [](ImageResampleDlg& d) { Type(d.GetWidthEdit(), "400"); },
         400, 300, 50, 50, 96, {400, 300}},
        {"fixed pixels raise the resolution", false, [](ImageResampleDlg& d) { Type(d.GetWidthEdit(), "400"); },
         400, 300, 50, 50, 192, {800, 600}},
        {"a percentage scales both while locked", true,
         [](ImageResampleDlg& d) { Type(d.GetPercentXEdit(), "200"); }, 1600, 1200, 200, 200, 96, {1600, 1200}},
        {"unlocked, the height alone", true,
         [](ImageResampleDlg& d) {
             // The locked button is the one showing while the lock is on, and clicking it releases
             // the lock. The width then stays at 800 while the height drops to 150 / 600 = 25
             // percent.
             d.GetLockedButton()->click();
             Type(d.GetHeightEdit(), "150");
         },
         800, 150, 100, 25, 96, {800, 150}},
        {"locked again, the height follows the width", true,
         [](ImageResampleDlg& d) {
             d.GetLockedButton()->click();
             Type(d.GetHeightEdit(), "150");
             // Locking again recomputes the height from the width, so the typed 150 is dropped and
             // 600 comes back.
             d.GetUnlockedButton()->click();
         },
         800, 600, 100, 100, 96, {800, 600}},
        {"Print keeps the size and adds pixels", true, [](ImageResampleDlg& d) { d.GetPrintButton()->click(); },
         800, 600, 100, 100, 300, {2500, 1875}},
        {"Print on fixed pixels shrinks the picture", false,
         [](ImageResampleDlg& d) { d.GetPrintButton()->click(); }, 256, 192, 32, 32, 300, {800, 600}},
        {"Web after Print", false,
         [](ImageResampleDlg& d) {
             // Print first shrinks the picture to 256 by 192; Web must then bring back exactly 800
             // by 600, since the pixels never changed.
             d.GetPrintButton()->click();
             d.GetWebButton()->click();
         },
         800, 600, 100, 100, 96, {800, 600}},
    };
    // One picture serves all rows. Each row's figures start from 800 by 600, so an OK in one row
    // must not resize the picture itself.
    BitmapObject* picture = AddPicture();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to come before the dialog is built, because the check box takes its opening state
        // from this setting.
        GetAppAttributes()->Set(CString(u"Image Resample"), row.resample ? 1 : 0);
        ScriptedDialogs script;
        // Queued ahead of DoModal, which does not return until the dialog closes. Capturing row by
        // reference holds because the handler runs within the same iteration.
        script.AnswerOK([&row](QWidget& window) {
            auto& dialog = static_cast<ImageResampleDlg&>(window);
            // Must precede the row's action: the typed numbers and the expected sizes are both in
            // pixels.
            ChooseUnit(dialog, VCUnit::Pixels);
            // isVisibleTo asks whether the button would show along with the dialog, so the answer
            // does not depend on the dialog being on screen.
            EXPECT_TRUE(dialog.GetLockedButton()->isVisibleTo(&dialog));
            EXPECT_FALSE(dialog.GetUnlockedButton()->isVisibleTo(&dialog));
            EXPECT_EQ(dialog.GetResampleCheck()->isChecked(), row.resample);
            EXPECT_EQ(dialog.GetMethodList()->isEnabled(), row.resample);
            row.act(dialog);
            EXPECT_DOUBLE_EQ(dialog.GetWidthEdit()->value(), row.width);
            EXPECT_DOUBLE_EQ(dialog.GetHeightEdit()->value(), row.height);
            EXPECT_NEAR(dialog.GetPercentXEdit()->value(), row.percentX, 0.05);
            EXPECT_NEAR(dialog.GetPercentYEdit()->value(), row.percentY, 0.05);
            EXPECT_NEAR(dialog.GetResolutionEdit()->value(), row.resolution, 0.05);
            EXPECT_EQ(dialog.GetNewWidthLabel()->text(), QStringLiteral("%1px").arg(row.pixels.width()));
            EXPECT_EQ(dialog.GetNewHeightLabel()->text(), QStringLiteral("%1px").arg(row.pixels.height()));
        });
        ImageResampleDlg dialog(*picture, 0);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.IsResampling(), row.resample);
        EXPECT_EQ(dialog.GetNewPixels(), row.pixels);
        // The new size is in document units: 256 by 192 pixels come out as 192000 by 144000.
        EXPECT_EQ(dialog.GetNewSize(), QSize(LONG(row.width) * kPixel, LONG(row.height) * kPixel));
    }
}

// The unit list in its order; it opens on Inches, on Pixels in a web site,
// and on the unit last used once there is one. The method list opens on
// Bilinear, then on the last used. Cancel stores nothing.
TEST_F(ImageResampleDlgTest, TheListsOpenOnTheirDefaultsAndThenOnTheLastUsed)
{
    // With neither key present there is no last used choice, so the first dialog has to fall back
    // on its defaults.
    for (const char16_t* key : {u"Image Resample Units", u"Image Resample Type"})
        GetAppAttributes()->RemoveKey(CString(key));
    BitmapObject* picture = AddPicture();
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ImageResampleDlg&>(window);
        QStringList texts;
        std::vector<int> units;
        for (int i = 0; i < dialog.GetUnitList()->count(); ++i) {
            texts << dialog.GetUnitList()->itemText(i);
            units.push_back(dialog.GetUnitList()->itemData(i).toInt());
        }
        EXPECT_EQ(texts, (QStringList{"Centimeters", "Inches", "Millimeters", "Pixels", "Points"}));
        // The names are in alphabetical order and the ids are not, which puts Pixels (4) before
        // Points (3).
        EXPECT_EQ(units, (std::vector<int>{0, 1, 2, 4, 3}));
        EXPECT_EQ(dialog.GetUnitList()->currentText(), QStringLiteral("Inches"));
        // 800 pixels of 96 to the inch.
        EXPECT_NEAR(dialog.GetWidthEdit()->value(), 8.33, 0.005);
        EXPECT_EQ(dialog.GetMethodList()->currentText(), QStringLiteral("Bilinear"));
        // Index 2 is Millimeters. The size stays the same and is only shown anew: 8.333 inches *
        // 25.4 = 211.67.
        dialog.GetUnitList()->setCurrentIndex(2);
        EXPECT_NEAR(dialog.GetWidthEdit()->value(), 211.67, 0.005);
        dialog.GetMethodList()->setCurrentIndex(3);
    });
    ImageResampleDlg first(*picture, 0);
    ASSERT_EQ(first.DoModal(), IDOK);
    // The method number is not the list index: the entry at index 3 is method 4.
    EXPECT_EQ(first.GetMethod(), 4);

    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<ImageResampleDlg&>(window);
        EXPECT_EQ(dialog.GetUnitList()->currentText(), QStringLiteral("Millimeters"));
        EXPECT_EQ(dialog.GetMethodList()->currentText(), QStringLiteral("Lanczos3"));
        // Both lists are moved off the stored choices, so storing on Cancel would show up as 0
        // instead of 2 below.
        dialog.GetUnitList()->setCurrentIndex(0);
        dialog.GetMethodList()->setCurrentIndex(0);
    });
    // The 1 marks a web site. The stored Millimeters still win over the web default of Pixels.
    ImageResampleDlg cancelled(*picture, 1);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // No unit has the id -1, so a Get that left the variable untouched would fail the check.
    int stored = -1;
    GetAppAttributes()->Get(CString(u"Image Resample Units"), stored);
    EXPECT_EQ(stored, 2);

    GetAppAttributes()->RemoveKey(CString(u"Image Resample Units"));
    script.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(static_cast<ImageResampleDlg&>(window).GetUnitList()->currentText(), QStringLiteral("Pixels"));
    });
    ImageResampleDlg web(*picture, 1);
    EXPECT_EQ(web.DoModal(), IDCANCEL);
}

// The arrows step from the whole number typed: 3.7 inches goes up to 4 and
// down to 2, 47.5 % up to 48.
TEST_F(ImageResampleDlgTest, TheArrowsStepFromTheWholeNumberTyped)
{
    BitmapObject* picture = AddPicture();
    ImageResampleDlg dialog(*picture, 0);
    ASSERT_TRUE(dialog.InitDialog());
    ChooseUnit(dialog, VCUnit::Inches);
    // 3.7 is cut to 3 before the step, giving 4 and 2. Rounding first would give 5 and 3, and
    // stepping from 3.7 itself would give 4.7 and 2.7.
    for (const auto& [steps, expected] : {std::pair{1, 4.0}, std::pair{-1, 2.0}}) {
        dialog.GetWidthEdit()->findChild<QLineEdit*>()->setText(QStringLiteral("3.7"));
        // The text has not been interpreted yet, so stepBy itself must pick up what was typed.
        dialog.GetWidthEdit()->stepBy(steps);
        EXPECT_DOUBLE_EQ(dialog.GetWidthEdit()->value(), expected);
        // Locked: the height keeps the picture's shape.
        EXPECT_DOUBLE_EQ(dialog.GetHeightEdit()->value(), expected * 0.75);
    }
    // The same with the box's sign after the number.
    dialog.GetPercentXEdit()->findChild<QLineEdit*>()->setText(QStringLiteral("47.5 %"));
    // 47.5 is cut to 47 and goes up to 48; the lock carries the vertical percentage along.
    dialog.GetPercentXEdit()->stepBy(1);
    EXPECT_DOUBLE_EQ(dialog.GetPercentXEdit()->value(), 48);
    EXPECT_DOUBLE_EQ(dialog.GetPercentYEdit()->value(), 48);
}

// A metafile has no pixels: it is only scaled, and no resolution is offered.
TEST_F(ImageResampleDlgTest, AMetafileIsOnlyScaled)
{
    const QByteArray bytes = MetafileWriter::SampleWmf();
    Kernel::CPtr<VorelGDI::MetafileResource> resource(new VorelGDI::MetafileResource);
    ASSERT_TRUE(resource->LoadResourceFromBuffer(bytes.constData(), bytes.size(), nullptr));
    resource->SetFileName(u"chart.wmf");
    Doc().GetResourceManager()->AddResource(resource.get());
    auto* picture = new MetaFileObject(resource.get());
    picture->FitToRect(CRect(0, 0, 300 * kPixel, 200 * kPixel), false);
    Page()->AddObject(picture, true);
    // Asks for resampling beforehand, so the unticked box in the handler shows that a metafile
    // overrides the setting.
    GetAppAttributes()->Set(CString(u"Image Resample"), 1);

    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ImageResampleDlg&>(window);
        EXPECT_FALSE(dialog.GetResampleCheck()->isChecked());
        // The list type is spelled out because the controls are of different classes, from which a
        // plain braced list could not deduce one element type.
        for (QWidget* control : std::initializer_list<QWidget*>{dialog.GetResampleCheck(), dialog.GetResolutionEdit(),
                                                                dialog.GetWebButton(), dialog.GetPrintButton()})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        ChooseUnit(dialog, VCUnit::Pixels);
        // Under the lock the vertical 50 percent scales both sides, taking 300 by 200 to 150 by
        // 100.
        Type(dialog.GetPercentYEdit(), "50");
    });
    ImageResampleDlg dialog(*picture, 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.IsResampling());
    EXPECT_EQ(dialog.GetNewSize(), QSize(150 * kPixel, 100 * kPixel));
    // The metafile's run leaves the bitmaps' choice alone.
    int resample = 0;
    GetAppAttributes()->Get(CString(u"Image Resample"), resample);
    EXPECT_EQ(resample, 1);
}
