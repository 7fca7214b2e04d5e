#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Lookup;
class TranslationModel;

// Translates the dictionary senses a bubble shows into the user's definition
// language through the sense translator (on this desktop the local
// translation server, the AI for the senses it leaves), and publishes them
// together, only once every sense is translated. Each answer is remembered
// per word and language for the run.
class DefinitionTranslator
{
public:
    explicit DefinitionTranslator(Lookup &lookup) : m_lookup(lookup) {}

    void translate(const std::shared_ptr<TranslationModel> &model, const QString &word, const QStringList &senses,
                   const QString &lang);
    // The language code of the senses, as they are sent for translation;
    // empty when it is not recognised.
    QString senseLanguage(const QStringList &senses) const;

private:
    Lookup &m_lookup;
    QHash<QString, QStringList> m_cache;
};
