#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"

#include "SpreadListDocument.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// 750 document units to the pixel at 96 dpi: each page is 40 pixels square.
constexpr int kSide = 30000;
const QColor kSurround(0, 0, 255);
const QColor kOnPage(0, 255, 0);
const QColor kPicture(255, 0, 0);
const QColor kOwnColour(255, 255, 0);

Kernel::CPtr<ColourScheme> MakeScheme(bool transparentPage, int position, int repeat)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    const VorelGDI::CRGBColour surround(kSurround.red(), kSurround.green(), kSurround.blue());
    const VorelGDI::CRGBColour onPage(kOnPage.red(), kOnPage.green(), kOnPage.blue());
    scheme->SetColour(ColourScheme::Background, &surround);
    scheme->SetColour(ColourScheme::PageBackground, &onPage);
    scheme->SetTransparentPageBackground(transparentPage);
    QImage pixels(10, 10, QImage::Format_ARGB32);
    pixels.fill(kPicture);
    auto* picture = new VorelGDI::BitmapResource;
    picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(pixels)), true);
    scheme->SetPictureBackground(picture);
    scheme->GetPictureBackgroundInfo().SetPosition(position);
    scheme->GetPictureBackgroundInfo().SetRepeat(repeat);
    return scheme;
}

class PageBackgroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSpread = new Spread;
        m_pSpread->InsertPage(new Page(0, 0, kSide, kSide), nullptr, -1);
        m_pSpread->InsertPage(new Page(kSide, 0, 2 * kSide, kSide), nullptr, -1);
        m_Document.m_Spreads.Add(m_pSpread);
        m_Document.m_nSchemeState = 1;
    }

    QImage Draw()
    {
        QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        VorelGDI::CRenderContextStack context(image, 96);
        m_pSpread->DrawPages(context, 0);
        context.EndPainting();
        return image;
    }

    SpreadListDocument m_Document;
    Spread* m_pSpread = nullptr;
};

// A picture placed at the right or the bottom sits at the right or the
// bottom of each page, the second page of the spread included.
TEST_F(PageBackgroundTest, PlacedPicturesLandOnEveryPageOfTheSpread)
{
    struct Case
    {
        int position;
        QPoint inside;
        QPoint outside;
    };
    const Case cases[] = {
        {WebBackgroundImageInfo::BottomRight, {35, 35}, {25, 25}},
        {WebBackgroundImageInfo::CentreRight, {35, 20}, {35, 5}},
        {WebBackgroundImageInfo::BottomCentre, {20, 35}, {5, 35}},
        {WebBackgroundImageInfo::TopLeft, {5, 5}, {15, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        m_Document.m_Scheme = MakeScheme(true, c.position, WebBackgroundImageInfo::RepeatNone);
        const QImage image = Draw();
        for (const int page : {0, 40}) {
            EXPECT_EQ(QColor(image.pixel(c.inside + QPoint(page, 0))), kPicture);
            EXPECT_EQ(QColor(image.pixel(c.outside + QPoint(page, 0))), kSurround);
        }
    }
}

// Tiling fills the page, or a band one picture high (wide) through the
// placement point.
TEST_F(PageBackgroundTest, TilingFillsThePageOrABand)
{
    m_Document.m_Scheme = MakeScheme(true, WebBackgroundImageInfo::CentreCentre, WebBackgroundImageInfo::RepeatXY);
    QImage image = Draw();
    for (const QPoint point : {QPoint(1, 1), QPoint(78, 38), QPoint(45, 20)})
        EXPECT_EQ(QColor(image.pixel(point)), kPicture);

    m_Document.m_Scheme = MakeScheme(true, WebBackgroundImageInfo::CentreCentre, WebBackgroundImageInfo::RepeatX);
    image = Draw();
    EXPECT_EQ(QColor(image.pixel(1, 20)), kPicture);
    EXPECT_EQ(QColor(image.pixel(1, 5)), kSurround);

    m_Document.m_Scheme = MakeScheme(true, WebBackgroundImageInfo::CentreCentre, WebBackgroundImageInfo::RepeatY);
    image = Draw();
    EXPECT_EQ(QColor(image.pixel(60, 1)), kPicture);
    EXPECT_EQ(QColor(image.pixel(45, 1)), kSurround);
}

// The page colour: the on-page colour and no picture on a page that is not
// transparent; white without the scheme in force; the page's own
// background where its settings switch one on.
TEST_F(PageBackgroundTest, TheSchemeAndThePageChooseThePaper)
{
    m_Document.m_Scheme = MakeScheme(false, WebBackgroundImageInfo::TopLeft, WebBackgroundImageInfo::RepeatXY);
    QImage image = Draw();
    EXPECT_EQ(QColor(image.pixel(5, 5)), kOnPage);
    EXPECT_EQ(QColor(image.pixel(45, 5)), kOnPage);

    m_Document.m_nSchemeState = 0;
    image = Draw();
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::white));

    m_Document.m_nSchemeState = 1;
    auto* own = new WebBackgroundInfo;
    own->SetInUse(true);
    own->SetUsePageColour(true);
    own->SetOnPageColour(kOwnColour.red() | kOwnColour.green() << 8 | kOwnColour.blue() << 16);
    m_pSpread->GetPageProperties()->SetBackgroundInfo(own);
    image = Draw();
    EXPECT_EQ(QColor(image.pixel(5, 5)), kOwnColour);
    // The document's scheme itself is left as it was.
    EXPECT_FALSE(m_Document.m_Scheme->GetTransparentPageBackground());
    EXPECT_EQ(m_Document.m_Scheme->GetColour(ColourScheme::PageBackground)->GetRGB(), DWORD(0x00FF00));

    // A page whose first layer names a master takes the master's settings.
    Spread* master = new Spread;
    master->InsertPage(new Page(0, 0, kSide, kSide), nullptr, -1);
    m_Document.m_Masters.Add(master);
    m_pSpread->GetNextLayer()->SetMasterSpread(0, master);
    image = Draw();
    EXPECT_EQ(QColor(image.pixel(5, 5)), kOnPage);
    EXPECT_EQ(QColor(image.pixel(45, 5)), kOwnColour);
}

} // namespace
