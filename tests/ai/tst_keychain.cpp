/*
 * Checks how keys are saved, cached, refused and cleared through Keychain, and how raw provider
 * numbers map to accounts and names. Keychain works on the secret store of the installed
 * AIServices, so a test can swap that store or reach behind it through env.secrets. Each test
 * starts from a reset environment.
 */
#include "aiprovider.h"
#include "aitestenv.h"
#include "keychain.h"

// The key store as the AI layer uses it, over the in-memory secret store.
class KeychainTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase() { env.install(); }
    void init() { env.reset(); }

    void accounts_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("name");
        // Providers 0 and 4 are valid but have neither a key account nor a display name, so both
        // come back empty. Only a number outside the known ones, such as 7, is turned down by
        // fromRaw().
        QTest::addRow("local model") << 0 << "" << "";
        QTest::addRow("claude") << 1 << "claude" << "Claude";
        QTest::addRow("openai") << 2 << "openai" << "ChatGPT";
        QTest::addRow("deepseek") << 3 << "deepseek" << "DeepSeek";
        QTest::addRow("product") << 4 << "" << "";
    }
    void accounts()
    {
        QFETCH(int, provider);
        QFETCH(QString, account);
        QFETCH(QString, name);
        QCOMPARE(AIProviders::keychainAccount(AIProvider(provider)), account);
        QCOMPARE(AIProviders::displayName(AIProvider(provider)), name);
        QCOMPARE(AIProviders::fromRaw(provider).has_value(), true);
        QVERIFY(!AIProviders::fromRaw(7));
    }

    // Each account is read from the store once; a change is read again.
    void keysAreReadOnceAndRefreshedOnChange()
    {
        // Counts the reads that get past the cache. The counter is mutable because get() is const.
        struct CountingStore : MemorySecretStore
        {
            mutable QAtomicInt reads = 0;
            QString get(const QString &account) const override
            {
                ++reads;
                return MemorySecretStore::get(account);
            }
        };
        auto store = std::make_shared<CountingStore>();
        store->set(QStringLiteral("claude"), QStringLiteral("k1"));
        // Copies the installed services and replaces the store only.
        AIServices s = *AIServices::get();
        s.secrets = store;
        AIServices::install(s);
        QCOMPARE(Keychain::get(QStringLiteral("claude")), QStringLiteral("k1"));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(Keychain::get(QStringLiteral("claude")), QStringLiteral("k1"));
        QCOMPARE(Keychain::get(QStringLiteral("openai")), QString());
        QCOMPARE(Keychain::get(QStringLiteral("openai")), QString()); // no key is remembered too
        // 101 reads of claude and two of openai reach the store twice, once per account.
        QCOMPARE(store->reads.loadRelaxed(), 2);
        QVERIFY(Keychain::set(QStringLiteral("claude"), QStringLiteral("k2")));
        QCOMPARE(Keychain::get(QStringLiteral("claude")), QStringLiteral("k2"));
        store->set(QStringLiteral("openai"), QStringLiteral("o1")); // changed behind the keychain's back
        // The new key is seen although Keychain::set() was not used, so a change in the store
        // itself must also drop the cached value.
        QCOMPARE(Keychain::get(QStringLiteral("openai")), QStringLiteral("o1"));
        env.install(); // back to the test world's store
    }

    // A refused store reports it and keeps the previous key; an emptied key is gone.
    void setAndRefuse()
    {
        QVERIFY(Keychain::set("openai", "sk-1"));
        QCOMPARE(Keychain::get("openai"), QStringLiteral("sk-1"));
        env.secrets->setRefusing(true);
        QVERIFY(!Keychain::set("openai", "sk-2"));
        // Clearing a key is a write too and is refused like any other, which leaves sk-1 readable.
        QVERIFY(!Keychain::set("openai", ""));
        QCOMPARE(Keychain::get("openai"), QStringLiteral("sk-1"));
        env.secrets->setRefusing(false);
        QVERIFY(Keychain::set("openai", ""));
        QCOMPARE(Keychain::get("openai"), QString());
        // Setting an empty key deletes the item instead of storing an empty one.
        QCOMPARE(env.secrets->itemCount(), 0);
        // An empty account name cannot be written to and reads as no key.
        QVERIFY(!Keychain::set("", "x"));
        QCOMPARE(Keychain::get(""), QString());
    }

    void notUtf8ReadsEmpty()
    {
        // These three bytes are not valid UTF-8. They go in raw, since set() takes text, and must
        // read as no key, not as replacement characters.
        env.secrets->setRaw("claude", QByteArray("\xff\xfe\x80", 3));
        QCOMPARE(Keychain::get("claude"), QString());
    }

    // Keys never reach the preference file.
    void notInPreferences()
    {
        QVERIFY(Keychain::set("deepseek", "sk-very-secret"));
        for (const QString &k : env.platform.defaults->keys())
            QVERIFY(!env.platform.defaults->object(k).toString().contains(QStringLiteral("sk-very-secret")));
        // Looks at the whole set as JSON as well, because toString() gives nothing for a nested
        // list or map.
        QVERIFY(!QJsonDocument::fromVariant(env.platform.defaults->all()).toJson().contains("sk-very-secret"));
    }
};

QTEST_GUILESS_MAIN(KeychainTest)
#include "tst_keychain.moc"
