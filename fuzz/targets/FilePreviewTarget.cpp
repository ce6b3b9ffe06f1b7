// The open dialog's preview of whatever file the user walks past: a
// compound document's preview stream, a package's stored picture, or
// anything else, read from the input as a file.

#include "FuzzSupport.h"

#include <QImage>

#include "document/FileOpenDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    // One file per process, rewritten for each input.
    static const QString path = Fuzz::TempFilePath("preview");
    if (!Fuzz::WriteInputFile(path, data, size))
        return 0;
    const QImage preview = FileOpenDlg::MakePreview(CString(path));
    if (preview.isNull())
        Fuzz::NoteRefusal("no preview");
    else
        (void)preview.pixel(preview.width() - 1, preview.height() - 1);
    return 0;
}
