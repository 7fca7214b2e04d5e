#pragma once

#include "cleanentry.h"
#include "entry.h"
#include "translationmodel.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;
class QVBoxLayout;

// One Chinese dictionary word in the bubble: its forms in the preferred
// script, its readings with their senses (as chips to choose from in a full
// row of a bubble) and its actions. A compact row (the characters of a word)
// is drawn at 0.72 of the size with its readings on the header line. A row
// without a model offers nothing that needs one.
class WordRow : public QWidget
{
    Q_OBJECT

public:
    using Speak = std::function<void(const QString &text)>;

    WordRow(const QString &word, const EntryList &entries, bool small, std::shared_ptr<TranslationModel> model,
            Speak speak, QWidget *parent = nullptr);

private:
    void addHeader(QVBoxLayout *block);
    QWidget *readingBlock(int i);

    QString m_word;
    EntryList m_entries;
    bool m_small;
    std::shared_ptr<TranslationModel> m_model;
    Speak m_speak;
    double m_r; // the row's size factor
    QString m_mainForm;
    QString m_altForm;
    bool m_showAlt = false;
    Entry m_entry;
    QList<CleanEntry> m_readings;
    QList<QStringList> m_senseLists;
    QString m_sensesLang;
    QPointer<QAbstractButton> m_relatedArrow;
};
