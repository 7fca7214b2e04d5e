#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QButtonGroup;
class QScrollArea;

// The grammar guide's page: language and page pickers, the rows of the page
// (the row of the highlighted part of speech in orange) and a note.
class GrammarGuideView : public QWidget
{
    Q_OBJECT

public:
    GrammarGuideView(const QString &lang, const QString &section, const std::optional<QString> &highlight,
                     QWidget *parent = nullptr);
    QString lang() const { return m_lang; }
    QString section() const { return m_section; }
    // The row shown highlighted, or -1.
    int highlightedRow() const { return m_highlighted; }
    QScrollArea *list() const { return m_scroll; }

private:
    void fill();

    QString m_lang;
    QString m_section;
    std::optional<QString> m_highlight;
    int m_highlighted = -1;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_rows = nullptr;
};

// The one grammar guide window of the program, reused at every opening and
// only hidden when closed. Main thread.
namespace GrammarGuideWindow {
// No language: the one stored under "guideLang", else by the interface.
void show(const std::optional<QString> &lang = std::nullopt, const QString &section = QStringLiteral("ordre"),
          const std::optional<QString> &highlight = std::nullopt);
QWidget *window();
GrammarGuideView *view();
} // namespace GrammarGuideWindow
