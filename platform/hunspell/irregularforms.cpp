#include "irregularforms.h"

#include "polishpastforms.h"

#include <QFile>

namespace {

// WordNet's "form base [base…]" lines; words of several parts are joined by
// underscores and left out. The first base is kept.
QHash<QString, QString> exceptionList(const QString &path)
{
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QList<QByteArray> fields = f.readLine().trimmed().split(' ');
        if (fields.size() < 2 || fields[0].contains('_') || fields[1].contains('_') || fields[0] == fields[1])
            continue;
        out.insert(QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]));
    }
    return out;
}

} // namespace

IrregularForms::IrregularForms(const QString &wordnetFolder) : m_wordnetFolder(wordnetFolder) {}

const IrregularForms::Tables &IrregularForms::tables() const
{
    // A rest may ask while a lowered preparing thread reads the lists: it
    // reads them itself rather than wait (`BuiltOnce`).
    return *m_tables.get([this](const auto &) {
        auto t = std::make_shared<Tables>();
        QFile list(QStringLiteral(":/hunspell/irregularforms.tsv"));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!list.atEnd()) {
                const QString line = QString::fromUtf8(list.readLine()).trimmed();
                if (line.isEmpty() || line.startsWith(u'#'))
                    continue;
                const QStringList f = line.split(u'\t');
                if (f.size() == 3)
                    t->suppletive.insert(f[0] + u'|' + f[1], f[2]);
            }
        }
        t->verbs = exceptionList(m_wordnetFolder + QStringLiteral("/verb.exc"));
        t->nouns = exceptionList(m_wordnetFolder + QStringLiteral("/noun.exc"));
        return std::shared_ptr<const Tables>(std::move(t));
    });
}

std::optional<QString> IrregularForms::suppletive(const QString &lang, const QString &lowerForm) const
{
    const QHash<QString, QString> &suppletive = tables().suppletive;
    const auto it = suppletive.constFind(lang + u'|' + lowerForm);
    if (it != suppletive.constEnd())
        return *it;
    if (lang != u"pl")
        return std::nullopt;
    // The list holds the third person's past forms, each of which stands
    // for its forms with a person's ending.
    const QString third = PolishPastForms::thirdPerson(lowerForm);
    if (third == lowerForm)
        return std::nullopt;
    const auto past = suppletive.constFind(lang + u'|' + third);
    if (past != suppletive.constEnd())
        return *past;
    return std::nullopt;
}

std::optional<QString> IrregularForms::englishVerb(const QString &lowerForm) const
{
    const QHash<QString, QString> &verbs = tables().verbs;
    const auto it = verbs.constFind(lowerForm);
    return it == verbs.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<QString> IrregularForms::englishNoun(const QString &lowerForm) const
{
    const QHash<QString, QString> &nouns = tables().nouns;
    const auto it = nouns.constFind(lowerForm);
    return it == nouns.constEnd() ? std::nullopt : std::optional<QString>(*it);
}
