#include "platform/ui/services/FileDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>

#include <memory>
#include <stdexcept>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FilePreviewPane.h"

namespace {

const QString kCheckBoxName = QStringLiteral("FileDialogCheckBox");
// What the user set on a box that shows another state while disabled.
const char* const kUserState = "userChecked";

struct RuledBox
{
    QCheckBox* box;
    VCFileDialog::CheckBoxRule rule;
    VCFileDialog::WhileDisabled whileDisabled;
};

void Refresh(QCheckBox& box, bool enable, VCFileDialog::WhileDisabled whileDisabled)
{
    if (whileDisabled != VCFileDialog::WhileDisabled::Kept) {
        if (!enable && box.isEnabled()) {
            box.setProperty(kUserState, box.isChecked());
            box.setChecked(whileDisabled == VCFileDialog::WhileDisabled::Checked);
        } else if (enable && !box.isEnabled() && box.property(kUserState).isValid()) {
            box.setChecked(box.property(kUserState).toBool());
        }
    }
    box.setEnabled(enable);
}

bool UserState(const QCheckBox& box)
{
    const QVariant kept = box.property(kUserState);
    return !box.isEnabled() && kept.isValid() ? kept.toBool() : box.isChecked();
}

// The filter's place in the window's list. With the details hidden, Qt
// names a filter by the text its box shows.
int FilterIndex(const QFileDialog& window, const QString& filter)
{
    if (const qsizetype index = window.nameFilters().indexOf(filter); index >= 0)
        return static_cast<int>(index);
    const auto* types = window.findChild<const QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return -1;
    return types->currentText() == filter ? types->currentIndex() : types->findText(filter, Qt::MatchExactly);
}

} // namespace

