#pragma once

#include "aiprovider.h"

#include <QList>
#include <QString>
#include <QUrl>

// The user's keys for the outside chat services, as the AI tab edits them:
// kept in the desktop's secret store only, never in the settings file or
// the log.
namespace ApiKeys {

struct Service
{
    AIProvider provider;
    QString account; // in the secret store
    QString title;   // the section's title (French)
    QString hint;    // how the service's keys begin
    QUrl keyPage;    // where the user makes a key
};

// Claude, ChatGPT, DeepSeek.
const QList<Service> &services();
const Service *forProvider(AIProvider provider);

// The key as it is stored: the text without blanks and line breaks around it.
QString trimmed(const QString &typed);

// Stores the trimmed text, which replaces the old key; an empty text removes
// it. False when the store refused: the old key is then still there.
bool save(const QString &account, const QString &typed);

} // namespace ApiKeys
