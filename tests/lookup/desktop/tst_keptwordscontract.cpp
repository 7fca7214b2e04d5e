/*
 * Drives a KeptWords port through short scripts and compares its answers, as text, with one
 * expected list per script. init() gives each row a new platform, port() builds either the fake or
 * the store with its log and adapter, and step() translates one step into one call. The store and
 * the log belong to the test object because the adapter is handed references to them, so they are
 * released only after the row's port is gone.
 */
#include "lookup/lookupfakes.h"
#include "contractrows.h"
#include "storekeptwords.h"
#include "testplatform.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QTest>
#include <memory>

// The kept-word port's contract, one table run against the tests' fake and
// against the program's adapter over a store in a temporary folder: what the
// lookup's and the bubble's tests assume of the fake is what the store does.
class KeptWordsContractTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<WordStore> m_store;
    // Declared after the store because it is given a pointer to it: members are destroyed in
    // reverse order, so the log goes first.
    std::unique_ptr<WordLog> m_log;

    std::unique_ptr<KeptWords> port(const QString &kind)
    {
        if (kind == u"fake")
            return std::make_unique<FakeKept>();
        // The folder comes from the installed platform, so port() can run only after init().
        m_store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
        m_log = std::make_unique<WordLog>(Platform::get().dataDir + QStringLiteral("/journal-mots.tsv"),
                                          m_store.get());
        return std::make_unique<StoreKeptWords>(*m_store, *m_log);
    }

    // Runs one step on the port; what it answered, as text.
    static QString step(KeptWords &kept, const QString &op)
    {
        // A step reads name:word:language, and a missing part takes its default: "keep" means
        // maison in fr, "saved:date:en" means date in en. An empty part is not a missing one:
        // "keep:" would pass an empty word.
        const QStringList parts = op.split(u':');
        const QString word = parts.value(1, QStringLiteral("maison"));
        const QString lang = parts.value(2, QStringLiteral("fr"));
        // Tells "no such word" from a count: an absent number becomes "none", where a present zero
        // would read "0".
        const auto number = [](const std::optional<qint64> &n) { return n ? QString::number(*n) : QStringLiteral("none"); };
        const auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
        const QString name = parts.value(0);
        if (name == u"keep")
            return yes(kept.keep(word, lang, QStringLiteral("house"), {}, QStringLiteral("La maison est grande."), {}));
        if (name == u"forget")
            return yes(kept.forget(word, lang));
        if (name == u"saved")
            return yes(kept.isSaved(word, lang));
        if (name == u"bump")
            return number(kept.bump(word, lang));
        // A plain number, unlike bump: 0 answers both for a word that was never kept and for one
        // whose last star has just gone.
        if (name == u"unstar")
            return QString::number(kept.unstar(word, lang));
        // Only whether there was an answer is compared, not what it holds.
        if (name == u"seen")
            return kept.noteSeen(word, lang) ? QStringLiteral("some") : QStringLiteral("none");
        return QStringLiteral("?");
    }

private slots:
    void init()
    {
        // The log points into the store, so it is dropped first, here and in cleanup(). Both go
        // before the platform that gave them their folder is replaced.
        m_log.reset();
        m_store.reset();
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
    }
    void cleanup()
    {
        m_log.reset();
        m_store.reset();
    }

    void contract_data()
    {
        // Stars can be followed through the rows: keep starts a word at 1, so two bumps answer 2
        // then 3. One bump and one unstar go 2 then 1, with the word still saved. An unstar
        // straight after keep reaches 0, which removes the word, so the next bump finds none.
        addContractRows({"fake", "store"}, {
            {"nothing kept", {"saved", "bump", "seen", "unstar", "forget"}, {"no", "none", "none", "0", "no"}},
            {"kept", {"keep", "saved", "seen"}, {"yes", "yes", "some"}},
            {"one more star", {"keep", "bump", "bump"}, {"yes", "2", "3"}},
            {"a star taken off", {"keep", "bump", "unstar", "saved"}, {"yes", "2", "1", "yes"}},
            {"the last star taken off", {"keep", "unstar", "saved", "bump"}, {"yes", "0", "no", "none"}},
            {"forgotten", {"keep", "forget", "saved", "forget"}, {"yes", "yes", "no", "no"}},
            {"kept twice stays kept", {"keep", "keep", "saved"}, {"yes", "yes", "yes"}},
            {"languages apart", {"keep:date:fr", "saved:date:en", "bump:date:en", "saved:date:fr"},
             {"yes", "no", "none", "yes"}},
        });
    }
    void contract()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        // Local to the row, so the adapter is destroyed before cleanup() releases the store and
        // log it refers to.
        const std::unique_ptr<KeptWords> kept = port(kind);
        QStringList got;
        for (const QString &op : steps)
            got << step(*kept, op);
        QCOMPARE(got, answers);
    }
};

QTEST_GUILESS_MAIN(KeptWordsContractTest)
#include "tst_keptwordscontract.moc"