QStringList FileDialogService::NameFilters(const VCFileDialog& dialog)
{
    QStringList filters;
    for (const VCFileDialog::Filter& filter : dialog.GetFilters()) {
        QStringList patterns = filter.patterns.ToQString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // "*.*" means every file, also those without a dot.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // Qt reads the patterns from the parentheses at the end of the text
        // and, with the details hidden, shows what stands before them: the
        // description as the caller wrote it.
        filters << filter.description.ToQString().trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

void FileDialogService::Configure(QFileDialog& window, const VCFileDialog& dialog)
{
    // Qt's own dialog, so that it looks and behaves the same on every desktop.
    window.setOption(QFileDialog::DontUseNativeDialog, true);
    window.setAcceptMode(dialog.IsOpenDialog() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!dialog.IsOpenDialog())
        window.setFileMode(QFileDialog::AnyFile);
    else if (dialog.HasFlag(OFN_ALLOWMULTISELECT))
        window.setFileMode(QFileDialog::ExistingFiles);
    else if (dialog.HasFlag(OFN_FILEMUSTEXIST))
        window.setFileMode(QFileDialog::ExistingFile);
    else
        window.setFileMode(QFileDialog::AnyFile);
    window.setOption(QFileDialog::DontConfirmOverwrite, !dialog.HasFlag(OFN_OVERWRITEPROMPT));
    window.setDefaultSuffix(dialog.GetDefaultExtension().ToQString());
    if (!dialog.GetTitle().IsEmpty())
        window.setWindowTitle(dialog.GetTitle().ToQString());

    // The type box shows the descriptions only: a list of every picture
    // format's patterns is wider than any dialog.
    window.setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = NameFilters(dialog);
    if (!filters.isEmpty()) {
        window.setNameFilters(filters);
        const int selected = dialog.GetSelectedFilterIndex();
        if (selected >= 0 && selected < filters.size())
            window.selectNameFilter(filters[selected]);
    }
    // A long description widens the box, and so the window, rather than
    // being cut: the box is at least as wide as its widest text needs.
    if (auto* types = window.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        types->setMinimumWidth(types->sizeHint().width());
    }
    if (!dialog.GetInitialDir().IsEmpty())
        window.setDirectory(dialog.GetInitialDir().ToQString());
    if (!dialog.GetFileName().IsEmpty())
        window.selectFile(dialog.GetFileName().ToQString());
    AddExtras(window, dialog);
}

void FileDialogService::AddExtras(QFileDialog& window, const VCFileDialog& dialog)
{
    // Qt's own dialog lays its parts out in a grid: the pane goes to the
    // right of them, the check box under the file type.
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    if (!grid)
        return;
    if (!dialog.GetCheckBoxText().IsEmpty()) {
        auto* box = new QCheckBox(dialog.GetCheckBoxText().ToQString(), &window);
        box->setObjectName(kCheckBoxName);
        box->setChecked(dialog.IsChecked());
        grid->addWidget(box, grid->rowCount(), 1, 1, grid->columnCount() - 1);
    }
    const std::vector<VCFileDialog::ExtraCheckBox>& extras = dialog.GetExtraCheckBoxes();
    std::vector<RuledBox> ruled;
    for (std::size_t i = 0; i < extras.size(); ++i) {
        // A box without text is hidden and keeps its state.
        if (extras[i].text.IsEmpty())
            continue;
        auto* box = new QCheckBox(extras[i].text.ToQString(), &window);
        box->setObjectName(kCheckBoxName + QString::number(i + 1));
        box->setChecked(extras[i].checked);
        grid->addWidget(box, grid->rowCount(), 1, 1, grid->columnCount() - 1);
        if (extras[i].enabled)
            ruled.push_back({box, extras[i].enabled, extras[i].whileDisabled});
    }
    if (!ruled.empty()) {
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const auto refresh = [&window, name, ruled] {
            const int filter = FilterIndex(window, window.selectedNameFilter());
            const CString typed(name ? name->text() : QString());
            for (const RuledBox& each : ruled)
                Refresh(*each.box, each.rule(typed, filter), each.whileDisabled);
        };
        refresh();
        QObject::connect(&window, &QFileDialog::filterSelected, &window, refresh);
        if (name)
            QObject::connect(name, &QLineEdit::textChanged, &window, refresh);
    }
    if (dialog.GetPreviewMaker()) {
        auto* pane = new FilePreviewPane(dialog.GetPreviewMaker(), &window);
        grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
        QObject::connect(&window, &QFileDialog::currentChanged, pane, &FilePreviewPane::ShowPreviewOf);
        // A typed name picks its file in the list without making it the
        // current one, so the pane follows the name as well.
        if (auto* nameEdit = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            QObject::connect(nameEdit, &QLineEdit::textEdited, pane, [&window, pane](const QString& text) {
                pane->ShowPreviewOf(text.isEmpty() ? QString() : window.directory().absoluteFilePath(text));
            });
    }
}

void FileDialogService::ConnectHooks(QFileDialog& window, VCFileDialog& dialog)
{
    auto* box = window.findChild<QCheckBox*>(kCheckBoxName);
    // The dialog sees the box as the user left it and the window shows
    // what the dialog made of it.
    const auto told = [&dialog, box](const auto& tell) {
        if (box)
            dialog.SetChecked(box->isChecked());
        tell();
        if (box)
            box->setChecked(dialog.IsChecked());
    };
    auto last = std::make_shared<QString>();
    QObject::connect(&window, &QFileDialog::currentChanged, &window, [&dialog, told, last](const QString& path) {
        if (path == *last)
            return;
        *last = path;
        told([&dialog, &path] { dialog.OnSelectionChange(CString(path)); });
    });
    if (box)
        QObject::connect(box, &QCheckBox::clicked, &window, [&dialog, told](bool checked) {
            told([&dialog, checked] { dialog.OnCheckBoxClicked(checked); });
        });
    QObject::connect(&window, &QFileDialog::filterSelected, &window, [&window, &dialog, told](const QString& filter) {
        const int index = FilterIndex(window, filter);
        if (index < 0)
            return;
        auto* nameEdit = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const CString typed = nameEdit ? CString(nameEdit->text()) : CString();
        const CString shown(window.directory().absolutePath());
        CString name = typed;
        CString folder = shown;
        told([&] {
            dialog.SetSelectedFilter(index);
            dialog.OnTypeChange(index, name, folder);
        });
        if (folder != shown && !folder.IsEmpty())
            window.setDirectory(folder.ToQString());
        if (name != typed && nameEdit)
            nameEdit->setText(name.ToQString());
    });
}

int FileDialogService::Run(VCFileDialog& dialog)
{
    QFileDialog window(QApplication::activeWindow());
    Configure(window, dialog);
    ConnectHooks(window, dialog);
    // A filter whose patterns are blank stands for a source that is no
    // file: picking it ends the dialog with OK and no path.
    int blankChosen = -1;
    QObject::connect(&window, &QFileDialog::filterSelected, &window, [&](const QString& filter) {
        const int index = FilterIndex(window, filter);
        if (index >= 0 && index < int(dialog.GetFilters().size()) &&
            dialog.GetFilters()[size_t(index)].patterns.ToQString().trimmed().isEmpty()) {
            blankChosen = index;
            static_cast<QDialog&>(window).done(QDialog::Accepted);
        }
    });
    if (window.exec() != QDialog::Accepted)
        return IDCANCEL;
    if (blankChosen >= 0) {
        dialog.SetSelectedFilter(blankChosen);
        dialog.SetResults({});
        return IDOK;
    }
    std::vector<CString> paths;
    for (const QString& path : window.selectedFiles())
        paths.emplace_back(path);
    const int selected = FilterIndex(window, window.selectedNameFilter());
    if (selected >= 0)
        dialog.SetSelectedFilter(selected);
    if (const auto* box = window.findChild<QCheckBox*>(kCheckBoxName))
        dialog.SetChecked(box->isChecked());
    for (int i = 0; i < int(dialog.GetExtraCheckBoxes().size()); ++i)
        if (const auto* box = window.findChild<QCheckBox*>(kCheckBoxName + QString::number(i + 1)))
            dialog.SetExtraChecked(i, UserState(*box));
    dialog.SetResults(std::move(paths));
    return IDOK;
}

ScriptedFileDialogs::ScriptedFileDialogs() : m_pPrevious(VCFileDialog::SetRunner(this))
{
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    VCFileDialog::SetRunner(m_pPrevious);
}

void ScriptedFileDialogs::Queue(Answer answer)
{
    answer.steps = std::move(m_pendingSteps);
    m_pendingSteps.clear();
    m_answers.push_back(std::move(answer));
}

void ScriptedFileDialogs::AnswerPath(const CString& path, int selectedFilter)
{
    Queue({true, {path}, selectedFilter, {}});
}

void ScriptedFileDialogs::AnswerPaths(const std::vector<CString>& paths)
{
    Queue({true, paths, -1, {}});
}

void ScriptedFileDialogs::AnswerCancel()
{
    Queue({false, {}, -1, {}});
}

void ScriptedFileDialogs::ChangeType(int filter, const CString& browsedFolder)
{
    m_pendingSteps.push_back({true, filter, browsedFolder, false});
}

void ScriptedFileDialogs::ClickCheckBox(bool checked)
{
    m_pendingSteps.push_back({false, -1, CString(), checked});
}

void ScriptedFileDialogs::TakeSteps(VCFileDialog& dialog, const std::vector<Step>& steps)
{
    CString folder = dialog.GetInitialDir();
    CString name = dialog.GetFileName();
    for (const Step& step : steps) {
        if (!step.typeChange) {
            dialog.SetChecked(step.checked);
            dialog.OnCheckBoxClicked(step.checked);
            continue;
        }
        if (!step.folder.IsEmpty())
            folder = step.folder;
        dialog.SetSelectedFilter(step.filter);
        dialog.OnTypeChange(step.filter, name, folder);
        m_foldersShown.push_back(folder);
        m_namesShown.push_back(name);
    }
}

int ScriptedFileDialogs::Run(VCFileDialog& dialog)
{
    m_asked.push_back(dialog);
    if (m_answers.empty())
        throw std::logic_error("no scripted answer for a file dialog");
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    TakeSteps(dialog, answer.steps);
    if (!answer.ok)
        return IDCANCEL;
    if (answer.paths.size() > 1 && !(dialog.IsOpenDialog() && dialog.HasFlag(OFN_ALLOWMULTISELECT)))
        throw std::logic_error("several scripted paths for a dialog that takes one");
    if (dialog.IsOpenDialog() && dialog.HasFlag(OFN_FILEMUSTEXIST)) {
        for (const CString& path : answer.paths) {
            if (!QFileInfo(path.ToQString()).isFile())
                throw std::logic_error("scripted file does not exist: " + path.ToQString().toStdString());
        }
    }
    if (answer.selectedFilter >= 0)
        dialog.SetSelectedFilter(answer.selectedFilter);
    // The answer is the file the user pointed at in the list, then OK.
    if (!answer.paths.empty())
        dialog.OnSelectionChange(answer.paths.front());
    dialog.SetResults(std::move(answer.paths));
    return IDOK;
}
