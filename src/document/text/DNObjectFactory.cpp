#include "document/text/DNObjectFactory.h"

#include "model/text/LineAtt.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleSolid.h"

DNObjectFactory::DNObjectFactory(DornelDoc* document) : m_pDocument(document)
{
}

DNObjectFactory::~DNObjectFactory() = default;

Story::CGlyph* DNObjectFactory::CreatePictureFromFile(const CString&)
{
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreatePictureFromData(const QByteArray&, const CString&)
{
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreateOleFromFile(const CString&)
{
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreateOleFromData(const QByteArray&, const CString&)
{
    return nullptr;
}

std::unique_ptr<DNObjectFactory> DNObjectFactory::Clone() const
{
    return std::make_unique<DNObjectFactory>(m_pDocument);
}

LineAtt* DNObjectFactory::CreateLineAtt(int width, int, bool hasColour, DWORD colour, bool visible)
{
    if (!visible) {
        const VorelGDI::CLineStyleNone noLine;
        const VorelGDI::CFillNone noFill;
        return new LineAtt(&noLine, &noFill, 0, 0, 0, 0, 0);
    }
    const VorelGDI::CLineStyleSolid line(width);
    const VorelGDI::CFillSolid fill(hasColour ? colour : 0, CString(), 255);
    return new LineAtt(&line, &fill, 0, 0, 0, 0, 0);
}

Story::CGlyph* DNObjectFactory::CreateTable(std::vector<Story::CStory*>& cellStories)
{
    // A refused table hands back no cell stories.
    cellStories.clear();
    return nullptr;
}

Story::CGlyph* DNObjectFactory::CreateFrame(Story::CStory*& story)
{
    story = nullptr;
    return nullptr;
}
