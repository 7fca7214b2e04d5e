/*
 * Checks how services behave with and without the loadable modules behind them. Each service
 * wrapper looks for its library in PlatformModule's folders; when that fails it gives its
 * "unavailable" answer and one report goes to the reporter, which the tests collect in a shared
 * list. The order of the tests matters: the first needs the default folders, and later ones
 * replace them for the whole process. The last uses the built modules and expects no reports.
 */
#include "modulebackends.h"
#include "platformmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// What one service answers without its backend, and whether that is the
// interface's "unavailable" answer.
using Probe = std::function<bool()>;

// Shared by all tests, because the reporter is set for the whole process. A test calls
// keepReports() before the part whose messages it counts.
QStringList reported;

void keepReports()
{
    reported.clear();
    PlatformModule::setReporter([](const QString &message) { reported << message; });
}

} // namespace

// Lets QtTest carry a Probe in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Probe)

class PlatformModuleTest : public QObject
{
    Q_OBJECT

private slots:
    // Before any folder is set: only the program's own folders, whatever the
    // current folder holds.
    void searchesOnlyTheProgramsFolders()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // A real, working module, so the recognizer would give an answer if the current folder
        // were searched. A dummy file would fail to load either way and prove nothing.
        QVERIFY(QFile::copy(QStringLiteral(ORLYN_MODULE_DIR "/orlyn-cld2.so"), elsewhere.filePath("orlyn-cld2.so")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        keepReports();
        const QStringList folders = PlatformModule::folders();
        const bool answered = !ModuleLanguageRecognizer()
                                   .hypotheses(QStringLiteral("Je voudrais un café et un croissant, s'il vous plaît."),
                                               {QStringLiteral("fr"), QStringLiteral("en")}, 1)
                                   .isEmpty();
        // Goes back before any check is made. A failing check returns from the function at once,
        // and the remaining tests would then run in a folder that is deleted. This is why the
        // results are held in variables first.
        QDir::setCurrent(before);
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders.first(), QCoreApplication::applicationDirPath());
        QVERIFY(!folders.contains(elsewhere.path()));
        QVERIFY2(!answered, "a module in the current folder was opened");
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(QStringLiteral("cld2")), qPrintable(reported.first()));
    }

    // Each probe returns true when its service gives the unavailable answer. Some modules serve
    // several rows, because each service has to cope with the missing library by itself.
    void unavailableWithoutItsModule_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<Probe>("unavailable");
        QTest::addRow("language recognition") << "cld2" << Probe([] {
            return ModuleLanguageRecognizer()
                .hypotheses(QStringLiteral("Je voudrais un café."), {QStringLiteral("fr")}, 1)
                .isEmpty();
        });
        QTest::addRow("Japanese readings") << "mecab" << Probe([] {
            return !ModuleJapaneseTranscriber().latinWords(QStringLiteral("食べました")).has_value();
        });
        QTest::addRow("Japanese lemmas") << "mecab" << Probe([] {
            return !ModuleWordTagger::mecab()->lemma(QStringLiteral("食べ"), QStringLiteral("食べました"),
                                                     QStringLiteral("ja"));
        });
        QTest::addRow("Hunspell lemmas") << "hunspell" << Probe([] {
            return !ModuleWordTagger::hunspell()->lemma(QStringLiteral("chevaux"), QStringLiteral("les chevaux"),
                                                        QStringLiteral("fr"));
        });
        QTest::addRow("Hunspell word lists") << "hunspell" << Probe([] {
            return !ModuleWordTagger::hunspell()->knows(QStringLiteral("maison"), QStringLiteral("fr"));
        });
        QTest::addRow("secret read") << "secrets" << Probe([] {
            return ModuleSecretStore(QStringLiteral("app.orlyn.test")).get(QStringLiteral("claude")).isEmpty();
        });
        // A write must say that it failed: set() returns false, so the caller does not believe the
        // secret was kept.
        QTest::addRow("secret write refused") << "secrets" << Probe([] {
            return !ModuleSecretStore(QStringLiteral("app.orlyn.test")).set(QStringLiteral("claude"),
                                                                            QStringLiteral("sk-1"));
        });
        QTest::addRow("speech") << "speech" << Probe([] {
            ModuleSpeechEngine speech;
            bool ran = false;
            // With no engine the callback must not run, otherwise a caller would start speaking
            // with nothing behind it.
            speech.whenReady([&ran] { ran = true; });
            return !ran && speech.voices().isEmpty() && !speech.systemVoice(QStringLiteral("fr"));
        });
        QTest::addRow("Accessibility") << "atspi" << Probe([] { return !makeModuleAccessibleDesktop(); });
        QTest::addRow("magnifier") << "gio" << Probe([] {
            ModuleScreenMagnifier magnifier;
            return !magnifier.enabled() && !magnifier.factor();
        });
    }

    // A missing module, or a file of that name that is no library: the
    // service answers as unavailable and the log names the module, once.
    void unavailableWithoutItsModule()
    {
        QFETCH(QString, module);
        QFETCH(Probe, unavailable);
        QTemporaryDir empty;
        QTemporaryDir broken;
        QVERIFY(empty.isValid() && broken.isValid());
        // Carries the exact file name that is looked for, such as orlyn-cld2.so, so the file is
        // found and it is the loading that fails.
        QFile junk(broken.filePath(QStringLiteral("orlyn-%1.so").arg(module)));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a shared library\n");
        junk.close();
        for (const QString &folder : {empty.path(), broken.path()}) {
            // The folders are set again for each round, and a failure must then be reported
            // afresh. The list is cleared afterwards, so exactly one message is expected per
            // folder.
            PlatformModule::setFoldersForTesting({folder});
            keepReports();
            QVERIFY(unavailable());
            QVERIFY(unavailable()); // asked again: still an answer, no new report
            QCOMPARE(reported.size(), 1);
            QVERIFY2(reported.first().contains(module), qPrintable(reported.first()));
        }
    }

    // A library that is not the module asked for (it lacks the entry).
    void moduleWithoutItsEntry()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A genuine library under another module's name: it loads, and only the search for the
        // entry function fails. The report has to name that function, since the file itself was
        // found.
        QVERIFY(QFile::copy(QStringLiteral(ORLYN_MODULE_DIR "/orlyn-gio.so"), folder.filePath("orlyn-cld2.so")));
        PlatformModule::setFoldersForTesting({folder.path()});
        keepReports();
        QVERIFY(ModuleLanguageRecognizer().hypotheses(QStringLiteral("Je voudrais un café."), {QStringLiteral("fr")}, 1)
                    .isEmpty());
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(QStringLiteral("orlyn_make_language_recognizer")),
                 qPrintable(reported.first()));
    }

    // The modules the build makes answer through the same services.
    void modulesAnswer()
    {
        // Points at the build's own modules, replacing the temporary folders of the tests before.
        PlatformModule::setFoldersForTesting({QStringLiteral(ORLYN_MODULE_DIR)});
        keepReports();
        const QList<LanguageRecognizer::Hypothesis> guess = ModuleLanguageRecognizer().hypotheses(
            QStringLiteral("Je voudrais un café et un croissant, s'il vous plaît, avec du lait."),
            {QStringLiteral("fr"), QStringLiteral("en")}, 1);
        // value(0) gives a default entry when the list is empty, so a missing guess fails the
        // comparison instead of stopping the program.
        QCOMPARE(guess.value(0).lang, QStringLiteral("fr"));
        const auto hunspell = ModuleWordTagger::hunspell();
        QCOMPARE(hunspell->lemma(QStringLiteral("chevaux"), QStringLiteral("les chevaux"), QStringLiteral("fr")),
                 std::optional<QString>(QStringLiteral("cheval")));
        QVERIFY(hunspell->knows(QStringLiteral("maison"), QStringLiteral("fr")));
        // The counterpart to the word above: a dictionary that accepted everything would pass the
        // first check but not this one.
        QVERIFY(!hunspell->knows(QStringLiteral("xqzvw"), QStringLiteral("fr")));
        const std::optional<QStringList> readings = ModuleJapaneseTranscriber().latinWords(QStringLiteral("食べました"));
        QVERIFY(readings.has_value());
        QVERIFY(!readings->isEmpty());
        // The verb comes back cut into stem and endings, three pieces that together make up the
        // input again.
        QCOMPARE(ModuleJapaneseTranscriber().words(QStringLiteral("食べました")),
                 std::optional<QStringList>(QStringList{QStringLiteral("食べ"), QStringLiteral("まし"), QStringLiteral("た")}));
        QVERIFY(ModuleWordTagger::mecab()->lexicalClass(QStringLiteral("食べ"), QStringLiteral("食べました"),
                                                        QStringLiteral("ja")));
        ModuleScreenMagnifier magnifier;
        QVERIFY(!magnifier.enabled()); // no magnifier in a test session; read, not failed
        // Made where a session has their services; here only their entries.
        QVERIFY(PlatformModule::resolve(QStringLiteral("speech"), "orlyn_make_speech_engine"));
        // resolve() only looks up the entry function and does not call it, so no accessibility
        // service has to be running.
        QVERIFY(PlatformModule::resolve(QStringLiteral("atspi"), "orlyn_make_accessible_desktop"));
        QVERIFY(PlatformModule::resolve(QStringLiteral("secrets"), "orlyn_make_secret_store"));
        // On failure the collected messages are printed, which shows which module did not load.
        QVERIFY2(reported.isEmpty(), qPrintable(reported.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(PlatformModuleTest)
#include "tst_platformmodule.moc"
