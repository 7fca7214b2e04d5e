/*
 * Drives a store of saved words through its memory, its file and its notices. A test makes a
 * setup, opens a store, changes words, then compares the list in memory with what is decoded from
 * disk. The setup has to come before the store, because the data folder, the clock and the
 * recorded toasts are reached through it. Delayed saves, retries and notices come due when a test
 * advances the clock by hand. Unreadable files, a full disk, leftovers of a crash and the quit are
 * played out with real files.
 */
#include "datasafety.h"
#include "debuglog.h"
#include "usage.h"
#include "smalldisk.h"
#include "wordsfixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace WordsFixture;

namespace {

// Gives the same place for any window and records the question as name|appId|title, so a test can
// check what the store passed on after its own trimming and lower-casing.
struct RecordingPlaces : PlaceRules
{
    // Mutable because from() is const in the interface and still has to record.
    mutable QStringList asked;
    QString from(const QString &name, const QString &appId, const QString &title) const override
    {
        asked << name + u'|' + appId + u'|' + title;
        return QStringLiteral("Livre");
    }
};

// The title is read at the time of the call, so a test may set it after making the object, as long
// as it does so before the word is added.
struct FixedWork : WorkContext
{
    QString title;
    QString current() const override { return title; }
};

// Counts the requests and classifies nothing, so themes cannot change behind a test's back.
struct CountingThemes : ThemeScheduler
{
    int scheduled = 0;
    void scheduleClassification() override { ++scheduled; }
};

// Keeps the order of the list, so comparing its result also checks that the newest or last starred
// word stands in front.
QStringList wordsOf(const QList<SavedWord> &list)
{
    QStringList out;
    for (const SavedWord &w : list)
        out << w.word;
    return out;
}

QStringList toastTexts(const TestPlatform &p)
{
    QStringList out;
    for (const auto &t : p.toasts->shown())
        out << t.text;
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. unreadableChild stands outside the slots, so it runs only when a test calls it.
class WordStoreTest : public QObject
{
    Q_OBJECT

    // The unreadable file's case, run as a user that cannot read the file.
    void unreadableChild(const QString &dir)
    {
        // A failed check returns from this helper alone. The caller goes on, but the test still
        // counts as failed.
        WordsSetup s;
        // The name must be the one the calling test gives its file, or the store would open a path
        // where nothing is. It has 230 + 5 = 235 bytes. A dated mark such as
        // .broken-2026-01-31-1405 adds 23, making 258, over the usual limit of 255. A suffix such
        // as .orlyn-save-k2j4h5g adds 19, making 254, which still fits.
        const QString path = dir + u'/' + QString(230, u'm') + QStringLiteral(".json");
        WordStore store(path);
        QVERIFY(store.writesBlocked());
        QVERIFY(store.add(word(QStringLiteral("mot"))));
        QVERIFY(store.add(word(QStringLiteral("autre"))));
        QCOMPARE(store.words().size(), 2);
        QVERIFY(!store.save());
        QVERIFY(!store.lastSaveSucceeded());
        // A last try through the flush, the other way to the disk. Its effect is not checked here:
        // the caller compares the file's bytes afterwards.
        store.flushPendingSave();
    }

private slots:
    // One bad record condemns the whole file: the store opens empty and the bytes move, unchanged,
    // to a dated name beside it.
    void aFileWithABadRecordIsSetAside()
    {
        WordsSetup s;
        const QByteArray broken = readAll(fixture("missing-word.json"));
        QVERIFY(writeFile(s.path(), broken));
        WordStore &store = s.open();
        QVERIFY(store.words().isEmpty());
        // The date and minute are written out, so this holds only while the setup's clock starts
        // at 14:05 on 31 January 2026.
        const QString aside = QStringLiteral("mots.broken-2026-01-31-1405.json");
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + aside), broken);
        QVERIFY(!QFileInfo::exists(s.path()));
        QVERIFY(DebugLog::recent(1e9).contains(QStringLiteral("fichier illisible mis de côté : ") + aside));
        // The user hears of it three seconds later.
        QVERIFY(s.platform->toasts->shown().isEmpty());
        s.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(s.platform->toasts->shown().size(), 1);
        QVERIFY(s.platform->toasts->shown().first().text.endsWith(aside));
        // The first kept word makes a new file holding only it.
        QVERIFY(store.add(word(QStringLiteral("neuf"))));
        QCOMPARE(wordsOf(s.onDisk()), QStringList{QStringLiteral("neuf")});
        QCOMPARE(readAll(Platform::get().dataDir + u'/' + aside), broken);
    }

