#pragma once

#include <QFile>
#include <QString>

#include "document/DornelDoc.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"

// Attribute sets of the text export tests: the defaults with the changes
// the delta makes.
inline Kernel::CPtr<const Story::CGlyphAtts> MakeGlyphAtts(const Story::CGlyphAttsDelta& delta)
{
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

inline Kernel::CPtr<const Story::CParaAtts> MakeParaAtts(const Story::CParaAttsDelta& delta)
{
    return Story::CParaAtts::GetDefault()->ApplyToCopy(delta);
}

inline Kernel::CPtr<const Story::CAtt> Rgb(DWORD colour)
{
    return Kernel::CPtr<const Story::CAtt>(new Story::CColorRGBAtt(colour));
}

// An exporter on a fixture's document with page 0 current, writing its
// head and body into strings.
struct TextExportFixture
{
    TextExportFixture() : exporter(&fixture.GetDocument(), false)
    {
        exporter.SetOutputFolder(CString(out.Path()));
        exporter.SetCurrentPage(0);
        exporter.SetTargets(&head, &body);
    }

    // A whole page around the head's style block and the body, written
    // into the output folder as UTF-8; its path.
    QString WritePage(const QString& name)
    {
        exporter.WritePageStyleBlock(nullptr, false);
        const QString page = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                            "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                                            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                                            "<title>text</title>\r\n") +
                             head.Text + QStringLiteral("</head>\r\n<body>\r\n<div>\r\n") + body.Text +
                             QStringLiteral("\r\n</div>\r\n</body>\r\n</html>\r\n");
        const QString path = out.File(name);
        WriteFile(path, page.toUtf8());
        return path;
    }

    DocumentFixture fixture;
    TempDir out;
    StringTarget head;
    StringTarget body;
    HTMLExport exporter;
};
