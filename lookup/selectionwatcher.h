#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

class Lookup;

// Selections made in other applications: after a drag or a multiple click,
// reads the selected text (the PRIMARY selection first, Accessibility
// second; never a copy keystroke sent to the other application), offers the
// chip or analyses it at once, and routes it to a bubble.
class SelectionWatcher
{
public:
    static constexpr double kClickSlop = 6.0;
    static constexpr qint64 kCheckDelayMs = 150;
    static constexpr qint64 kChipLifeMs = 6000;
    static constexpr qsizetype kMaxChars = 600;

    explicit SelectionWatcher(Lookup &lookup) : m_lookup(lookup) {}

    // The outside mouse monitor's left button events; `frontClass` is the
    // WM_CLASS of the application in front.
    void mouseDown(QPointF p);
    void mouseUp(QPointF p, int clickCount, const QString &frontClass);

    // What a release saw, for the check that follows it.
    struct Release
    {
        QPointF at;
        QString frontClass;
        bool multipleClick = false;
        std::optional<quint64> primaryAtDown;
        quint64 pressGen = 0;
    };
    void checkSelection(const Release &release);
    void showChip(const QString &text, QPointF p, bool multipleClick);
    void hideChip();
    void analyze(const QString &text, QPointF p);

    // The selection looked up on demand (a desktop shortcut): Chinese text,
    // or nothing, gives the word list; other text the sentence bubble.
    void lookupSelection();
    void showSelectionResult(const QString &text, QPointF p);
    void showChineseWordList(const QString &text, QPointF p);
    static constexpr qsizetype kWordListChars = 300;

    // File managers: their selections are files, not text to read.
    static bool isFileManager(const QString &wmClass);
    const QString &chipText() const { return m_chipText; }

private:
    Lookup &m_lookup;
    QPointF m_downPoint;
    // Counts presses: a check whose release is followed by another press is
    // stale.
    quint64 m_pressGen = 0;
    QString m_chipText;
    quint64 m_chipGen = 0;
    // The PRIMARY selection's change count at the last mouse-down: a drag
    // that selected nothing leaves it where it was.
    std::optional<quint64> m_primaryAtDown;
};