    // A file that cannot even be read is never replaced by the next save.
    void anUnreadableFileIsNeverOverwritten_data()
    {
        // The second name has 235 + 5 = 240 bytes, which a file system with a limit of 255
        // accepts. With a dated mark of 23 more it would need 263, so the rename fails.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("setAside");
        QTest::addRow("a folder in the file's place: set aside") << "mots.json" << true;
        // Too long a name for the dated copy: it stays, and the store keeps to memory.
        QTest::addRow("cannot be set aside: left alone") << QString(235, u'm') + QStringLiteral(".json") << false;
    }
    // A folder in the file's place cannot be read as a file by any user, root included. If it can
    // be renamed, the path is free and the save succeeds. If not, the store blocks its writes from
    // the start, and add still returns true because the word is held in memory.
    void anUnreadableFileIsNeverOverwritten()
    {
        QFETCH(QString, name);
        QFETCH(bool, setAside);
        WordsSetup s;
        const QString path = Platform::get().dataDir + u'/' + name;
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeFile(path + QStringLiteral("/inside.txt"), "keep me"));
        WordStore store(path);
        QCOMPARE(store.writesBlocked(), !setAside);
        QVERIFY(store.add(word(QStringLiteral("mot"))));
        QCOMPARE(store.words().size(), 1);
        QCOMPARE(store.lastSaveSucceeded(), setAside);
        QCOMPARE(QFileInfo(path).isDir(), !setAside);
        // What was set aside is a folder here, hence the Dirs filter; the permission test below
        // looks for Files.
        const QStringList asides = QDir(Platform::get().dataDir).entryList({QStringLiteral("*.broken-*")}, QDir::Dirs);
        QCOMPARE(asides.size(), setAside ? 1 : 0);
        const QString kept = setAside ? Platform::get().dataDir + u'/' + asides.first() : path;
        QCOMPARE(readAll(kept + QStringLiteral("/inside.txt")), QByteArray("keep me"));
        s.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(s.platform->toasts->shown().size(), 1);
        // In the other row the path is still a folder, so there is nothing to decode. A file that
        // does not decode gives an empty list and fails the comparison.
        if (setAside)
            QCOMPARE(wordsOf(SavedWordFile::decode(readAll(path)).value_or(QList<SavedWord>())), QStringList{"mot"});
    }

    // Renaming needs rights on the folder, not on the file, so a file that cannot be read can
    // still be set aside whole.
    void aFileWithoutReadPermissionIsKept()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        WordsSetup s;
        const QByteArray original = readAll(fixture("full.json"));
        QVERIFY(writeFile(s.path(), original));
        QFile::setPermissions(s.path(), QFileDevice::WriteOwner);
        WordStore &store = s.open();
        store.add(word(QStringLiteral("mot")));
        const QStringList asides = QDir(Platform::get().dataDir).entryList({QStringLiteral("*.broken-*")}, QDir::Files);
        QCOMPARE(asides.size(), 1);
        const QString aside = Platform::get().dataDir + u'/' + asides.first();
        // The file set aside may still carry the write-only mode. Without read permission the
        // comparison below would have no bytes to work with.
        QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readAll(aside), original);
    }

    // A file that cannot be read and cannot be set aside stays as it was,
    // however many changes follow. Root reads every file: then the case runs
    // in a child of this test as an ordinary user.
    void anUnreadableFileThatStaysIsNeverOverwritten()
    {
        // The same test function serves as parent and child. With the variable set it runs the
        // store's part on the folder named there and returns before making a folder or a process
        // of its own.
        const QByteArray childDir = qgetenv("ORLYN_UNREADABLE_CHILD");
        if (!childDir.isEmpty()) {
            unreadableChild(QString::fromLocal8Bit(childDir));
            return;
        }
        QTemporaryDir dir;
        // Long enough a name that the dated copy's name is too long for the
        // file system, short enough for a file aside to be written.
        const QString path = dir.filePath(QString(230, u'm') + QStringLiteral(".json"));
        const QByteArray original = readAll(fixture("full.json"));
        QVERIFY(writeFile(path, original));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (::geteuid() != 0) {
            unreadableChild(dir.path());
        } else {
            const uid_t nobody = 65534;
            // The child must own both. Owning the file makes the write-only mode apply to it, and
            // owning the folder lets it create and rename there, so that the length of the name is
            // what stops the file being set aside.
            QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody) == 0);
            QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORLYN_UNREADABLE_CHILD"), dir.path());
            child.setProcessEnvironment(env);
            // Runs in the new process before the program is loaded. The group is changed first,
            // since without root's rights setgid would be refused. If either call fails, _exit
            // leaves at once with 3, which the exit code check below reports, rather than running
            // the case as root.
            child.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            // The ordinary user may not enter the folders of this program (a
            // clone in root's home): it runs a copy in a folder of its own.
            QTemporaryDir programDir;
            const QString program = programDir.filePath(QStringLiteral("child"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
            const auto everyoneRuns = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther;
            QVERIFY(QFile::setPermissions(program, everyoneRuns));
            // QTemporaryDir makes a folder only its owner may enter. The child runs as another
            // user and needs the execute right on the folder as well as on the program.
            QVERIFY(QFile::setPermissions(programDir.path(), everyoneRuns));
            child.setWorkingDirectory(programDir.path());
            // Naming the function makes Qt Test run that one alone, and the variable in its
            // environment then sends it into the child's branch.
            child.start(program, {QStringLiteral("anUnreadableFileThatStaysIsNeverOverwritten")});
            QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
            QVERIFY(child.waitForFinished(120000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            // Checks that fail in the child do not fail this process by themselves. They reach it
            // through the exit code, where Qt Test returns the number of failures, so 0 means that
            // none failed.
            QCOMPARE(child.exitCode(), 0);
        }
        // An ordinary user could not read the file back without this. The store is done with it by
        // now, so the change cannot help it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readAll(path), original);
    }

    void savesLeaveOnlyTheFile()
    {
        WordsSetup s;
        WordStore &store = s.open();
        for (int i = 0; i < 5; ++i)
            store.add(word(QStringLiteral("w%1").arg(i)));
        // Hidden files are listed too, so a temporary file left by one of the five saves would
        // show up whatever its name.
        QCOMPARE(QDir(Platform::get().dataDir).entryList(QDir::Files | QDir::Hidden), QStringList{"mots.json"});
        WordStore again(s.path());
        QCOMPARE(again.words(), store.words());
    }

    void keepingTogglesAndFindsByText_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("again");
        QTest::addColumn<bool>("secondEntry");
        QTest::addRow("same text: removed") << "été" << "été" << false;
        // Written with escapes so that an editor cannot turn it into the composed form, which
        // would make this row the same as the one above.
        QTest::addRow("decomposed form of the same text: removed") << "été" << QString::fromUtf8("e\u0301te\u0301") << false;
        QTest::addRow("differs in case: a second entry") << "Paris" << "paris" << true;
    }
    void keepingTogglesAndFindsByText()
    {
        QFETCH(QString, kept);
        QFETCH(QString, again);
        QFETCH(bool, secondEntry);
        WordsSetup s;
        WordStore &store = s.open();
        QVERIFY(store.add(word(kept)));
        // add is a toggle: true means kept, false means taken away. For "été" twice the second
        // call gives false and the file ends with 0 words; for "Paris" then "paris" it gives true
        // and the file holds 2.
        QCOMPARE(store.add(word(again)), secondEntry);
        QCOMPARE(s.onDisk().size(), secondEntry ? 2 : 0);
        QCOMPARE(store.isSaved(again, QStringLiteral("fr")), secondEntry);
        // The language is part of what identifies a word: the same text in English was not kept.
        QCOMPARE(store.isSaved(kept, QStringLiteral("en")), false);
    }

    // A Chinese word is kept in each of its readings, each with its
    // sentence; a record from before the reading was kept stands for every
    // reading, as it did, and in other languages the reading parts nothing.
    void eachReadingIsKeptOnItsOwn_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("alreadyKept");
        QTest::addRow("another reading") << "zh" << "还" << "hái" << "huán" << false;
        QTest::addRow("another tone") << "zh" << "好" << "hǎo" << "hào" << false;
        QTest::addRow("another reading of two syllables") << "zh" << "地道" << "dìdao" << "dìdào" << false;
        QTest::addRow("the same reading") << "zh" << "得" << "dé" << "dé" << true;
        // Spaces between syllables do not count when readings are compared, while tones do, as the
        // rows above show.
        QTest::addRow("syllables apart or together") << "zh" << "还是" << "hái shi" << "háishi" << true;
        // An empty reading matches any other, whether it is the record that lacks it, as here, or
        // the question, as in the next row.
        QTest::addRow("kept before readings were kept") << "zh" << "得" << "" << "děi" << true;
        QTest::addRow("no reading asked") << "zh" << "还" << "hái" << "" << true;
        QTest::addRow("French: the reading parts nothing") << "fr" << "est" << "ɛ" << "ɛst" << true;
    }
    // The word is written by one store and read by a second, so the answers below rest on what the
    // file holds. Rows whose readings match stop halfway; the others go on to keep both readings
    // side by side and count their stars apart.
    void eachReadingIsKeptOnItsOwn()
    {
        QFETCH(QString, lang);
        QFETCH(QString, word);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        QFETCH(bool, alreadyKept);
        WordsSetup s;
        {
            WordStore &store = s.open();
            QVERIFY(store.add(SavedWord::make(word, lang, QStringLiteral("first"), QStringLiteral("first sentence"), kept)));
        }
        // What an older store holds loads as it was and answers the same.
        WordStore store(s.path());
        QCOMPARE(store.words().size(), 1);
        QCOMPARE(store.words().first().pinyin, kept);
        QCOMPARE(store.isSaved(word, lang, shown), alreadyKept);
        QVERIFY(store.isSaved(word, lang, kept));
        // Without a reading the question covers all readings of the word, as the two-argument
        // callers expect.
        QVERIFY(store.isSaved(word, lang));
        if (alreadyKept)
            return;
        const SavedWord second = SavedWord::make(word, lang, QStringLiteral("second"), QStringLiteral("second sentence"), shown);
        QVERIFY(store.add(second));
        QVERIFY(store.isSaved(word, lang, shown));
        QList<SavedWord> onDisk = s.onDisk();
        QCOMPARE(onDisk.size(), 2);
        QCOMPARE(onDisk.at(0).pinyin, shown);
        QCOMPARE(onDisk.at(0).context, QStringLiteral("second sentence"));
        QCOMPARE(onDisk.at(1).pinyin, kept);
        // Stars count the reading asked, first by its text, then ignoring case.
        QCOMPARE(store.bump(word, lang, shown), std::optional<qint64>(2));
        QCOMPARE(store.bump(word.toUpper(), lang, kept), std::optional<qint64>(2));
        // A new word has one star and the bump made it 2, so the first unstar leaves 1 and the
        // second leaves 0, which removes the entry. The other reading keeps its own 2.
        QCOMPARE(store.unstar(word, lang, shown), 1);
        QCOMPARE(store.unstar(word, lang, shown), 0);
        QCOMPARE(store.words().size(), 1);
        QCOMPARE(store.words().first().pinyin, kept);
        QCOMPARE(store.words().first().hitCount(), 2);
        QVERIFY(store.add(second));
        // Keeping the second reading again takes it away alone.
        QVERIFY(!store.add(second));
        onDisk = s.onDisk();
        QCOMPARE(onDisk.size(), 1);
        QCOMPARE(onDisk.first().pinyin, kept);
        QVERIFY(!store.isSaved(word, lang, shown));
    }

    void keepingAgainPutsTheWordBackInFront()
    {
        WordsSetup s;
        WordStore &store = s.open();
        SavedWord a = word(QStringLiteral("a"));
        store.add(a);
        store.add(word(QStringLiteral("b")));
        QVERIFY(!store.add(a));
        QVERIFY(store.add(a));
        QCOMPARE(wordsOf(store.words()), (QStringList{"a", "b"}));
        // Three calls kept a word (a, b, then a again) and one took a away. Removals are not
        // counted, and the count has to start from zero for this test.
        QCOMPARE(Usage::count(QStringLiteral("☆ gardés")), 3);
    }

    // bump and unstar find a word whatever its case, unlike add, which treats "Paris" and "paris"
    // as two words. A bump moves the word to the front; an unstar leaves it where it is until its
    // last star goes.
    void starsGoUpAndDown()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("Chat")));
        store.add(word(QStringLiteral("chien")));
        QCOMPARE(store.bump(QStringLiteral("chat"), QStringLiteral("fr")), std::optional<qint64>(2));
        // The list was chien, Chat after the two adds, so this order comes from the bump.
        QCOMPARE(wordsOf(store.words()), (QStringList{"Chat", "chien"}));
        QVERIFY(s.onDisk().first().lastSeen.has_value());
        store.bump(QStringLiteral("chien"), QStringLiteral("fr"));
        QCOMPARE(store.unstar(QStringLiteral("CHAT"), QStringLiteral("fr")), 1);
        QCOMPARE(wordsOf(store.words()), (QStringList{"chien", "Chat"}));
        QCOMPARE(s.onDisk().at(1).hits, std::optional<qint64>(1));
        QCOMPARE(store.unstar(QStringLiteral("chat"), QStringLiteral("fr")), 0);
        QCOMPARE(wordsOf(s.onDisk()), QStringList{"chien"});
        // A word that is gone cannot be starred back into the list: bump gives no value and adds
        // nothing.
        QCOMPARE(store.bump(QStringLiteral("chat"), QStringLiteral("fr")), std::nullopt);
        QVERIFY(!store.isSaved(QStringLiteral("chien"), QStringLiteral("en")));
    }

    void anOperationThatFindsNothingWritesNothing()
    {
        WordsSetup s;
        WordStore &store = s.open();
        QCOMPARE(store.unstar(QStringLiteral("absent"), QStringLiteral("fr")), 0);
        store.setPinyin(QStringLiteral("absent"), QStringLiteral("zh"), QStringLiteral("x"));
        store.setTranslation(QStringLiteral("absent"), QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("x"));
        store.countMeaningOK(QUuid::createUuid());
        QCOMPARE(store.noteSeen(QStringLiteral("absent"), QStringLiteral("fr")), std::nullopt);
        // No file has been written yet in this setup, so its absence proves that none of these
        // calls saved, and the pending check shows that none left a delayed save behind either.
        QVERIFY(!store.hasPendingSave());
        QVERIFY(!QFileInfo::exists(s.path()));
    }

    void readingsAndTranslations()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("书"), QStringLiteral("zh")));
        store.setPinyin(QStringLiteral("书"), QStringLiteral("zh"), QString());
        QCOMPARE(store.words().first().pinyin, QString());
        store.setPinyin(QStringLiteral("书"), QStringLiteral("zh"), QStringLiteral("shū"));
        // The first reading stays: a later one does not replace what the record already holds.
        store.setPinyin(QStringLiteral("书"), QStringLiteral("zh"), QStringLiteral("shu1"));
        QCOMPARE(s.onDisk().first().pinyin, QStringLiteral("shū"));
        // A French translation is added to the map and leaves the definition alone. The English
        // one below goes into the map and also replaces the definition.
        store.setTranslation(QStringLiteral("书"), QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("livre"));
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("def 书"));
        store.setTranslation(QStringLiteral("书"), QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("book"));
        QCOMPARE(s.onDisk().first().definition, QStringLiteral("book"));
        QCOMPARE(s.onDisk().first().translations,
                 (QMap<QString, QString>{{"fr", "livre"}, {"en", "book"}}));
        const QUuid id = store.words().first().id;
        store.countMeaningOK(id);
        store.countMeaningOK(id);
        QCOMPARE(s.onDisk().first().meaningOK, std::optional<qint64>(2));
        store.applyThemes({{id, QStringLiteral("école")}});
        QCOMPARE(s.onDisk().first().theme, std::optional<QString>(QStringLiteral("école")));
        // An empty answer must not wipe themes given earlier.
        store.applyThemes({});
        QCOMPARE(s.onDisk().first().theme, std::optional<QString>(QStringLiteral("école")));
    }

    // A Chinese record kept with the dictionary's first entry, a name, is
    // mended to the entry its bubble shows, and the mend is on disk: a
    // quit right after it, or the next start, reads it back. A record that
    // needs nothing writes nothing.
    void keptEntriesMendedAreWritten()
    {
        WordsSetup s;
        WordStore &store = s.open();
        // Both entries share the same characters. The capital in the first one's reading goes with
        // the surname, and the kept record below copies that entry.
        const EntryList water{Entry{QStringLiteral("水"), QStringLiteral("水"), QStringLiteral("Shui3"),
                                    {QStringLiteral("surname Shui")}},
                              Entry{QStringLiteral("水"), QStringLiteral("水"), QStringLiteral("shui3"),
                                    {QStringLiteral("water"), QStringLiteral("river")}}};
        SavedWord kept = SavedWord::make(QStringLiteral("水"), QStringLiteral("zh"), QStringLiteral("surname Shui"),
                                         QStringLiteral("喝水"), QStringLiteral("Shuǐ"));
        kept.simp = kept.trad = QStringLiteral("水");
        QVERIFY(store.add(kept));
        // The lookup returns no entry for this word, so it must neither be changed nor be counted
        // in the result of 1.
        QVERIFY(store.add(word(QStringLiteral("eau"))));
        const auto entries = [&water](const QString &w) { return w == u"水" ? water : EntryList{}; };
        QCOMPARE(store.mendKeptEntries(entries), 1);
        const QList<SavedWord> read = WordStore(s.path()).words();
        QCOMPARE(read.size(), 2);
        const auto mended = std::find_if(read.cbegin(), read.cend(), [](const SavedWord &w) { return w.lang == u"zh"; });
        QVERIFY(mended != read.cend());
        // The numbered reading shui3 of the second entry becomes shuǐ, and its glosses are joined
        // into "water; river".
        QCOMPARE(mended->pinyin, QStringLiteral("shuǐ"));
        QCOMPARE(mended->definition, QStringLiteral("water; river"));
        const QByteArray written = s.file();
        QCOMPARE(store.mendKeptEntries(entries), 0);
        QCOMPARE(s.file(), written);
    }

    // A Japanese loanword kept with its loan source run into its
    // translations is read back without it; the file keeps what it holds
    // until the user's next change is written, and then holds the mended
    // text. Other records are read as written.
    void keptLoanwordsReadBackWithoutTheirSource()
    {
        WordsSetup s;
        WordStore &store = s.open();
        // The text is the gloss "coffee", the source "koffie" and the gloss "coffee" run together.
        // The mend keeps the gloss at the end, and likewise turns "coffeekoffiecafé" into "café".
        SavedWord coffee = SavedWord::make(QStringLiteral("コーヒー"), QStringLiteral("ja"),
                                           QStringLiteral("coffeekoffiecoffee"), QStringLiteral("コーヒーを飲む。"));
        coffee.translations.insert(QStringLiteral("fr"), QStringLiteral("coffeekoffiecafé"));
        QVERIFY(store.add(coffee));
        // A text that is a gloss of today, though its end is one too: as written.
        QVERIFY(store.add(SavedWord::make(QStringLiteral("鮎"), QStringLiteral("ja"), QStringLiteral("sweetfish"),
                                          QStringLiteral("鮎を食べる。"))));
        const QByteArray written = s.file();
        const auto glosses = [](const SavedWord &w) {
            return w.word == u"コーヒー" ? QStringList{QStringLiteral("coffee"), QStringLiteral("café")}
                                         : QStringList{QStringLiteral("sweetfish"), QStringLiteral("fish")};
        };
        // Gives an empty record when the word is missing, so a lost word shows as a failed
        // comparison instead of a read past the end of the list.
        const auto kept = [](const QList<SavedWord> &words, const QString &text) {
            const auto it = std::find_if(words.cbegin(), words.cend(),
                                         [&text](const SavedWord &w) { return w.word == text; });
            return it == words.cend() ? SavedWord() : *it;
        };
        // Records are counted, not texts: the definition and the French translation were both
        // mended, and the result is 1.
        QCOMPARE(store.mendLoanSources(glosses), 1);
        QCOMPARE(kept(store.words(), QStringLiteral("コーヒー")).definition, QStringLiteral("coffee"));
        QCOMPARE(kept(store.words(), QStringLiteral("コーヒー")).translations.value(QStringLiteral("fr")),
                 QStringLiteral("café"));
        QCOMPARE(kept(store.words(), QStringLiteral("鮎")).definition, QStringLiteral("sweetfish"));
        QCOMPARE(s.file(), written);
        QCOMPARE(store.mendLoanSources(glosses), 0);
        // The change touches the other record, but a save writes the whole list, and that carries
        // the mended loanword to disk.
        store.countMeaningOK(kept(store.words(), QStringLiteral("鮎")).id);
        QCOMPARE(kept(s.onDisk(), QStringLiteral("コーヒー")).definition, QStringLiteral("coffee"));
        QCOMPARE(kept(s.onDisk(), QStringLiteral("コーヒー")).translations.value(QStringLiteral("fr")),
                 QStringLiteral("café"));
    }

    void seenCountsWaitFiveSecondsAfterTheLastCall()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("Mot")));
        for (int i = 0; i < 10; ++i) {
            // What comes back is not the seen count, which climbs to 10. It stays at 1, the stars
            // of a word kept once.
            QCOMPARE(store.noteSeen(QStringLiteral("mot"), QStringLiteral("fr")), std::optional<qint64>(1));
            s.platform->clock->advance(200);
        }
        QCOMPARE(store.words().first().seen, std::optional<qint64>(10));
        QVERIFY(!s.onDisk().first().seen);
        // The last call was 200 ms ago, so this stops 1 ms short of the delay. With 5000 ms, 4799
        // more make 4999 since that call but 6799 since the first, so a delay counted from the
        // first call would have written already.
        s.platform->clock->advance(WordStore::kSeenSaveDelayMs - 200 - 1);
        QVERIFY(!s.onDisk().first().seen);
        s.platform->clock->advance(1);
        QCOMPARE(s.onDisk().first().seen, std::optional<qint64>(10));
        QVERIFY(!store.hasPendingSave());
    }

    // On a full disk a kept word stays in memory, the user is told once
    // why it cannot be saved, and the save is tried again: at the next
    // change, after a while, and when the program quits.
    void aWordKeptOnAFullDiskIsSavedLater()
    {
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        WordsSetup s;
        const QString path = disk.filePath(QStringLiteral("mots.json"));
        WordStore store(path);
        QVERIFY(store.add(word(QStringLiteral("avant"))));
        QVERIFY(store.lastSaveSucceeded());
        disk.fill();
        QVERIFY(store.add(word(QStringLiteral("plein"))));
        QVERIFY(!store.lastSaveSucceeded());
        QVERIFY(store.hasPendingSave());
        QVERIFY(store.isSaved(QStringLiteral("plein"), QStringLiteral("fr")));
        // The failed save must leave the earlier file whole, not cut short or empty.
        QCOMPARE(wordsOf(SavedWordFile::decode(readAll(path)).value_or(QList<SavedWord>())), QStringList{"avant"});
        QVERIFY(store.add(word(QStringLiteral("encore"))));
        s.platform->clock->advance(DataSafety::kNoticeDelayMs);
        const QStringList told = toastTexts(*s.platform);
        QCOMPARE(told.size(), 1); // once, not at every failed save
        // The notice carries the system's own reason, such as "No space left on device", beside
        // the French sentence checked next.
        QVERIFY2(told.first().contains(QStringLiteral("space"), Qt::CaseInsensitive), qPrintable(told.first()));
        QVERIFY(told.first().contains(QStringLiteral("ne peuvent pas être enregistrés")));

        // Space comes back: the timer's retry writes every waiting change.
        disk.release();
        s.platform->clock->advance(WordStore::kRetryDelayMs);
        QVERIFY(store.lastSaveSucceeded());
        QVERIFY(!store.hasPendingSave());
        QCOMPARE(wordsOf(SavedWordFile::decode(readAll(path)).value_or(QList<SavedWord>())),
                 (QStringList{"encore", "plein", "avant"}));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mots.json"});

        // Full again, then the program quits with space back: the quit saves.
        disk.fill();
        QVERIFY(store.add(word(QStringLiteral("dernier"))));
        QVERIFY(!store.lastSaveSucceeded());
        disk.release();
        // A quit asked for before exec() starts would have no effect, so it is queued to run
        // inside the loop. The clock is not moved meanwhile, so the write comes from the quit and
        // not from the retry timer.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QCOMPARE(wordsOf(SavedWordFile::decode(readAll(path)).value_or(QList<SavedWord>())).first(),
                 QStringLiteral("dernier"));
        s.platform->clock->advance(DataSafety::kNoticeDelayMs);
        QCOMPARE(toastTexts(*s.platform).size(), 2); // a new failure after a success is told again
    }

    void filesLeftAsideByACrashAreRemovedAtStart()
    {
        WordsSetup s;
        QVERIFY(writeFile(s.path(), "[]"));
        const QString dir = Platform::get().dataDir;
        QVERIFY(writeFile(dir + QStringLiteral("/mots.json.orlyn-save-k2j4h5g"), QByteArray(1000, '[')));
        QVERIFY(writeFile(dir + QStringLiteral("/mots.json.QwErTy"), QByteArray(1000, '[')));
        // This suffix is six letters long like the one above, so the clean-up cannot go by length
        // alone: a copy the user may have made has to survive.
        QVERIFY(writeFile(dir + QStringLiteral("/mots.json.backup"), "[]"));
        s.open();
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"mots.json", "mots.json.backup"}));
    }

    void quittingWritesTheWaitingSeenCounts()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("mot")));
        store.noteSeen(QStringLiteral("mot"), QStringLiteral("fr"));
        QVERIFY(!s.onDisk().first().seen);
        // The clock stands still in this test, so the delayed save cannot come due and the quit is
        // what writes the count.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec(); // announces the quit on its way out
        QCOMPARE(s.onDisk().first().seen, std::optional<qint64>(1));
        QVERIFY(!store.hasPendingSave());
    }

    void sourceOfAKeptWord_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("source"); // empty: none
        QTest::addRow("current work, trimmed") << " \tLe Film  " << "" << "Le Film";
        QTest::addRow("only white space") << "  \t" << "" << "";
        QTest::addRow("globe mark") << "🌐" << "" << "";
        QTest::addRow("given by the caller") << "Le Film" << "Un livre" << "Un livre";
    }
    void sourceOfAKeptWord()
    {
        QFETCH(QString, work);
        QFETCH(QString, given);
        QFETCH(QString, source);
        WordsSetup s;
        auto context = std::make_shared<FixedWork>();
        context->title = work;
        // The places are front window, current work, place rules and themes. The store has to cope
        // with the ones left null.
        WordStore &store = s.open({nullptr, context, nullptr, nullptr});
        SavedWord w = word(QStringLiteral("mot"));
        // Left unset, the source is filled in from the current work; set by the caller, it wins
        // over it.
        if (!given.isEmpty())
            w.source = given;
        store.add(w);
        QCOMPARE(s.onDisk().first().source.value_or(QString()), source);
    }

    void placeOfAKeptWord_data()
    {
        QTest::addColumn<bool>("ownWindow");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("app");
        QTest::addRow("another program") << false << "Livre" << "Okular";
        QTest::addRow("our own window") << true << "" << "";
    }
    void placeOfAKeptWord()
    {
        QFETCH(bool, ownWindow);
        QFETCH(QString, place);
        QFETCH(QString, app);
        WordsSetup s;
        FrontWindow front{QStringLiteral("Okular"), QStringLiteral("Okular"), QStringLiteral("A") + QString(200, u'B'),
                          ownWindow};
        auto places = std::make_shared<RecordingPlaces>();
        auto themes = std::make_shared<CountingThemes>();
        WordStore &store = s.open({std::make_shared<FixedActiveWindow>(front), nullptr, places, themes});
        store.add(word(QStringLiteral("mot")));
        const SavedWord kept = s.onDisk().first();
        QCOMPARE(kept.place.value_or(QString()), place);
        QCOMPARE(kept.app.value_or(QString()), app);
        // Classification is asked for once per kept word, even when the word has no place because
        // it was read in our own window.
        QCOMPARE(themes->scheduled, 1);
        // The title has 1 + 200 = 201 characters and is cut to 120, one a and 119 b. The id and
        // the title arrive in lower case, while the program's name keeps its capital.
        if (!ownWindow)
            QCOMPARE(places->asked, QStringList{QStringLiteral("Okular|okular|a") + QString(119, u'b')});
        // A word that comes with its place keeps it.
        SavedWord placed = word(QStringLiteral("autre"));
        placed.place = QStringLiteral("PDF");
        store.add(placed);
        QCOMPARE(s.onDisk().first().place, std::optional<QString>(QStringLiteral("PDF")));
        // A place given by the caller stands alone: the front window's program is not recorded
        // beside it.
        QVERIFY(!s.onDisk().first().app);
    }

    // The program a word was read in is the window under the read, not the
    // one that has the keyboard focus (a browser clicked a moment before).
    void placeOfAKeptWordIsTheWindowItWasReadIn_data()
    {
        QTest::addColumn<QPoint>("read");
        QTest::addColumn<bool>("pointedIsOurs");
        QTest::addColumn<QString>("app");
        // The point (50, 60) lies in the 200 by 200 area of the pointed window, while (500, 600)
        // lies outside it. With no window under the point, or one of our own, the store falls back
        // to the window that has the focus.
        QTest::addRow("read in a text window") << QPoint(50, 60) << false << "Mousepad";
        QTest::addRow("read where no window is") << QPoint(500, 600) << false << "firefox-esr";
        QTest::addRow("read in our own window") << QPoint(50, 60) << true << "firefox-esr";
    }
    void placeOfAKeptWordIsTheWindowItWasReadIn()
    {
        QFETCH(QPoint, read);
        QFETCH(bool, pointedIsOurs);
        QFETCH(QString, app);
        WordsSetup s;
        auto windows = std::make_shared<FixedActiveWindow>(
            FrontWindow{QStringLiteral("firefox-esr"), QStringLiteral("Navigator"), QStringLiteral("Actualités")});
        windows->pointed = FrontWindow{QStringLiteral("Mousepad"), QStringLiteral("mousepad"), QStringLiteral("notes.txt"),
                                       pointedIsOurs};
        windows->pointedArea = QRect(0, 0, 200, 200);
        auto places = std::make_shared<RecordingPlaces>();
        WordStore &store = s.open({windows, nullptr, places, std::make_shared<CountingThemes>(),
                                   [read] { return std::optional<QPoint>(read); }});
        store.add(word(QStringLiteral("mot")));
        QCOMPARE(s.onDisk().first().app.value_or(QString()), app);
        QCOMPARE(places->asked.size(), 1);
        // The rules must be asked about the same window whose name is saved, or the place and the
        // program would disagree.
        QVERIFY2(places->asked.first().startsWith(app + u'|'), qPrintable(places->asked.first()));
    }
};

// Starts an application object without a display. The quit tests and the path of the child's
// program depend on it.
QTEST_GUILESS_MAIN(WordStoreTest)
#include "tst_wordstore.moc"
