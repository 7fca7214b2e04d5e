#include "aisensetranslator.h"

#include "aiavailability.h"
#include "translationtasks.h"

bool AiSenseTranslator::configured() const
{
    return Grammar::canUseAI();
}

std::optional<QStringList> AiSenseTranslator::lines(const std::optional<QString> &answer, qsizetype count)
{
    if (!answer)
        return std::nullopt;
    QStringList out;
    for (const QString &line : answer->split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    if (out.size() != count)
        return std::nullopt;
    return out;
}

void AiSenseTranslator::translate(const QStringList &senses, const QString &source, const QString &target,
                                  std::function<void(std::optional<QStringList>)> done, std::function<bool()> wanted)
{
    Q_UNUSED(source);
    // One request, sent at once: there is no queue to drop it from.
    Q_UNUSED(wanted);
    // Senses never hold line breaks here: they were trimmed and are joined one a line.
    QStringList flat;
    for (const QString &s : senses)
        flat << QString(s).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const qsizetype count = flat.size();
    Grammar::translate(flat.join(QLatin1Char('\n')), target,
                       [done = std::move(done), count](std::optional<QString> answer) { done(lines(answer, count)); });
}
