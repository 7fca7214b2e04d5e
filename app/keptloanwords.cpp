/*
 * Works in three hops: a queued call on the application's thread copies the Japanese words, a pool
 * thread looks up their glosses, and a second queued call hands these to the store. The store is
 * thus touched only on the application's thread.
 */
#include "keptloanwords.h"

#include "loanglosses.h"
#include "wordstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QThreadPool>
#include <QUuid>
#include <memory>

void mendKeptLoanwords()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            QList<SavedWord> kept;
            for (const SavedWord &w : WordStore::shared().words())
                if (w.lang == QLatin1String("ja"))
                    kept.append(w);
            if (kept.isEmpty())
                return;
            // The worker gets its own copy of the list, so the store may change meanwhile.
            QThreadPool::globalInstance()->start([kept] {
                auto glosses = std::make_shared<QHash<QUuid, QStringList>>();
                for (const SavedWord &w : kept)
                    glosses->insert(w.id, LoanGlosses::of(w));
                // The program may be ending: no application, no mend.
                QCoreApplication *app = QCoreApplication::instance();
                if (!app)
                    return;
                QMetaObject::invokeMethod(
                    app,
                    [glosses] {
                        // A word added since the copy has no entry, and value() then gives an
                        // empty list.
                        WordStore::shared().mendLoanSources(
                            [glosses](const SavedWord &w) { return glosses->value(w.id); });
                    },
                    Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
}
