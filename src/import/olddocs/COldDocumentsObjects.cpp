// The objects of old documents' pages.
#include "import/olddocs/COldDocuments.h"

#include "platform/mfc/CException.h"

void COldDocuments::AddStory(int, const QByteArray&)
{
    NotReadYet("stories");
}

void COldDocuments::MarkIndexStory(int)
{
    NotReadYet("stories");
}

void COldDocuments::MarkContentsStory(int)
{
    NotReadYet("stories");
}

void COldDocuments::MoveFrameToPage(int, int)
{
    NotReadYet("text frames");
}

int COldDocuments::AddTextFrame(int, int, int, int, const OldRecord&, const OldRecord&, int)
{
    NotReadYet("text frames");
}

int COldDocuments::AddTextBlock(int, int, const OldRecord&)
{
    NotReadYet("text blocks");
}

void COldDocuments::RotateTextBlock(int, int, int, OldPoint)
{
    NotReadYet("text blocks");
}

void COldDocuments::SetTextBlockRect(int, int, const OldRecord&)
{
    NotReadYet("text blocks");
}

int COldDocuments::AddOleObject(int, int, const OldRecord&)
{
    // An embedded object has no server to be made from on this platform,
    // so the document cannot be imported whole.
    throw CInvalidArgException(CString(u"an old document's embedded object cannot be made here"));
}
