// The printer's render context on a real paged device (Qt's PDF writer):
// composed text stays text, underlined or not, shapes stay shapes, and
// what poppler reads back is the words drawn.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/render/CPrinterRC.h"
#include "support/TempDir.h"

namespace {

QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// One line of composed text at the point, with its font's own advances.
void Line(VorelGDI::CPrinterRC& rc, const LOGFONT& font, const CPoint& at, const CString& text)
{
    rc.PushFont(font);
    const VorelGDI::CGDIFont measured(font);
    std::vector<int> advances;
    for (int i = 0; i < text.GetLength(); ++i)
        advances.push_back(measured.GetCharAdvance(char32_t(text.GetAt(i))));
    rc.ExtTextOut(at, text, advances.data(), int(advances.size()), nullptr, VorelGDI::CRenderContextStack::TextBaseline,
                  false);
    rc.PopFont();
}

} // namespace

TEST(PrinterRC, ComposedTextReachesAPagedDeviceAsText)
{
    TempDir folder;
    const QString file = folder.File(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(file);
        writer.setResolution(150);
        QPainter painter(&writer);
        VorelGDI::CPrinterRC rc(writer.resolution());
        ASSERT_TRUE(rc.Attach(painter));
        rc.StartPage();
        VorelGDI::CFillSolid black(0x000000);
        rc.PushBrush(black);
        LOGFONT font;
        font.lfFaceName = CString(u"DejaVu Sans");
        font.lfHeight = -24000;
        Line(rc, font, CPoint(72000, 144000), CString(u"harbour lights"));
        font.lfUnderline = 1;
        Line(rc, font, CPoint(72000, 216000), CString(u"underlined quay"));
        rc.Rectangle(CRect(72000, 288000, 144000, 360000));
        rc.PopBrush();
        rc.Detach();
        painter.end();
    }
    const QString text = Tool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("harbour lights"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("underlined quay"))) << text.toStdString();
    // The text is in a font of the file, and nothing was made a picture.
    EXPECT_TRUE(Tool(QStringLiteral("pdffonts"), {file}).contains(QLatin1String("DejaVu")));
    const QStringList images =
        Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join(u'\n').toStdString();
}
