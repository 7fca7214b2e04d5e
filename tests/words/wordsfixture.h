#pragma once

// Shared by the kept-word tests: fake platform services, a store over a
// fresh folder, file helpers.

#include "refdate.h"
#include "savedword.h"
#include "testplatform.h"
#include "wordstore.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace WordsFixture {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QString fixture(const QString &name)
{
    return QStringLiteral(ORLYN_TEST_DATA "/words/") + name;
}

// A record kept `ageSeconds` before the platform clock's now.
inline SavedWord word(const QString &text, const QString &lang = QStringLiteral("fr"), double ageSeconds = 0)
{
    SavedWord w = SavedWord::make(text, lang, QStringLiteral("def ") + text, QString());
    w.date = RefDate::now() - ageSeconds;
    return w;
}

} // namespace WordsFixture

// One test's platform and store: a fresh data folder each time.
struct WordsSetup
{
    std::unique_ptr<TestPlatform> platform = std::make_unique<TestPlatform>();
    std::unique_ptr<WordStore> store;

    WordsSetup() { platform->install(); }
    QString path() const { return Platform::get().dataDir + QStringLiteral("/mots.json"); }
    WordStore &open(WordStore::Neighbours n = {})
    {
        store = std::make_unique<WordStore>(path(), std::move(n));
        return *store;
    }
    QByteArray file() const { return WordsFixture::readAll(path()); }
    QList<SavedWord> onDisk() const { return SavedWordFile::decode(file()).value_or(QList<SavedWord>()); }
};
