// The web objects of old documents: applets, marquees, HTML fragments,
// sounds and videos.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/JavaAppletObject.h"
#include "model/resources/FileResourceList.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

namespace {

// The blocks of the lines start at byte 28 and follow each other every 654 bytes: 28, 682 and
// 1336.
constexpr int kMarqueeLines = 28;
constexpr int kMarqueeLineSize = 654;

// Codes 15, 25 and 50 are used as they are; whatever else the record holds, zero and negative
// values included, becomes 75.
int MarqueeSize(int code)
{
    return code == 15 || code == 25 || code == 50 ? code : 75;
}

// Works as MarqueeSize does, with 11 as the speed for codes other than 2, 4 and 7.
int MarqueeSpeed(int code)
{
    return code == 2 || code == 4 || code == 7 ? code : 11;
}

// Ids of strings, not the types themselves: AddMedia loads the string and hands its text to
// BitmapResource::Load with the picture's number.
constexpr UINT kGifType = 5101;
constexpr UINT kPngType = 5102;

struct PlayerLook
{
    int style;
    int picture; // a built-in picture, 0 for none
};

// The player's style and built-in picture by the record's code; a code
// past the table shows the player without a picture, as code 0 does.
PlayerLook PlayerFromCode(int code, bool video, bool wide)
{
    switch (code) {
    case 1:
        // Code 1 is the one that depends on the media: a sound gets picture 15411 with style 4, a
        // video picture 15455 with style 5 if wide and 4 if not.
        return video ? PlayerLook{wide ? 5 : 4, 15455} : PlayerLook{4, 15411};
    case 2: return {0, 15201};
    case 3: return {1, 15202};
    case 4: return {2, 15203};
    case 5: return {0, 15204};
    case 6: return {1, 15205};
    case 7: return {2, 15206};
    default: return {3, 0};
    }
}

} // namespace

