#include "DocumentFileTestSupport.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "document/FileOpenDlg.h"
#include "platform/common/files/AtomicReplace.h"

#include <algorithm>
#include "platform/mfc/DialogResults.h"

IMPLEMENT_DYNCREATE(TestFileDoc, DornelDoc)

bool TestFileDoc::WriteFile(const QString& path, const QString& title, const QString& value)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("testdoc"));
    writer.writeAttribute(QStringLiteral("title"), title);
    writer.writeAttribute(QStringLiteral("value"), value);
    writer.writeEndElement();
    writer.writeEndDocument();
    return AtomicReplace::Write(path, bytes);
}

bool TestFileDoc::LoadDocumentFile(const CString& path)
{
    // Counted before the file is opened, so failed loads count too.
    ++loads;
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    QString read;
    bool found = false;
    // Reading goes on past the element to the end of the file, so damage after it is still
    // noticed. The value stays in a local until then, which leaves the document unchanged on
    // failure.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QStringLiteral("testdoc")) {
            read = reader.attributes().value(QStringLiteral("value")).toString();
            found = true;
        }
    }
    // A well-formed file with another root, such as <other/>, raises no reader error and is caught
    // by found.
    if (reader.hasError() || !found)
        return false;
    value = read;
    SetFileKind(0);
    return true;
}

bool TestFileDoc::SaveDocumentFile(const CString& path, int)
{
    if (failSaves)
        return false;
    ++saves;
    // Grows together with saves, so entry n tells how save n ran. A save refused by failSaves adds
    // to neither.
    autoSaving.push_back(IsAutoSaving());
    return WriteFile(path.ToQString(), GetTitle().ToQString(), value);
}

bool TestFileDoc::WriteCompoundFile(const CString& path)
{
    // Goes through the same path, so it is counted as a save and obeys failSaves.
    return SaveDocumentFile(path, 0);
}

void TestFileDoc::DeleteContents()
{
    ++deletes;
    value.clear();
}

RecordedPrompts::RecordedPrompts()
{
    IResourcePrompts::Set(this);
}

RecordedPrompts::~RecordedPrompts()
{
    IResourcePrompts::Set(nullptr);
}

int RecordedPrompts::ShowText(UINT id, const CString& text, UINT type)
{
    shown.push_back({id, text, type});
    // The mask strips icon and button flags, so an OK message with a warning icon still gets IDOK.
    if (answers.empty())
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<UINT> RecordedPrompts::Ids() const
{
    std::vector<UINT> ids;
    for (const Shown& each : shown)
        ids.push_back(each.id);
    return ids;
}

ScriptedDialogs::ScriptedDialogs()
{
    VCFileDialog::SetRunner(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    VCFileDialog::SetRunner(nullptr);
}

int ScriptedDialogs::Run(VCFileDialog& dialog)
{
    // Copied before the results are set, so asked keeps each dialog as it was presented.
    asked.push_back(dialog);
    if (answers.empty())
        return IDCANCEL;
    Answer answer = answers.front();
    answers.pop_front();
    if (answer.paths.empty())
        return IDCANCEL;
    dialog.SetResults(answer.paths);
    if (auto* open = dynamic_cast<FileOpenDlg*>(&dialog))
        open->SetOpenAsUntitled(answer.untitled);
    return IDOK;
}

ScriptedDocumentDialogs::ScriptedDocumentDialogs()
{
    IDocumentDialogs::Set(this);
}

ScriptedDocumentDialogs::~ScriptedDocumentDialogs()
{
    IDocumentDialogs::Set(nullptr);
}

bool ScriptedDocumentDialogs::AskPackageOptions(int& saveMode, bool)
{
    ++packageAsked;
    // On a refusal the caller's saveMode keeps its value.
    if (packageOk)
        saveMode = packageMode;
    return packageOk;
}

int ScriptedDocumentDialogs::ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>& missing, bool& changed)
{
    std::vector<QString> names;
    for (const TypefaceVisitor::UsedTypeface& typeface : missing)
        names.push_back(typeface.name.ToQString());
    missingAsked.push_back(names);
    changed = false;
    return 0;
}

OpeningHintRecorder::OpeningHintRecorder(DornelDoc& document) : m_document(document)
{
    // The document has to outlive the recorder, whose destructor uses it again.
    m_document.AddListener(this);
}

OpeningHintRecorder::~OpeningHintRecorder()
{
    m_document.RemoveListener(this);
}

void OpeningHintRecorder::OnDocumentUpdate(CView*, LONG hint, CObject* hintObject)
{
    // The opening state is taken now because it will have changed by the time a test looks.
    heard.push_back({hint, hintObject, m_document.IsOpening()});
}

std::vector<LONG> OpeningHintRecorder::Hints() const
{
    std::vector<LONG> hints;
    for (const Heard& each : heard)
        hints.push_back(each.hint);
    return hints;
}
