/*
 * Takes the two stored files of work terms through encoding, loading, setting aside, interrupted
 * saves and retries. Most tests put files into a ContextFixture's folder, make a context, change a
 * term and compare the disk with the memory; a second make() on the same fixture stands for the
 * next start. Failures come from a replaced rename in DurableFile's layer, from a small disk or
 * from failing reads. A replaced layer is a local object, so each test that sets one puts nullptr
 * back before the object goes.
 */
#include "contextfixture.h"
#include "datasafety.h"
#include "durablefile.h"
#include "failingreads.h"
#include "glossaryfiles.h"
#include "journalfile.h"
#include "smalldisk.h"

#include <QJsonArray>
#include <QTest>

namespace {
const QString kWork = QStringLiteral("Frieren");
const QByteArray kGlossary = R"({"Frieren":{"芙莉莲":"Frieren"}})";
// The same work and term as in kGlossary, but with nothing chosen: a chosen mark found later can
// only come from a save made by the test.
const QByteArray kVersions = R"({"variants":{"Frieren":{"芙莉莲":["Frieren"]}},"chosen":[],"banned":{}})";
} // namespace

// The two files of the work terms: what loads, what is set aside, what the
// next save writes and what it never writes over.
class GlossaryFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Both files are plain JSON that any reader decodes to what was saved:
    // quotes, backslashes, control characters, bars, characters beyond the
    // first plane, empty lists and works.
    void encodedFilesReadBack_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("translation");
        QTest::addRow("plain") << "Frieren" << "芙莉莲" << "Frieren";
        QTest::addRow("quotes and backslashes") << "Le \"Roi\" \\ Singe" << "悟\"空" << "C:\\dos \"x\"";
        QTest::addRow("control characters") << QStringLiteral("a\tb\nc\u0001\u001f") << "\b\f\r"
                                            << QStringLiteral("\u007f end");
        QTest::addRow("bars and escapes") << "A|B\\|C" << "|" << "\\|";
        QTest::addRow("beyond the first plane") << QStringLiteral("𠀀 𝄞 🧝") << QStringLiteral("𠮷野家")
                                                << QStringLiteral("😀");
        QTest::addRow("empty strings") << "" << "" << "";
        QTest::addRow("a leading byte-order mark") << QStringLiteral("\uFEFFWerk") << QStringLiteral("\uFEFF术语")
                                                  << QStringLiteral("\uFEFFterme");
    }
    void encodedFilesReadBack()
    {
        QFETCH(QString, work);
        QFETCH(QString, term);
        QFETCH(QString, translation);
        // A second term and a second work bring the separators between entries into play. In the
        // "empty strings" row the empty string is itself a work and a term, and has to come back
        // as a key.
        const GlossaryFiles::Glossary glossary{
            {work, {{term, translation}, {QStringLiteral("安静"), QStringLiteral("Stille")}}},
            {QStringLiteral("Zweite"), {{term, translation}}}};
        const QByteArray g = GlossaryFiles::encode(glossary);
        QCOMPARE(GlossaryFiles::decodeGlossary(g), std::optional(glossary));
        // Strict JSON: a control character is never written raw, even where
        // a lenient reader would take it.
        for (const char c : g)
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20, g.constData());
        // The same document as a JSON library writes.
        QJsonObject expected;
        for (auto w = glossary.cbegin(); w != glossary.cend(); ++w) {
            QJsonObject terms;
            for (auto t = w.value().cbegin(); t != w.value().cend(); ++t)
                terms.insert(t.key(), t.value());
            expected.insert(w.key(), terms);
        }
        QJsonParseError error;
        QCOMPARE(QJsonDocument::fromJson(g, &error).object(), expected);
        QCOMPARE(error.error, QJsonParseError::NoError);

        GlossaryFiles::Versions versions;
        versions.variants[work][term] = {translation, QStringLiteral("x")};
        // An empty list and, below, a work without terms must come back as such: a decoder that
        // dropped them would return different versions.
        versions.variants[work][QStringLiteral("空")] = {};
        versions.variants[QStringLiteral("Leer")] = {};
        // The second entry is a bare translation without the form of a key. The encoder and
        // decoder have to carry chosen entries as plain strings, whatever they hold.
        versions.chosen = {GlossaryFiles::chosenKey(work, term), translation};
        versions.banned[work][term] = {translation};
        const QByteArray v = GlossaryFiles::encode(versions);
        QCOMPARE(GlossaryFiles::decodeVersions(v), std::optional(versions));
        // The cast matters where char is signed: the UTF-8 bytes of 芙, E8 8A 99, would be negative
        // there and fail a comparison meant for control characters alone.
        for (const char c : v)
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20, v.constData());
        const QJsonObject root = QJsonDocument::fromJson(v, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about
        // the order of the members in the file.
        QCOMPARE(root.keys(), (QStringList{"banned", "chosen", "variants"}));
        // The order within a list counts too: the translation was put in before "x" and must stay
        // before it.
        QCOMPARE(root.value(u"variants").toObject().value(work).toObject().value(term).toArray(),
                 (QJsonArray{translation, QStringLiteral("x")}));

        // A start after a stop between the two files' writes takes both from
        // the pair file, and writes them again.
        const auto pair = GlossaryFiles::decodePair(GlossaryFiles::encodePair(g, v));
        QVERIFY(pair);
        QCOMPARE(GlossaryFiles::decodeGlossary(pair->first), std::optional(glossary));
        QCOMPARE(GlossaryFiles::decodeVersions(pair->second), std::optional(versions));
    }

    void noFilesAtFirstStart()
    {
        ContextFixture f;
        auto ctx = f.make();
        QVERIFY(ctx->glossary().isEmpty());
        QCOMPARE(ctx->extra(), SourceContext::Extra());
        // Loading alone creates no glossary file. The first change below has to bring both files
        // into being, without any message to the user.
        QVERIFY(!QFile::exists(f.glossaryPath()));
        ctx->setTermTranslation(QStringLiteral("芙莉莲"), QStringLiteral("Frieren"), kWork);
        QVERIFY(QFile::exists(f.glossaryPath()));
        QVERIFY(QFile::exists(f.versionsPath()));
        QVERIFY(f.toasts.isEmpty());
    }

    void brokenFiles_data()
    {
        // Each row breaks exactly one of the two files, so the two flags are opposite in every
        // row: the sound file must load although its neighbour is set aside.
        QTest::addColumn<QByteArray>("glossary");
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<bool>("glossaryLoads");
        QTest::addColumn<bool>("versionsLoad");
        QTest::addRow("a numeric translation") << QByteArray(R"({"Frieren":{"芙莉莲":1}})") << kVersions << false
                                               << true;
        QTest::addRow("a string in place of a work's terms")
            << QByteArray(R"({"Frieren":"x"})") << kVersions << false << true;
        QTest::addRow("versions without chosen")
            << kGlossary << QByteArray(R"({"variants":{},"banned":{}})") << true << false;
        // The variants here are well formed and not empty. If the file were taken in spite of the
        // missing member, extra().variants would hold Frieren; an empty result shows that the
        // whole file was refused.
        QTest::addRow("versions without banned")
            << kGlossary << QByteArray(R"({"variants":{"Frieren":{"芙莉莲":["Frieren"]}},"chosen":[]})") << true
            << false;
        QTest::addRow("a number among the variants")
            << kGlossary << QByteArray(R"({"variants":{"F":{"a":[1]}},"chosen":[],"banned":{}})") << true << false;
        QTest::addRow("glossary not JSON") << QByteArray("{\"Frieren\":") << kVersions << false << true;
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, glossary);
        QFETCH(QByteArray, versions);
        QFETCH(bool, glossaryLoads);
        QFETCH(bool, versionsLoad);
        ContextFixture f;
        QVERIFY(ContextFixture::write(f.glossaryPath(), glossary));
        QVERIFY(ContextFixture::write(f.versionsPath(), versions));
        auto ctx = f.make();
        QCOMPARE(ctx->glossary().isEmpty(), !glossaryLoads);
        QCOMPARE(ctx->extra().variants.isEmpty(), !versionsLoad);
        // Exactly one file went aside under a ".broken-" name, and the checks below show it was
        // moved: the usual name is free again for the broken file and still taken by the sound
        // one.
        QCOMPARE(f.asideFiles().size(), 1);
        QCOMPARE(QFile::exists(f.glossaryPath()), glossaryLoads);
        QCOMPARE(QFile::exists(f.versionsPath()), versionsLoad);
        // The notice comes through the platform's toasts after a delay. One millisecond past that
        // delay it must have been shown, and only once.
        f.platform.clock->advance(DataSafety::kNoticeDelayMs + 1);
        QCOMPARE(f.platform.toasts->shown().size(), 1);
        // The next save writes a fresh file under the usual name.
        ctx->setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
        QCOMPARE(ContextFixture::readObject(f.glossaryPath()).value(kWork).toObject().value(u"菲伦").toString(),
                 QStringLiteral("Fern"));
        // Still the one from the start: saving over the freed name sets nothing else aside, so the
        // broken bytes remain the only copy kept.
        QCOMPARE(f.asideFiles().size(), 1);
    }

    // A surplus member is tolerated at load, unlike a missing one in brokenFiles(). The save
    // builds the file from the three known members alone, so "note" does not come back.
    void aFourthMemberIsDroppedAtTheNextSave()
    {
        ContextFixture f;
        QVERIFY(ContextFixture::write(
            f.versionsPath(), R"({"variants":{"Frieren":{"芙莉莲":["Frieren"]}},"chosen":[],"banned":{},"note":1})"));
        auto ctx = f.make();
        QCOMPARE(ctx->variants(QStringLiteral("芙莉莲"), kWork), QStringList{QStringLiteral("Frieren")});
        QVERIFY(f.asideFiles().isEmpty());
        ctx->setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
        const QJsonObject written = ContextFixture::readObject(f.versionsPath());
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("banned"), QStringLiteral("chosen"),
                                              QStringLiteral("variants")}));
    }

    // A file that exists but cannot be read may hold the user's glossary:
    // it is never replaced, whatever the operations after.
    void aFileThatCannotBeReadIsNeverOverwritten()
    {
        ContextFixture f;
        // A folder in the file's place cannot be read, also by root.
        QVERIFY(QDir().mkpath(f.glossaryPath()));
        QVERIFY(ContextFixture::write(f.versionsPath(), kVersions));
        QStringList renamedTo;
        DurableFile::Layer layer = DurableFile::realLayer();
        const auto realRename = layer.rename;
        // Passes each rename on and keeps its target. That shows every attempt to put a file in
        // place, also one that the system would refuse because a folder stands there.
        layer.rename = [&renamedTo, realRename](const char *from, const char *to) {
            renamedTo << QString::fromLocal8Bit(to);
            return realRename(from, to);
        };
        DurableFile::setLayer(&layer);
        {
            // The context lives in its own block so that it is destroyed while the recording layer
            // is still set; a write made at its end would be recorded as well.
            auto ctx = f.make();
            QVERIFY(ctx->glossary().isEmpty());
            ctx->setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
            // A second way to change the glossary: the terms come from a line of an AI answer
            // instead of the user's own choice, and must respect the same rule.
            ctx->learnTerms(QStringLiteral("Termes : 菲伦 = Fern"), QString());
        }
        DurableFile::setLayer(nullptr);
        QVERIFY(!renamedTo.contains(f.glossaryPath()));
        // Only the unreadable file is held back. The versions file could be read, so its save
        // still goes through.
        QVERIFY(renamedTo.contains(f.versionsPath()));
        QVERIFY(QFileInfo(f.glossaryPath()).isDir());
        QVERIFY(f.asideFiles().isEmpty());
    }

    // The program stopped in the middle of a save (the failing rename stands
    // for the stop: nothing after it reaches the disk): the next start finds
    // the glossary and its versions as one pair, never a new translation
    // without its chosen mark.
    void aStopInTheMiddleOfASaveLeavesAConsistentPair_data()
    {
        QTest::addColumn<QString>("stopAt");
        QTest::addColumn<QString>("term");
        // By the time the rename onto glossaire.json fails, the pair file is already in place. So
        // the next start must find the new translation even though neither of the two files has
        // changed.
        QTest::addRow("before the glossary") << QStringLiteral("glossaire.json") << QStringLiteral("芙莉莲");
        // Here glossaire.json already holds the new translation while glossaire-versions.json
        // lacks its mark; the pair file has to supply the missing half.
        QTest::addRow("between the two files") << QStringLiteral("glossaire-versions.json") << QStringLiteral("芙莉莲");
        // Recovery decodes the pair first and then the document inside it. A decoder that dropped
        // a leading U+FEFF at either step would return a different term, and the lookup would find
        // nothing.
        QTest::addRow("between the two files, a term with a leading byte-order mark")
            << QStringLiteral("glossaire-versions.json") << QStringLiteral("\uFEFF芙莉莲");
    }
    void aStopInTheMiddleOfASaveLeavesAConsistentPair()
    {
        QFETCH(QString, stopAt);
        QFETCH(QString, term);
        ContextFixture f;
        QVERIFY(ContextFixture::write(f.glossaryPath(), kGlossary));
        QVERIFY(ContextFixture::write(f.versionsPath(), kVersions));
        // The layer's rename gets paths as bytes in the file system's encoding, so the name to
        // stop at is encoded the same way before the two are compared.
        const QByteArray stop = QFile::encodeName(f.dir.filePath(stopAt));
        bool stopped = false;
        DurableFile::Layer layer = DurableFile::realLayer();
        const auto realRename = layer.rename;
        // Once the target has been met, stopped stays true and each later rename fails too, also
        // one onto another file. A single failure would let the context carry on, which a stopped
        // program cannot do.
        layer.rename = [&stopped, stop, realRename](const char *from, const char *to) {
            stopped = stopped || stop == to;
            if (!stopped)
                return realRename(from, to);
            // The failure is reported as rename() does it: -1, with the reason in errno.
            errno = EIO;
            return -1;
        };
        const QString chosen = QStringLiteral("Frieren la magicienne");
        DurableFile::setLayer(&layer);
        {
            // The context is destroyed before the real layer returns. Otherwise a save at its end
            // could repair the files and hide the interrupted state.
            auto ctx = f.make();
            ctx->setTermTranslation(term, chosen, kWork);
        }
        DurableFile::setLayer(nullptr);
        QVERIFY(stopped);

        // The restart runs on the real layer and meets only what was on the disk at the moment of
        // the stop.
        auto again = f.make();
        QCOMPARE(again->glossary().value(kWork).value(term), chosen);
        QVERIFY(again->isChosen(term, kWork));
        // The start wrote the pair into both files and let the pair file go.
        QCOMPARE(ContextFixture::readObject(f.glossaryPath()).value(kWork).toObject().value(term).toString(), chosen);
        QVERIFY(ContextFixture::readObject(f.versionsPath())
                    .value(u"chosen")
                    .toArray()
                    .contains(GlossaryFiles::chosenKey(kWork, term)));
        // Hidden files are listed too, so a leftover temporary file would show as well as the pair
        // file. The list is sorted by name: "-" comes before ".", which puts the versions first.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("glossaire-versions.json"), QStringLiteral("glossaire.json")}));
    }

    // The pair file could not be written: the two files are left as they
    // were, an older pair that agrees with itself, and the change waits in
    // memory until the pair can be written first.
    void aPairThatCannotBeWrittenLeavesBothFilesAsTheyWere()
    {
        ContextFixture f;
        QVERIFY(ContextFixture::write(f.glossaryPath(), kGlossary));
        QVERIFY(ContextFixture::write(f.versionsPath(), kVersions));
        const QByteArray pair = QFile::encodeName(f.dir.filePath(QStringLiteral("glossaire-paire.json")));
        bool refused = false;
        DurableFile::Layer layer = DurableFile::realLayer();
        const auto realRename = layer.rename;
        // Only the rename onto the pair file fails; the others would succeed. If both files keep
        // their old bytes, it is because the save gave up after the pair, not because it was
        // blocked.
        layer.rename = [&refused, pair, realRename](const char *from, const char *to) {
            if (pair != to)
                return realRename(from, to);
            refused = true;
            errno = EIO;
            return -1;
        };
        // Made before the layer is replaced, so the start itself reads and writes normally.
        auto ctx = f.make();
        const QString term = QStringLiteral("菲伦");
        DurableFile::setLayer(&layer);
        ctx->setTermTranslation(term, QStringLiteral("Fern"), kWork);
        // The real layer is back before the clock moves, so the retry that falls due below can
        // write the pair.
        DurableFile::setLayer(nullptr);
        QVERIFY(refused);
        QCOMPARE(ContextFixture::read(f.glossaryPath()), kGlossary);
        QCOMPARE(ContextFixture::read(f.versionsPath()), kVersions);
        // The failed save does not undo the change: the context already answers with the new
        // translation.
        QCOMPARE(ctx->glossary().value(kWork).value(term), QStringLiteral("Fern"));

        // Nothing but time passes here; no new change is made. The write therefore has to come
        // from the retry.
        f.platform.clock->advance(JournalFile::kRetryDelayMs);
        QCOMPARE(ContextFixture::readObject(f.glossaryPath()).value(kWork).toObject().value(term).toString(),
                 QStringLiteral("Fern"));
        QVERIFY(ContextFixture::readObject(f.versionsPath())
                    .value(u"chosen")
                    .toArray()
                    .contains(GlossaryFiles::chosenKey(kWork, term)));
    }

    // On a full disk the glossary stays in memory, the user is told once
    // (not once per file), and the pair is written once space is back.
    void aGlossaryChangedOnAFullDiskIsToldOnceAndWrittenLater()
    {
        SmallDisk disk(128);
        // Where no small disk can be mounted the test is skipped with the reason, since without
        // one there is no full disk to meet.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        ContextFixture f;
        SourceContextServices services = f.services();
        // Both paths move to the small disk, while the defaults, clock and toasts stay those of
        // the fixture. The struct is changed before the context is built from it.
        services.glossaryPath = disk.filePath(QStringLiteral("glossaire.json"));
        services.versionsPath = disk.filePath(QStringLiteral("glossaire-versions.json"));
        SourceContext ctx(services);
        const QString term = QStringLiteral("芙莉莲");
        // This save still has room. It leaves "Frieren" on the disk as the old state that the
        // checks below expect to find untouched.
        ctx.setTermTranslation(term, QStringLiteral("Frieren"), kWork);
        disk.fill();
        // Two changes on the full disk, each touching both files. One toast for all of it shows
        // that messages are not counted per file or per change.
        ctx.setTermTranslation(term, QStringLiteral("Frieren la magicienne"), kWork);
        ctx.setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
        // The clock runs on while the disk is still full: retries that fail in that time must
        // neither add a toast nor damage the older file.
        f.platform.clock->advance(60000 - JournalFile::kRetryDelayMs / 2);
        QCOMPARE(f.platform.toasts->shown().size(), 1);
        QCOMPARE(ContextFixture::readObject(services.glossaryPath).value(kWork).toObject().value(term).toString(),
                 QStringLiteral("Frieren"));

        disk.release();
        // A retry already waiting is at most one delay away, so advancing by a whole delay is
        // enough to reach it.
        f.platform.clock->advance(JournalFile::kRetryDelayMs);
        const QJsonObject glossary = ContextFixture::readObject(services.glossaryPath).value(kWork).toObject();
        QCOMPARE(glossary.value(term).toString(), QStringLiteral("Frieren la magicienne"));
        QCOMPARE(glossary.value(QStringLiteral("菲伦")).toString(), QStringLiteral("Fern"));
        QVERIFY(ContextFixture::readObject(services.versionsPath)
                    .value(u"chosen")
                    .toArray()
                    .contains(GlossaryFiles::chosenKey(kWork, QStringLiteral("菲伦"))));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("glossaire-versions.json"), QStringLiteral("glossaire.json")}));
        // The successful write is silent: the count is still the one from the full disk.
        QCOMPARE(f.platform.toasts->shown().size(), 1);
    }

    // A read that fails is met by root too: the file keeps its bytes.
    void anUnreadableFileKeepsItsBytes()
    {
        ContextFixture f;
        QVERIFY(ContextFixture::write(f.glossaryPath(), kGlossary));
        {
            // Declared before the context, so it is destroyed after it: reads keep failing for the
            // context's whole life. The comparison below runs once they work again.
            const FailingReads failing;
            auto ctx = f.make();
            ctx->setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
        }
        QCOMPARE(ContextFixture::read(f.glossaryPath()), kGlossary);
    }

    void chosenMarksOfTitlesWithABar_data()
    {
        QTest::addColumn<QString>("workA");
        QTest::addColumn<QString>("termA");
        QTest::addColumn<QString>("workB");
        QTest::addColumn<QString>("termB");
        // Joined plainly, both pairs would give "A|B|C", and one mark would stand for two
        // different terms.
        QTest::addRow("bar in the title") << QStringLiteral("A|B") << QStringLiteral("C") << QStringLiteral("A")
                                          << QStringLiteral("B|C");
        // Joined plainly, the first pair gives "A\|B". If a bar in a title is written as "\|",
        // that would read as one title with a bar in it, so the backslash needs escaping as well.
        QTest::addRow("backslash before the bar") << QStringLiteral("A\\") << QStringLiteral("B")
                                                  << QStringLiteral("A") << QStringLiteral("\\B");
    }
    void chosenMarksOfTitlesWithABar()
    {
        QFETCH(QString, workA);
        QFETCH(QString, termA);
        QFETCH(QString, workB);
        QFETCH(QString, termB);
        ContextFixture f;
        auto ctx = f.make();
        ctx->setTermTranslation(termA, QStringLiteral("one"), workA);
        ctx->setTermTranslation(termB, QStringLiteral("two"), workB);
        // Two marks for two terms: had the keys been equal, the second choice would have been
        // taken for the first.
        QCOMPARE(ctx->extra().chosen.size(), 2);
        // Forgetting one term must take away its own mark and no other, in memory and, after the
        // second make(), in the file.
        ctx->forgetTerm(termB, workB);
        QVERIFY(ctx->isChosen(termA, workA));
        QVERIFY(!ctx->isChosen(termB, workB));
        // Still readable in the file, and read back the same.
        auto again = f.make();
        QVERIFY(again->isChosen(termA, workA));
        QVERIFY(!again->isChosen(termB, workB));
    }

    // Without a bar or a backslash the key is the plain join of title and term. Changing that form
    // would make marks already stored in files stop matching.
    void plainMarksReadAsBefore()
    {
        QCOMPARE(GlossaryFiles::chosenKey(QStringLiteral("Frieren"), QStringLiteral("芙莉莲")),
                 QStringLiteral("Frieren|芙莉莲"));
    }
};

// No GUI is needed, only a QCoreApplication. The moc file is included below because the Q_OBJECT
// class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(GlossaryFilesTest)
#include "tst_glossaryfiles.moc"
