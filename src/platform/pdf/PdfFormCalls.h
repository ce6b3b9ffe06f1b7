#pragma once

#include <vector>

#include <QRectF>
#include <QString>

// What the form features of a PDF ask of the file being written, kept in
// call order until the file writer turns them into PDF objects: the
// fonts and picture templates that field options name by handle. Handles
// are indices into these lists; -1 is refused.
class PdfFormCalls
{
public:
    struct Template
    {
        QString path;
        QRectF rect;
    };
    // One field: its kind ("button", "checkbox", ...), full name, rectangle
    // on its page (points from the top-left corner), page and option list.
    struct FieldCall
    {
        QString kind;
        QString name;
        QRectF rect;
        int page = 0;
        QString options;
    };
    struct GroupCall
    {
        QString name;
        QString options;
    };
    struct ActionCall
    {
        QString type;
        QString options;
    };

    // The level of the viewer the file is written for: 4 (PDF 1.3), 5
    // (PDF 1.4) or 6 (PDF 1.5); form options newer than it are left out.
    int GetCompatibilityLevel() const { return m_nLevel; }
    void SetCompatibilityLevel(int level) { m_nLevel = level; }
    // PDF/X files hold no form fields: they are drawn instead.
    bool IsPdfX() const { return m_bPdfX; }
    void SetPdfX(bool on) { m_bPdfX = on; }

    // A handle for the font of that name, the same one for the same name
    // (compared without regard to case); -1 for an empty name.
    int LoadFont(const QString& name);
    const std::vector<QString>& GetFonts() const { return m_Fonts; }
    // A handle for the picture file fitted to the rectangle (points), or -1
    // when the file cannot be read as a picture.
    int ImageTemplate(const QString& path, const QRectF& rect);
    const std::vector<Template>& GetImageTemplates() const { return m_Templates; }

    // A handle for a PDF action of the type ("Goto", "URI", ...) with the
    // option list; -1 for an empty type.
    int Action(const QString& type, const QString& options);
    const std::vector<ActionCall>& GetActions() const { return m_Actions; }

    // The page the following fields are on, from 0.
    void SetPage(int page) { m_nPage = page; }
    int GetPage() const { return m_nPage; }
    void Field(const QString& kind, const QString& name, const QRectF& rect, const QString& options);
    const std::vector<FieldCall>& GetFields() const { return m_Fields; }
    // A parent field for the fields named "group.name".
    void GroupBox(const QString& name, const QString& options);
    const std::vector<GroupCall>& GetGroups() const { return m_Groups; }

private:
    int m_nPage = 0;
    std::vector<FieldCall> m_Fields;
    std::vector<GroupCall> m_Groups;
    int m_nLevel = 6;
    bool m_bPdfX = false;
    std::vector<QString> m_Fonts;
    std::vector<Template> m_Templates;
    std::vector<ActionCall> m_Actions;
};
