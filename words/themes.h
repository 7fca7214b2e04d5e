#pragma once

#include "savedword.h"
#include "storeneighbours.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>

class Clock;
class WordStore;

// The twelve vocabulary themes and the background run that gives each kept
// word one of them through an AI, in batches of at most 40, a few seconds
// after words are kept.
namespace Themes {
struct Theme
{
    QString id;
    QString emoji;
    QString label; // French interface text
};
const QList<Theme> &table();
// "emoji label" of a theme id; "🔖 Autre" for any other id.
QString label(const QString &id);
// The table's ids, in table order.
QStringList ids();
// "emoji label" of a theme id of the table; none for any other id.
QString tableLabel(const QString &id);
constexpr int kBatch = 40;
// The batch's prompt: the theme list, the answer format and one numbered line per word.
QString prompt(const QList<SavedWord> &batch);
QString systemPrompt();
// The answer's "number: theme" lines, as word id → theme id.
QHash<QUuid, QString> parse(const QString &answer, const QList<SavedWord> &batch);
} // namespace Themes

// Runs the themes over a store. The request goes through `ask`, which
// answers on the main thread; nothing is sent when `enabled` or `canUseAI`
// says no. Main thread.
class ThemeRunner : public ThemeScheduler
{
public:
    static constexpr qint64 kStartDelayMs = 5000;
    static constexpr qint64 kFollowUpMs = 3000;

    struct Services
    {
        std::function<bool()> enabled;  // the "autoThemes" setting
        std::function<bool()> canUseAI; // a provider is ready
        // Sends the prompt and answers once, on the main thread.
        std::function<void(const QString &prompt, const QString &system, int maxTokens,
                           std::function<void(QString)> done)>
            ask;
        std::function<void(const QString &)> log;
    };

    // The store may be given later: it is made with its scheduler.
    ThemeRunner(WordStore *store, Clock *clock, Services services);
    ~ThemeRunner() override;
    void setStore(WordStore *store) { m_store = store; }

    // (Re)starts the wait before a run.
    void scheduleClassification() override;
    // Starts a run now, unless one is under way or nothing is to be sent.
    void classifyUnthemed();
    bool busy() const { return m_busy; }

private:
    void apply(const QString &answer, const QList<SavedWord> &batch);

    WordStore *m_store;
    Clock *m_clock;
    Services m_services;
    quint64 m_pending = 0;
    quint64 m_followUp = 0;
    bool m_busy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
