#include "sentencemodel.h"

#include <QPointer>

SentenceModel::SentenceModel(QString text, QString src, QObject *parent)
    : QObject(parent),
      text(std::move(text)),
      src(std::move(src))
{
}

QStringList SentenceModel::targetsFor(const QString &src, const QStringList &exampleLanguages)
{
    const bool chinese = src.startsWith(QLatin1String("zh"));
    QStringList targets;
    for (const QString &code : exampleLanguages) {
        if (code == src || (chinese && code.startsWith(QLatin1String("zh"))))
            continue;
        targets << code;
    }
    return targets;
}

QString SentenceModel::speechLanguage(const QString &src)
{
    return src.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : src;
}

void SentenceModel::translate(const Translate &translate)
{
    if (!translate || src.isEmpty())
        return;
    const QPointer<SentenceModel> self(this);
    for (const QString &target : std::as_const(targets)) {
        translate(text, src, target, [self, target](std::optional<QString> answer) {
            if (!self || !answer || answer->trimmed().isEmpty())
                return;
            self->m_translations.insert(target, *answer);
            emit self->translationArrived(target, *answer);
            if (self->onResize)
                self->onResize();
        });
    }
}
