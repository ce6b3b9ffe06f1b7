/*
 * Fits the shared media dialog to sounds. A table of texts and control numbers goes to the base
 * constructor, and the overrides supply what is particular to a sound: making the object, writing
 * the settings to it, its built-in picture and the file filters. SetObject hands an existing
 * sound's state to the base before the dialog runs, and CreateObject fetches the result after OK.
 */
#include "web/objects/ui/SoundDlg.h"

#include "model/resources/ResourceHelpers.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "web/objects/SoundObject.h"

namespace {
// Label and pattern list alternate between single bars, and a double bar ends the string. The last
// label is the same text as an entry of kTexts, so the two change together.
constexpr const char16_t* kSoundFilters =
    u"Wav Sound Files (*.wav;*.wave)|*.wav;*.wave|Aiff Sound Files (*.aif;*.aiff;*.aifc)|*.aif;*.aiff;*.aifc|AU "
    u"Sound Files (*.au)|*.au|MIDI Files (*.mid)|*.mid|MP3 Sound Files (*.mp3)|*.mp3|Windows Media Files "
    u"(*.wma)|*.wma|All Supported Formats|*.wav;*.wave;*.aif;*.aiff;*.aifc;*.au;*.mid;*.mp3;*.wma||";
} // namespace

// The entries are matched to the fields of MediaDlgTexts by position alone, so one inserted or
// swapped number still compiles and lands in the wrong field.
const MediaDlgTexts SoundDlg::kTexts = {
    IDD,
    u"Sound",
    u"Sound",
    u"&Embed sound file in site",
    u"&Start sound as soon as page loads",
    u"&Loop sound continuously",
    u"Sound Embed",
    u"Sound Embed Pic",
    u"SoundHistory%d",
    u"SoundPicHistory%d",
    u"SoundUrlHistory%d",
    u"LastSoundType",
    u"All Supported Formats",
    u"SoundImportDir",
    6674,
    6673,
    26271, 26272, 26735, 26741, 26732, 26733, 26752, 26753,
    26745, 26746, 26747, 26748, 26751, 26740,
    26744, 26742, 26743, 20631,
};

SoundDlg::SoundDlg(DornelDoc* document, QWidget* parent) : MediaObjectDlg(kTexts, document, parent)
{
    setObjectName(QStringLiteral("SoundDlg"));
}

SoundDlg::~SoundDlg() = default;

// A null sound changes nothing, which leaves the dialog set to insert a new one.
void SoundDlg::SetObject(SoundObject* sound)
{
    if (sound)
        SetFromObject(sound, sound->GetDisplayType(), sound->GetIsLoop(), sound->GetSoundUrl(),
                      sound->GetIconResource());
}

SoundObject* SoundDlg::CreateObject() const
{
    // The cast is unchecked: it relies on the base returning an object that came from NewObject or
    // from the sound given to SetObject. A null result stays null.
    return static_cast<SoundObject*>(CreateMediaObject());
}

DrawObject* SoundDlg::NewObject(FileResource* media, VorelGDI::DocResource* picture) const
{
    return new SoundObject(media, picture);
}

void SoundDlg::ApplySettings(DrawObject* object, int displayType, bool loop, const CString& url,
                             VorelGDI::DocResource* picture) const
{
    auto* sound = static_cast<SoundObject*>(object);
    sound->SetDisplayType(displayType);
    sound->SetIsLoop(loop);
    // Derived from the display type, so flag and type agree after each call; the address itself is
    // stored for every type.
    sound->SetIsSoundUrl(displayType == MediaUrl);
    sound->SetSoundUrl(url);
    sound->SetIconResource(picture);
}

Kernel::CPtr<VorelGDI::DocResource> SoundDlg::GetBuiltInPicture(int displayType) const
{
    // The returned temporary lives until the end of this statement, so it still holds the picture
    // while the new CPtr is built from the raw pointer.
    return Kernel::CPtr<VorelGDI::DocResource>(GetSoundPlaceholderBitmap(displayType).get());
}

void SoundDlg::AddMediaFilters(VCFileDialog& dialog) const
{
    dialog.AddFormattedFilterString(CString(kSoundFilters));
}
