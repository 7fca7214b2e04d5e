/*
 * Serves a test's glossary from public containers the test fills directly, and turns each
 * operation asked of it into one line of text in calls. The operations leave the containers as
 * they were, so what is read after a set or a forget is unchanged, and one comparison of calls
 * checks both what was asked and in which order.
 */
#pragma once

// A work context of the test's own, recording the operations asked of it.

#include "workglossary.h"

#include <QHash>
#include <QMap>
#include <QStringList>

class FakeGlossary : public WorkGlossary
{
public:
    QMap<QString, QMap<QString, QString>> terms;
    QStringList recentWorks;
    QHash<QString, QStringList> versions;
    QStringList calls;

    QMap<QString, QMap<QString, QString>> glossary() const override { return terms; }
    QStringList recent() const override { return recentWorks; }
    QStringList variants(const QString &term, const QString &work) const override
    {
        // The key is work, slash, term, as in "Dune/Arrakis". Without an entry the list holds the
        // term's translation alone, or one empty string when the term is unknown.
        return versions.value(work + u'/' + term, {terms.value(work).value(term)});
    }
    void setTermTranslation(const QString &term, const QString &t, const QString &work) override
    {
        calls << QStringLiteral("set %1 %2 %3").arg(term, t, work);
    }
    void refuseVariant(const QString &term, const QString &t, const QString &work) override
    {
        calls << QStringLiteral("refuse %1 %2 %3").arg(term, t, work);
    }
    void forgetTerm(const QString &term, const QString &work) override
    {
        calls << QStringLiteral("forget %1 %2").arg(term, work);
    }
    QString emojiFor(const QString &) override { return QStringLiteral("🎬"); }
    void setEmoji(const QString &text, const QString &work) override
    {
        calls << QStringLiteral("emoji %1 %2").arg(text, work);
    }
};
