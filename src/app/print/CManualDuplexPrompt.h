#pragma once

#include <QImage>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLabel;

// Shown between the two passes of a manual duplex job: a picture of the
// printer with the first printed page lying as the stack must go back in,
// and whether face up or face down. Continue prints the backs; Cancel ends
// the job.
class CManualDuplexPrompt : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20259,
        IDC_INSTRUCTION = 26200,
        IDC_PICTURE = 24938,
        IDS_FACE_DOWN = 5023,
        IDS_FACE_UP = 5024,
    };

    explicit CManualDuplexPrompt(QWidget* parent = nullptr);

    // Before the dialog is shown: how the printer is fed (the negations of
    // the record's Feed, Face and Edge) and the first printed page.
    void Configure(bool feedFromBottom, bool faceUp, bool longEdge, const QImage& thumbnail);

    // The page as the picture shows it: mirrored and lightened when the
    // sheets come out face up (the user sees through to the back), then
    // turned the way it goes into the printer.
    static QImage PrepareThumbnail(const QImage& page, bool feedFromBottom, bool faceUp, bool longEdge);
    // Each red, green and blue value x becomes min(M, x + (M + 1) / 2), M
    // the component's range; indexed pictures lighten their palette.
    static QImage Lighten(const QImage& image);

    // The picture of the printer with the page in it.
    QImage GetPicture() const { return m_Picture; }
    CString GetInstruction() const { return m_strInstruction; }

protected:
    BOOL OnInitDialog() override;

private:
    // The printer seen from above with the page lying in its tray, fitted to
    // the picture's box.
    QImage DrawPicture() const;

    QLabel* m_pPicture;
    QLabel* m_pInstruction;
    bool m_bLongEdge = true;
    bool m_bFaceUp = false;
    QImage m_Thumbnail;
    QImage m_Picture;
    CString m_strFaceUp;
    CString m_strFaceDown;
    CString m_strInstruction;
};
