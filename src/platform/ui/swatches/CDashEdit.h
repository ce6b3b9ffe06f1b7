#pragma once

#include <QLineEdit>

#include <vector>

namespace VorelUiGdi {

// An edit for a dash pattern: dash and gap lengths in turn, as whole
// numbers separated by spaces or commas. A pattern that is not one keeps
// the last good pattern and is shown in the error colour.
class CDashEdit : public QLineEdit
{
    Q_OBJECT

public:
    CDashEdit(int width, int height, QWidget* parent = nullptr);

    std::vector<int> GetSegments() const { return m_Segments; }
    // Writes the pattern without telling anyone.
    void SetSegments(const std::vector<int>& segments);
    void Clear() { SetSegments({}); }

signals:
    // The user finished typing a good pattern that differs from the last.
    void SegmentsChanged();

private:
    void OnEdited();

    std::vector<int> m_Segments;
};

} // namespace VorelUiGdi
