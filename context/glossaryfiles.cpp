#include "glossaryfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GlossaryFiles {
namespace {

std::optional<QJsonObject> object(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

std::optional<QStringList> strings(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isString())
            return std::nullopt;
        out << composed(v.toString());
    }
    return out;
}

std::optional<TermLists> termLists(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    TermLists out;
    const QJsonObject works = value.toObject();
    for (auto w = works.begin(); w != works.end(); ++w) {
        if (!w.value().isObject())
            return std::nullopt;
        QMap<QString, QStringList> &terms = out[composed(w.key())];
        const QJsonObject o = w.value().toObject();
        for (auto t = o.begin(); t != o.end(); ++t) {
            std::optional<QStringList> list = strings(t.value());
            if (!list)
                return std::nullopt;
            terms.insert(composed(t.key()), *list);
        }
    }
    return out;
}

QJsonObject toJson(const TermLists &lists)
{
    QJsonObject works;
    for (auto w = lists.cbegin(); w != lists.cend(); ++w) {
        QJsonObject terms;
        for (auto t = w.value().cbegin(); t != w.value().cend(); ++t)
            terms.insert(t.key(), QJsonArray::fromStringList(t.value()));
        works.insert(w.key(), terms);
    }
    return works;
}

QString escaped(const QString &part)
{
    QString out = part;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'|', QStringLiteral("\\|"));
    return out;
}

} // namespace

QString composed(const QString &text)
{
    // Most titles and terms are already composed; skip the copy then.
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return text.normalized(QString::NormalizationForm_C);
    return text;
}

std::optional<Glossary> decodeGlossary(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = object(bytes);
    if (!root)
        return std::nullopt;
    Glossary out;
    for (auto w = root->begin(); w != root->end(); ++w) {
        if (!w.value().isObject())
            return std::nullopt;
        QMap<QString, QString> &terms = out[composed(w.key())];
        const QJsonObject o = w.value().toObject();
        for (auto t = o.begin(); t != o.end(); ++t) {
            if (!t.value().isString())
                return std::nullopt;
            terms.insert(composed(t.key()), composed(t.value().toString()));
        }
    }
    return out;
}

std::optional<Versions> decodeVersions(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = object(bytes);
    if (!root)
        return std::nullopt;
    std::optional<TermLists> variants = termLists(root->value(QLatin1String("variants")));
    std::optional<QStringList> chosen = strings(root->value(QLatin1String("chosen")));
    std::optional<TermLists> banned = termLists(root->value(QLatin1String("banned")));
    if (!variants || !chosen || !banned)
        return std::nullopt;
    return Versions{std::move(*variants), std::move(*chosen), std::move(*banned)};
}

QByteArray encode(const Glossary &glossary)
{
    QJsonObject works;
    for (auto w = glossary.cbegin(); w != glossary.cend(); ++w) {
        QJsonObject terms;
        for (auto t = w.value().cbegin(); t != w.value().cend(); ++t)
            terms.insert(t.key(), t.value());
        works.insert(w.key(), terms);
    }
    return QJsonDocument(works).toJson(QJsonDocument::Compact);
}

QByteArray encode(const Versions &versions)
{
    QJsonObject root;
    root.insert(QLatin1String("variants"), toJson(versions.variants));
    root.insert(QLatin1String("chosen"), QJsonArray::fromStringList(versions.chosen));
    root.insert(QLatin1String("banned"), toJson(versions.banned));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QString chosenKey(const QString &work, const QString &term)
{
    return escaped(work) + u'|' + escaped(term);
}

} // namespace GlossaryFiles
