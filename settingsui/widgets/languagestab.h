#pragma once

#include <QWidget>

class LanguageSection;
class LearnChecks;
class MyLanguageRow;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

// The Languages tab: which languages the user learns, a summary line, one
// segment per learned language and "Plus de dictionnaires", and the page of
// the chosen segment. The choice lives as long as the window; a language
// switched off gives its place to the first one on, and comes back chosen
// when it is on again.
class LanguagesTab : public QWidget
{
    Q_OBJECT
public:
    explicit LanguagesTab(QWidget *parent = nullptr);

    // As a click on a segment.
    void choose(const QString &tag);
    // The segments' tags and labels, left to right.
    QStringList segmentTags() const;
    QStringList segmentLabels() const;
    QToolButton *segment(const QString &tag) const;
    // The selection whose page is shown ("zh" … "pl", "more").
    QString shownPage() const { return m_page; }
    // The language page shown, nullptr on the "more" page.
    LanguageSection *section() const;
    LearnChecks *learnChecks() const { return m_learn; }
    MyLanguageRow *myLanguage() const { return m_myLanguage; }
    QLabel *summary() const { return m_summary; }

private:
    // Rebuilt after the change that asked for it has finished, since that
    // change may come from a control of the page being replaced.
    void scheduleRebuild();
    void rebuild();

    LearnChecks *m_learn;
    MyLanguageRow *m_myLanguage = nullptr;
    QLabel *m_summary;
    QWidget *m_segmentBar;
    QHBoxLayout *m_segmentRow;
    QButtonGroup *m_segments;
    QScrollArea *m_pageArea;
    QString m_chosen; // what the user picked last; empty until then
    QString m_page;
    bool m_rebuildPending = false;
};
