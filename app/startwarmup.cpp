#include "startwarmup.h"

#include "appdelegate.h"
#include "bilingual.h"
#include "bubblepresenter.h"
#include "cedict.h"
#include "cfdict.h"
#include "debuglog.h"
#include "desktoplookup.h"
#include "heaptrim.h"
#include "hoverlookup.h"
#include "lookup.h"
#include "lookupports.h"
#include "places.h"
#include "popuppanelhost.h"
#include "preparationthreads.h"
#include "pronlexicon.h"
#include "readingsamples.h"
#include "settings.h"
#include "shellhooks.h"
#include "sidebysidejobs.h"
#include "wordtools.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>

void fillWarmUpHooks(ShellHooks &h, const std::shared_ptr<PopupPanelHost> &panels,
                     const std::shared_ptr<WordNature> &nature)
{
    // Prepared once the Chinese dictionary is in, or at the session's first
    // word should it come before (`AppDelegate::warmUpReading`), for the
    // languages the user reads only. Each loads itself at its first use too.
    // Each table is a job of its own: they load side by side.
    QList<std::function<void()>> tableJobs{
        // What a Chinese bubble asks first (its French senses, the place
        // line), so that an early rest finds them loaded or nearly.
        [] { CFDict::shared().lookup(QStringLiteral("你")); },
        [] { Places::shared().ensureLoaded(); },
    };
    QList<std::function<void()>> laterTableJobs{
        [] {
            if (Settings::shared().frMode.get() != 2) {
                WordTools::warmUp();
                PronLexicon::french().ipa(QStringLiteral("le"));
            }
        },
        [] {
            if (Settings::shared().enMode.get() != 2)
                PronLexicon::english().ipa(QStringLiteral("the"));
        },
        [] { Bilingual::enZh().lookup(QStringLiteral("a")); },
    };
    // The first bubble of a session is built on fonts and styles nothing has
    // used yet: once the dictionary is in, one is built and painted unseen,
    // on the model a rest would show (its badge, its translation lines), so
    // that each of its fonts is loaded too. A table it reads that the pool
    // has not loaded yet (French senses, places) then loads here: a rest on
    // a Chinese word would wait for it as well, and built once the pool has
    // it, on a busy machine this bubble came as late as the first rest.
    h.warmUpBubble = [weak = std::weak_ptr<PopupPanelHost>(panels)] {
        const std::shared_ptr<PopupPanelHost> host = weak.lock();
        const ReadingSample chinese = ReadingSample::chinese();
        const EntryList entries = CEDict::shared().lookup(chinese.word);
        if (!host || entries.isEmpty())
            return;
        const HoverResult sample = HoverResult::chinese(chinese.word, entries, chinese.sentence);
        host->warmUp(DesktopLookup::shared().bubbles().unseenModel(sample), sample);
    };
    // Beside those tables, each language read: a sample of it read as its
    // first word would be (word lists, tagger, dictionary form, part of
    // speech), and a bubble of its kind built unseen on the main thread, so
    // that the first word of each language pays for none of them. Each
    // language is a job of its own, after the Chinese bubble's tables and
    // before the other ones: run one after the other, the last language
    // was ready seconds after the first, and later still on a busy machine.
    // Their own threads, at a low priority (`PreparationThreads`); none of
    // it on the reading thread, which a rest made meanwhile finds free.
    h.warmUpDictionaries = [first = std::move(tableJobs), later = std::move(laterTableJobs),
                            nature, weak = std::weak_ptr<PopupPanelHost>(panels)] {
        const Snapshot reading = Settings::shared().snapshot(true);
        const QList<ReadingSample> samples = ReadingSample::of(reading);
        struct Outcome
        {
            QMutex lock;
            QList<bool> ready;
        };
        const auto outcome = std::make_shared<Outcome>();
        outcome->ready.resize(samples.size());
        QList<std::function<void()>> jobs = first;
        for (qsizetype i = 0; i < samples.size(); ++i)
            jobs << [i, sample = samples.at(i), reading, nature, weak, outcome] {
                const std::optional<HoverResult> found =
                    sample.prepare(reading, [](const QString &text, qsizetype index, const Snapshot &snapshot) {
                        return HoverLookup::result(text, index, CEDict::shared(), snapshot);
                    });
                if (!found)
                    return;
                nature->detect(*found);
                {
                    const QMutexLocker locked(&outcome->lock);
                    outcome->ready[i] = true;
                }
                // Each language's bubble: its script's fonts and its own
                // lines (readings, forms, conjugation badge) differ.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [weak, word = *found] {
                        const auto build = [weak, word] {
                            if (const std::shared_ptr<PopupPanelHost> host = weak.lock())
                                host->warmUp(DesktopLookup::shared().bubbles().unseenModel(word), word);
                        };
                        if (AppDelegate *d = AppDelegate::shared())
                            d->whenHoverIdle(build);
                        else
                            build();
                    },
                    Qt::QueuedConnection);
            };
        jobs << later;
        runSideBySide(
            jobs, [](std::function<void()> job) { PreparationThreads::shared().start(std::move(job)); },
            [samples, outcome] {
                // The files read and parsed are gone again: their pages go
                // back to the system rather than stay with the pool's heaps.
                HeapTrim::shared().request();
                QStringList ready;
                const QMutexLocker locked(&outcome->lock);
                for (qsizetype i = 0; i < samples.size(); ++i)
                    if (outcome->ready.at(i))
                        ready << samples.at(i).lang;
                DebugLog::log(QStringLiteral("lecture préparée : ") + ready.join(u' '));
            });
    };
}
