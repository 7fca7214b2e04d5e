#pragma once

// In-memory stand-ins for the text services of the desktop: each answers from
// a table that the test fills, and answers nothing for what it was not told.

#include "japanesetranscriber.h"
#include "languagerecognizer.h"
#include "nametagger.h"
#include "wordtagger.h"

#include <QHash>
#include <QMutex>
#include <QPair>

#include <algorithm>

// Answers the hypotheses set for a text, keeping those among the constraints.
class ScriptedLanguageRecognizer : public LanguageRecognizer
{
public:
    void set(const QString &text, QList<Hypothesis> hypotheses)
    {
        QMutexLocker lock(&m_mutex);
        m_answers.insert(text, std::move(hypotheses));
    }
    QList<Hypothesis> hypotheses(const QString &text, const QStringList &constraints, int maxCount) const override
    {
        QMutexLocker lock(&m_mutex);
        ++m_calls;
        QList<Hypothesis> out;
        for (const Hypothesis &h : m_answers.value(text))
            if (constraints.contains(h.lang) && out.size() < maxCount)
                out.append(h);
        return out;
    }
    int calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QList<Hypothesis>> m_answers;
    mutable int m_calls = 0;
};

// Gives the transcriptions and the cut set for a text; a text it was not
// told about has no transcriptions, and no cut (as without a tokenizer).
// `setAvailable(false)` plays a system without a tokenizer.
class FakeJapaneseTranscriber : public JapaneseTranscriber
{
public:
    void set(const QString &text, QStringList words)
    {
        QMutexLocker lock(&m_mutex);
        m_words.insert(text, std::move(words));
    }
    void setCut(const QString &text, QStringList words)
    {
        QMutexLocker lock(&m_mutex);
        m_cuts.insert(text, std::move(words));
    }
    void setAvailable(bool on)
    {
        QMutexLocker lock(&m_mutex);
        m_available = on;
    }
    std::optional<QStringList> latinWords(const QString &text) const override
    {
        QMutexLocker lock(&m_mutex);
        if (!m_available)
            return std::nullopt;
        return m_words.value(text);
    }
    std::optional<QStringList> words(const QString &text) const override
    {
        QMutexLocker lock(&m_mutex);
        const auto cut = m_cuts.constFind(text);
        if (!m_available || cut == m_cuts.cend())
            return std::nullopt;
        return *cut;
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QStringList> m_words;
    QHash<QString, QStringList> m_cuts;
    bool m_available = true;
};

// Gives the class and lemma set for a word in a language, whatever the text.
class FakeWordTagger : public WordTagger
{
public:
    void setClass(const QString &word, const QString &lang, LexicalClass c)
    {
        QMutexLocker lock(&m_mutex);
        m_classes.insert({word, lang}, c);
    }
    void setLemma(const QString &word, const QString &lang, const QString &lemma)
    {
        QMutexLocker lock(&m_mutex);
        m_lemmas.insert({word, lang}, lemma);
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_classes.clear();
        m_lemmas.clear();
    }
    using WordTagger::lemma;
    using WordTagger::lexicalClass;
    std::optional<LexicalClass> lexicalClass(const WordInSentence &w, const QString &lang) const override
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_classes.constFind({w.word, lang});
        return it == m_classes.cend() ? std::nullopt : std::optional<LexicalClass>(*it);
    }
    std::optional<QString> lemma(const WordInSentence &w, const QString &lang) const override
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_lemmas.constFind({w.word, lang});
        return it == m_lemmas.cend() ? std::nullopt : std::optional<QString>(*it);
    }

private:
    mutable QMutex m_mutex;
    QHash<QPair<QString, QString>, LexicalClass> m_classes;
    QHash<QPair<QString, QString>, QString> m_lemmas;
};

// Marks every occurrence of the names it was told, in any text.
class FakeNameTagger : public NameTagger
{
public:
    void addName(const QString &name, Kind kind = Kind::Person)
    {
        QMutexLocker lock(&m_mutex);
        m_names.append({name, kind});
    }
    QList<Name> names(const QString &text) const override
    {
        QMutexLocker lock(&m_mutex);
        QList<Name> out;
        for (const auto &[name, kind] : m_names)
            for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + name.size()))
                out.append({at, name.size(), kind});
        std::sort(out.begin(), out.end(), [](const Name &a, const Name &b) { return a.start < b.start; });
        return out;
    }

private:
    mutable QMutex m_mutex;
    QList<QPair<QString, Kind>> m_names;
};
