/*
 * Receives calls from a page's script, reduces their loosely typed arguments to texts, sizes or
 * colours, and passes them to the dialog. The dialog is held by a QPointer, which becomes null
 * when the dialog is destroyed, so late calls to it do nothing. Saving the account, clearing it
 * and opening help work without the dialog. The colour and font calls run a modal dialog and
 * answer with text.
 */
#include "web/objects/ui/WebServicePageExternal.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "commands/DialogByName.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "ui/IColourSelectorDlg.h"
#include "ui/panels/ObjectStyleFontDlg.h"
#include "web/objects/ui/CWebServiceDlg.h"
#include "web/objects/ui/WebServiceCredentials.h"

namespace {

// Only a real string passes. A number, a null or an object becomes empty text instead of being
// converted.
QString Text(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Numeric text counts as a number, and a fraction is cut off: 640.9 gives 640. The range is tested
// before the cast because converting an out-of-range double to int is undefined. On failure side
// keeps its value.
bool Side(const QVariant& value, int& side)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0 || number > WebServicePageExternal::kLargestSide)
        return false;
    side = static_cast<int>(number);
    return true;
}

// "#rrggbb" as a colour; anything else is none.
bool ParseColour(const QString& text, DWORD& colour)
{
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return false;
    // toUInt alone is not enough: in base 16 it also accepts a prefix or a sign, so "#0x12ab"
    // would pass. The test against 0x7F keeps the result of isxdigit from depending on the locale.
    for (int i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i].toLatin1())) || text[i].unicode() > 0x7F)
            return false;
    bool ok = false;
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return false;
    // "#ff8000" gives red 255, green 128, blue 0. The output is written only on success, which
    // EditColour relies on.
    colour = VorelGDI::MakeColourWord(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb));
    return true;
}

// Two lower-case digits for each part, zero-padded, so the result is again seven characters that
// ParseColour accepts.
QString FormatColour(DWORD colour)
{
    return QString::asprintf("#%.2x%.2x%.2x", VorelGDI::GetRedOf(colour), VorelGDI::GetGreenOf(colour),
                             VorelGDI::GetBlueOf(colour));
}

// The help's display-topic command; the program's help is one file.
constexpr UINT kHelpDisplayTopic = 0;

} // namespace

WebServicePageExternal::WebServicePageExternal(CWebServiceDlg* dialog, QObject* parent)
    : QObject(parent), m_pDialog(dialog)
{
}

void WebServicePageExternal::OnOK()
{
    if (m_pDialog)
        m_pDialog->PageOK();
}

void WebServicePageExternal::OnCancel()
{
    if (m_pDialog)
        m_pDialog->PageCancel();
}

void WebServicePageExternal::SetWindowSize(const QVariant& width, const QVariant& height)
{
    int w = 0;
    int h = 0;
    // Both sides must be valid; one bad value drops the whole call rather than resizing in one
    // direction.
    if (m_pDialog && Side(width, w) && Side(height, h))
        m_pDialog->SetWindowSize(w, h);
}

void WebServicePageExternal::SetWindowTitle(const QVariant& title)
{
    if (m_pDialog)
        m_pDialog->SetWindowTitle(Text(title));
}

void WebServicePageExternal::SetTargetUID(const QVariant& first, const QVariant& second, const QVariant& third)
{
    if (m_pDialog)
        m_pDialog->SetTargetUID(Text(first), Text(second), Text(third));
}

void WebServicePageExternal::SetAccountInfo(const QVariant& userName, const QVariant& password)
{
    // An argument that is not text arrives as empty, and with an empty name or password nothing
    // goes to the keyring.
    SaveWebServiceCredentials(CString(Text(userName)), CString(Text(password)));
}

void WebServicePageExternal::OnNoControl()
{
    if (m_pDialog)
        m_pDialog->OnNoControl();
}

void WebServicePageExternal::OnNavigate()
{
    if (m_pDialog)
        m_pDialog->OnNavigate();
}

void WebServicePageExternal::OnNoOwnership()
{
    if (m_pDialog)
        m_pDialog->OnNoOwnership();
}

void WebServicePageExternal::SetDirty()
{
    if (m_pDialog)
        m_pDialog->SetDirty();
}

void WebServicePageExternal::LogoutClient()
{
    // Done ahead of the dialog check, so the kept account is cleared even if the dialog has gone.
    // The empty pair deletes the keyring entry of the stored name.
    SaveWebServiceCredentials(CString(), CString());
    if (m_pDialog)
        m_pDialog->LogoutClient();
}

void WebServicePageExternal::OnHelp(const QVariant& /*topic*/)
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(0, kHelpDisplayTopic);
}

QVariant WebServicePageExternal::EditColour(const QVariant& colour)
{
    if (!m_pDialog)
        return {};
    const QString given = Text(colour);
    DWORD start = VorelGDI::MakeColourWord(0, 0, 0);
    // The result is ignored on purpose: for text that is no colour, start remains black.
    ParseColour(given, start);
    std::unique_ptr<IColourSelectorDlg> selector(
        CreateDialogByName<IColourSelectorDlg>(IColourSelectorDlg::kClassName));
    if (!selector)
        return given;
    const VorelGDI::CRGBColour startColour(start);
    // The selector receives the address of startColour, a local that lives until after Run
    // returns.
    selector->SetUp(m_pDialog->GetDocument(), &startColour);
    // Cancelling, or a selector without a colour, returns the page's own text and not the black
    // start, so "transparent" comes back as "transparent".
    if (selector->Run(m_pDialog) != IDOK || !selector->GetNewColour())
        return given;
    return FormatColour(selector->GetNewColour()->GetTintedRGB());
}

QVariant WebServicePageExternal::EditFont(const QVariant& face)
{
    const QString given = Text(face);
    // Unlike EditColour this does not need the web-service dialog; once that has gone, the parent
    // is simply null.
    ObjectStyleFontDlg dialog{CString(given), m_pDialog.data()};
    if (dialog.DoModal() != IDOK)
        return given;
    return dialog.GetFace().ToQString();
}

// Exists so that a script passing two arguments also finds a match.
QVariant WebServicePageExternal::EditFont(const QVariant& face, const QVariant& /*unused*/)
{
    return EditFont(face);
}

QStringList WebServicePageExternal::GetResultOnlyMethods()
{
    // Plain strings that nothing checks against the class, so renaming either method means
    // changing its name here too.
    return {QStringLiteral("EditColour"), QStringLiteral("EditFont")};
}
