#pragma once

#include <QFrame>

class QLabel;
class LearnChecks;
class MyLanguageRow;

// « 🌍 Tes langues », at the top of the guide: the user's own language (the
// interface's, with the offer to start again once changed), the languages
// learned, and the line that sums both up, kept in step with the settings.
class LearnSetupCard : public QFrame
{
    Q_OBJECT
public:
    explicit LearnSetupCard(QWidget *parent = nullptr);

    MyLanguageRow *languageRow() const { return m_language; }
    LearnChecks *learnChecks() const { return m_learn; }
    QLabel *summary() const { return m_summary; }

private:
    MyLanguageRow *m_language;
    LearnChecks *m_learn;
    QLabel *m_summary;
};
