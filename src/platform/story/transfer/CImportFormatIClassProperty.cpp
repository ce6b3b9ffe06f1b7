/*
 * Carries a story to and from bytes as an XML property tree with one child named "Story". Write
 * and Read each use a property session of their own, while ImportSource reads a tree the caller
 * supplied. Both reading paths end in TakeStory, which yields null when the node holds no story.
 */
#include "platform/story/transfer/CImportFormatIClassProperty.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CImportFormatIClassProperty, CImportFormat)

namespace {

Kernel::CPtr<CStory> TakeStory(IClassProperty* node)
{
    IClassProperty* item = node ? node->FindChild(u"Story") : nullptr;
    IPropHandler* taken = nullptr;
    if (!item || !item->TakeObject(taken, RUNTIME_CLASS(CStory)) || !taken)
        return nullptr;
    // TakeObject hands over an IPropHandler pointer; an object that proves not to be a CStory goes
    // back to the item through DiscardObject.
    auto* story = dynamic_cast<CStory*>(taken);
    if (!story) {
        item->DiscardObject(taken);
        return nullptr;
    }
    return Kernel::CPtr<CStory>(story);
}

} // namespace

CString CImportFormatIClassProperty::GetFormatName()
{
    return CString(u"Vorel Story Properties");
}

CString CImportFormatIClassProperty::GetDescription() const
{
    return CString(u"Formatted Text\nText");
}

CLIPFORMAT CImportFormatIClassProperty::GetClipboardFormat() const
{
    // Registering a name again returns the same identifier, so repeated calls agree.
    return RegisterClipboardFormat(GetFormatName());
}

QByteArray CImportFormatIClassProperty::Write(CStory& story)
{
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    // The child name must match the one TakeStory looks up.
    root->AddChild(u"Story")->PutObject(story.GetOutputRuntimeClassName(), &story);
    return VCPropertyXml::Write(*root);
}

Kernel::CPtr<CStory> CImportFormatIClassProperty::Read(const QByteArray& data)
{
    VCClassPropertySession session;
    VCClassProperty* root = session.GetRoot();
    try {
        VCPropertyXml::Read(data, *root);
    } catch (CException&) {
        return nullptr;
    }
    // The story is taken out while the session that supplied the root is still alive.
    return TakeStory(root);
}

Kernel::CPtr<CStory> CImportFormatIClassProperty::ImportSource() const
{
    // A null source passes TakeStory's node check and gives null.
    return TakeStory(m_pSource);
}

} // namespace Story
