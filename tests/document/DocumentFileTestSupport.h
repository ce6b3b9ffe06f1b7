#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "document/DornelDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDornelDocListener.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CString.h"

// A site document with a small file form of its own: a title and one value
// as XML, written through the atomic replace. Its reader reads the whole
// file before it changes anything, as the real file forms do.
class TestFileDoc : public DornelDoc
{
    DECLARE_DYNCREATE(TestFileDoc)

public:
    bool LoadDocumentFile(const CString& path) override;
    bool SaveDocumentFile(const CString& path, int saveMode) override;
    bool WriteCompoundFile(const CString& path) override;
    void DeleteContents() override;

    QString value;
    int saves = 0;
    // Whether each save ran as an auto-save.
    std::vector<bool> autoSaving;
    int loads = 0;
    int deletes = 0;
    bool failSaves = false;
    // Writes the form of the given document state to path.
    static bool WriteFile(const QString& path, const QString& title, const QString& value);
};

// Every message the document shows, answered from a queue (OK, or
// IDCANCEL when a question finds the queue empty).
class RecordedPrompts : public IResourcePrompts
{
public:
    RecordedPrompts();
    ~RecordedPrompts() override;
    int ShowText(UINT id, const CString& text, UINT type) override;
    std::vector<UINT> Ids() const;

    struct Shown
    {
        UINT id;
        CString text;
        UINT type;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
};

// The file dialogs answered from a queue: paths (empty for Cancel), and for
// the open dialog the untitled box.
class ScriptedDialogs : public VCFileDialog::IRunner
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    int Run(VCFileDialog& dialog) override;

    struct Answer
    {
        std::vector<CString> paths;
        bool untitled = false;
    };
    std::deque<Answer> answers;
    std::vector<VCFileDialog> asked;
};

// The package options and missing fonts, answered by the test.
class ScriptedDocumentDialogs : public IDocumentDialogs
{
public:
    ScriptedDocumentDialogs();
    ~ScriptedDocumentDialogs() override;
    bool AskPackageOptions(int& saveMode, bool linkedEnabled) override;
    int ShowMissingFonts(const std::vector<TypefaceVisitor::UsedTypeface>& missing, bool& changed) override;

    bool packageOk = true;
    int packageMode = 0;
    int packageAsked = 0;
    std::vector<std::vector<QString>> missingAsked;
};

// The hints a document sends, with whether it was opening at the time.
class OpeningHintRecorder : public IDornelDocListener
{
public:
    explicit OpeningHintRecorder(DornelDoc& document);
    ~OpeningHintRecorder() override;
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    std::vector<LONG> Hints() const;

    struct Heard
    {
        LONG hint;
        CObject* object;
        bool opening;
    };
    std::vector<Heard> heard;

private:
    DornelDoc& m_document;
};
