#pragma once

#include <QString>
#include <memory>

// The journal of four-character idioms the bubble opens on. The lookup asks
// it for each Chinese bubble; the kept-words subsystem installs the one the
// program uses. Without one no idiom is noted. Main thread.
class IdiomJournal
{
public:
    virtual ~IdiomJournal() = default;
    // Whether the word is a chengyu.
    virtual bool isIdiom(const QString &word) const = 0;
    // Notes one meeting; the number of separate meetings after it.
    virtual qint64 record(const QString &word, const QString &pinyin, const QString &definition) = 0;

    static void install(std::shared_ptr<IdiomJournal> journal);
    static IdiomJournal *get();
};