int COldDocuments::AddMedia(int page, int objectId, const OldRecord& media)
{
    const int flags = media.Int32(0);
    const bool sound = flags & 0x1;
    // A record with both bits set counts as a sound: flags of 0x3 give sound true and video false.
    const bool video = !sound && (flags & 0x2);
    Spread* spread = PageSpread(page);
    ResourceManager* resources = m_document.GetResourceManager();
    // The test comes before any import or allocation here, so an early return has nothing to undo.
    if (!spread || !resources || (!sound && !video))
        return 0;
    const CString path = media.Text(4, 260);
    const CString copy = media.Text(788, 260);
    Kernel::CPtr<VorelGDI::DocResource> file;
    if (!path.IsEmpty() || !copy.IsEmpty())
        file = resources->FindOrImportResource(copy.IsEmpty() ? path : copy, !copy.IsEmpty(),
                                               RUNTIME_CLASS(FileResource));
    const PlayerLook look = PlayerFromCode(media.Int32(264), video, flags & 0x40);
    Kernel::CPtr<VorelGDI::DocResource> picture;
    if (look.picture) {
        Kernel::CPtr<VorelGDI::BitmapResource> builtIn(new VorelGDI::BitmapResource(resources));
        const UINT type = look.picture == 15411 || look.picture == 15455 ? kPngType : kGifType;
        if (builtIn->Load(look.picture, LoadResString(type), CString()))
            picture = builtIn;
    }
    // The record's own picture is the fallback, used when the code has no built-in picture or when
    // the built-in one did not load.
    if (!picture) {
        const CString picturePath = media.Text(268, 260);
        const CString pictureCopy = media.Text(528, 260);
        if (!picturePath.IsEmpty() || !pictureCopy.IsEmpty())
            picture = resources->FindOrImportResource(pictureCopy.IsEmpty() ? picturePath : pictureCopy,
                                                      !pictureCopy.IsEmpty(), RUNTIME_CLASS(VorelGDI::BitmapResource));
    }
    // No file name, a failed import or a resource of another class all give null here, and the
    // player is still made.
    auto* fileResource = dynamic_cast<FileResource*>(file.get());
    DrawObject* object = nullptr;
    if (sound) {
        auto* player = new SoundObject(fileResource, picture.get());
        player->SetDisplayType(look.style);
        object = player;
    } else {
        auto* player = new VideoObject(fileResource, picture.get());
        player->SetDisplayType(look.style);
        object = player;
    }
    PlaceInRect(*object, ConvertRect(media, 1048, page));
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddJavaApplet(int page, int objectId, const OldRecord& applet)
{
    Spread* spread = PageSpread(page);
    ResourceManager* resources = m_document.GetResourceManager();
    if (!spread || !resources)
        return 0;
    auto* object = new JavaAppletObject;
    const CString mainClass = applet.PointerText(20);
    object->SetClassName(mainClass);
    // Each array holds only the entries its block has room for.
    const OldRecord* paths = applet.Block(28);
    const OldRecord* copies = applet.Block(32);
    // An entry takes 4 bytes: a count of 10 with a block of 24 bytes reads 6 files, and a negative
    // count reads none.
    const int files = paths ? std::clamp(applet.Int32(24), 0, paths->GetSize() / 4) : 0;
    bool classFound = false;
    for (int i = 0; i < files; ++i) {
        const CString path = paths->PointerText(4 * i);
        // The copies may be missing as a whole; a file then goes by its path.
        const CString copy = copies ? copies->PointerText(4 * i) : CString();
        if (path.IsEmpty() && copy.IsEmpty())
            continue;
        Kernel::CPtr<VorelGDI::DocResource> file = resources->FindOrImportResource(
            copy.IsEmpty() ? path : copy, !copy.IsEmpty(), RUNTIME_CLASS(FileResource));
        if (!file)
            continue;
        // The main class is matched by the title of the original path, even when the copy is what
        // was imported. The first match becomes the class resource; a later file of the same title
        // joins the extra resources like the rest.
        if (!classFound && FileTitleOf(path) == mainClass) {
            object->SetClassResource(file);
            classFound = true;
        } else if (auto* extra = dynamic_cast<FileResource*>(file.get())) {
            object->GetJavaResources().Add(Kernel::CPtr<FileResource>(extra));
        }
    }
    const OldRecord* values = applet.Block(40);
    const OldRecord* names = applet.Block(44);
    // Names and values are read in pairs, so the shorter array limits the count: 16 bytes of
    // values and 12 of names allow 3 parameters.
    const int params = values && names ? std::clamp(applet.Int32(36), 0, std::min(values->GetSize(), names->GetSize()) / 4) : 0;
    for (int i = 0; i < params; ++i)
        object->AddParam(names->PointerText(4 * i), values->PointerText(4 * i));
    PlaceInRect(*object, ConvertRect(applet, 0, page));
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddMarquee(int page, int objectId, const OldRecord& marquee)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    auto* object = new AnimatedMarqueeObject(m_document.GetResourceManager());
    object->SetBackgroundColour(ColourFromRef(marquee.Int32(24)).release());
    // Messages the object may already hold are cleared, so that the loop below decides what it
    // shows.
    object->ClearMessages(true);
    // Lines past the third repeat the third; a count no marquee shows is cut.
    const int lines = std::clamp(marquee.Int32(20), 0, kMaxMarqueeLines);
    for (int line = 0; line < lines; ++line) {
        // Line index 4 is held at 2 and so reads from 28 + 2 * 654 = 1336, the third block.
        const int at = kMarqueeLines + std::min(line, 2) * kMarqueeLineSize;
        auto* message = new AnimatedMarqueeParam;
        message->SetSize(MarqueeSize(marquee.Int32(at)));
        message->SetSpeed(MarqueeSpeed(marquee.Int32(at + 4)));
        message->SetDirection(marquee.Int32(at + 8) == 2 ? AnimatedMarqueeParam::LeftToRight
                                                           : AnimatedMarqueeParam::RightToLeft);
        const int position = marquee.Int32(at + 12);
        message->SetPosition(position == 1   ? AnimatedMarqueeParam::Top
                             : position == 2 ? AnimatedMarqueeParam::Middle
                                             : AnimatedMarqueeParam::Bottom);
        message->SetText(marquee.Text(at + 16, 300));
        // Each message gets a link of its own, even when the record's address is empty.
        auto* link = new Hyperlink;
        link->SetURL(marquee.Text(at + 316, 300));
        message->SetHyperlink(link);
        message->SetColour(ColourFromRef(marquee.Int32(at + 616)).release());
        message->SetFont(marquee.Text(at + 620, 30));
        const int style = marquee.Int32(at + 650);
        // Style 3 sets both bits, 1 just bold, 2 just italic, and other values set neither.
        message->SetStyle((style == 1 || style == 3 ? AnimatedMarqueeParam::Bold : 0) |
                          (style == 2 || style == 3 ? AnimatedMarqueeParam::Italic : 0));
        object->AddMessage(message);
    }
    PlaceInRect(*object, ConvertRect(marquee, 0, page));
    Place(object, *spread, objectId);
    return 1;
}

int COldDocuments::AddHtmlFragment(int page, int objectId, const OldRecord& fragment)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    auto* object = new HTMLFragmentObject;
    // The fragment's text is read through PointerText at byte 16; an empty text still gives an
    // object on the page.
    object->SetCode(fragment.PointerText(16));
    PlaceInRect(*object, ConvertRect(fragment, 0, page));
    Place(object, *spread, objectId);
    return 1;
}
