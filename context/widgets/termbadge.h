#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// One term of the chosen work with the official translation the glossary
// holds for it: its reading for a Chinese term, a button that speaks it, a
// star that keeps it with that translation, and one that refuses the
// translation. Main thread.
class TermBadge : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(const QString &text, const QString &lang)> speak;
        // The tone-marked reading of a Chinese text; empty when unknown.
        std::function<QString(const QString &text)> reading;
        // Keeps the term with its translation and the sentence it was met in
        // (empty when none).
        std::function<void(const QString &term, const QString &lang, const QString &translation,
                           const QString &sentence)>
            keep;
        std::function<void(const QString &term, const QString &translation)> refuse;
        std::function<void(const QString &text, double seconds)> toast;
    };

    TermBadge(QString term, QString translation, QString lang, QString sentence, Actions actions,
              QWidget *parent = nullptr);

    bool saved() const { return m_saved; }
    void keep();
    void refuse();

private:
    QString m_term;
    QString m_translation;
    QString m_lang;
    QString m_sentence;
    Actions m_actions;
    bool m_saved = false;
    QToolButton *m_star = nullptr;
};
