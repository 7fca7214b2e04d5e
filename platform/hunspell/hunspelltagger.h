#pragma once

#include "wordtagger.h"

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

// Dictionary forms from the stems of the desktop's Hunspell dictionaries
// (French, Polish, Russian, English), and word classes where the dictionary
// writes them (French: "po:nom", "po:v1" ...). A word's neighbours are not
// looked at. Other languages, or a language whose dictionary is missing, get
// no answer. Each dictionary is loaded on first use and kept.
class HunspellTagger : public WordTagger
{
public:
    explicit HunspellTagger(const QString &folder = QStringLiteral("/usr/share/hunspell"));
    ~HunspellTagger() override;

    std::optional<LexicalClass> lexicalClass(const QString &word, const QString &text,
                                             const QString &lang) const override;
    // The first stem that differs from the word, else the word itself when
    // the dictionary knows it as it stands.
    std::optional<QString> lemma(const QString &word, const QString &text, const QString &lang) const override;
    // Whether the language's word list holds the word as written (capitals
    // at a sentence start, inflected forms included); false without a
    // dictionary for that language.
    bool knows(const QString &word, const QString &lang) const;

private:
    class Dictionary;
    Dictionary *dictionary(const QString &lang) const;

    QString m_folder;
    mutable std::mutex m_lock;
    mutable QHash<QString, std::shared_ptr<Dictionary>> m_loaded; // null: missing
};
