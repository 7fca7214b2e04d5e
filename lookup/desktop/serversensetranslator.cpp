#include "serversensetranslator.h"

#include "onlineservices.h"
#include "translator.h"

namespace {

// One call's answers, one per sense, and what is still to come back; touched
// on the main thread only, where every answer arrives.
struct SenseCall
{
    QStringList senses;
    QString source;
    QString target;
    QList<std::optional<QString>> answers;
    qsizetype remaining = 0;
    std::function<void(std::optional<QStringList>)> done;
    std::function<bool()> wanted;
    std::shared_ptr<SenseTranslator> fallback;

    void finish()
    {
        QStringList out;
        for (const std::optional<QString> &one : std::as_const(answers)) {
            if (!one) {
                done(std::nullopt);
                return;
            }
            out << *one;
        }
        done(out);
    }

    // The senses the server left go to the fallback together.
    void askFallback(const std::shared_ptr<SenseCall> &self)
    {
        QList<qsizetype> missing;
        QStringList missingSenses;
        for (qsizetype i = 0; i < answers.size(); ++i)
            if (!answers[i]) {
                missing << i;
                missingSenses << senses[i];
            }
        if (missing.isEmpty() || !fallback || !fallback->configured() || (wanted && !wanted())) {
            finish();
            return;
        }
        fallback->translate(
            missingSenses, source, target,
            [self, missing](std::optional<QStringList> answer) {
                if (answer && answer->size() == missing.size())
                    for (qsizetype k = 0; k < missing.size(); ++k)
                        if (!answer->at(k).trimmed().isEmpty())
                            self->answers[missing[k]] = answer->at(k).trimmed();
                self->finish();
            },
            wanted);
    }
};

} // namespace

ServerSenseTranslator::ServerSenseTranslator(std::shared_ptr<SenseTranslator> fallback)
    : m_fallback(std::move(fallback))
{
}

bool ServerSenseTranslator::configured() const
{
    // Whether the server answers is learned by asking it, whenever texts
    // may be sent to it at all.
    return OnlineServices::isOn(OnlineService::Translation) || (m_fallback && m_fallback->configured());
}

void ServerSenseTranslator::translate(const QStringList &senses, const QString &source, const QString &target,
                                      std::function<void(std::optional<QStringList>)> done,
                                      std::function<bool()> wanted)
{
    if (senses.isEmpty()) {
        done(std::nullopt);
        return;
    }
    auto call = std::make_shared<SenseCall>();
    call->senses = senses;
    call->source = source;
    call->target = target;
    call->answers.resize(senses.size());
    call->remaining = senses.size();
    call->done = std::move(done);
    call->wanted = wanted;
    call->fallback = m_fallback;
    // The senses of one bubble are one batch, behind its translation lines
    // (the bubble's first answer), dropped unsent once nobody waits for them.
    const Translator::Batch batch = Translator::behindNewest(std::move(wanted));
    for (qsizetype i = 0; i < senses.size(); ++i)
        tr(
            senses[i], source, target,
            [call, i](std::optional<QString> reply) {
                if (reply && !reply->isEmpty())
                    call->answers[i] = *reply;
                if (--call->remaining == 0)
                    call->askFallback(call);
            },
            batch);
}
