#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

// What the Words tab shows and changes of the work context: each work's
// official terms, the works chosen lately, a term's versions and the
// operations on them. The work context registers its own; until then the
// plain one below knows no work, and the glossary section does not show.
class WorkGlossary
{
public:
    virtual ~WorkGlossary() = default;
    // Work title -> term -> official translation.
    virtual QMap<QString, QMap<QString, QString>> glossary() const = 0;
    // Works chosen lately, newest first.
    virtual QStringList recent() const = 0;
    // The official translation first, then the other versions met.
    virtual QStringList variants(const QString &term, const QString &work) const = 0;
    virtual void setTermTranslation(const QString &term, const QString &translation, const QString &work) = 0;
    virtual void refuseVariant(const QString &term, const QString &translation, const QString &work) = 0;
    virtual void forgetTerm(const QString &term, const QString &work) = 0;
    virtual QString emojiFor(const QString &work) = 0;
    virtual void setEmoji(const QString &text, const QString &work) = 0;

    static void install(std::shared_ptr<WorkGlossary> glossary);
    static std::shared_ptr<WorkGlossary> installed();

    // The works listed: those of the glossary in code-point order, then the
    // recent ones that have no terms, in their order.
    static QStringList listedWorks(const QMap<QString, QMap<QString, QString>> &glossary, const QStringList &recent);
    static int termCount(const QMap<QString, QMap<QString, QString>> &glossary);
    // A work's terms in code-point order.
    static QStringList terms(const QMap<QString, QString> &workTerms);
};

class NoWorkGlossary : public WorkGlossary
{
public:
    QMap<QString, QMap<QString, QString>> glossary() const override { return {}; }
    QStringList recent() const override { return {}; }
    QStringList variants(const QString &, const QString &) const override { return {}; }
    void setTermTranslation(const QString &, const QString &, const QString &) override {}
    void refuseVariant(const QString &, const QString &, const QString &) override {}
    void forgetTerm(const QString &, const QString &) override {}
    QString emojiFor(const QString &) override { return {}; }
    void setEmoji(const QString &, const QString &) override {}
};
