#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The user's languages: mine (the interface language), the ones I learn
// (reading mode not off), what a text is translated into and which stored
// translation to show. Answers are computed from the current settings.
class LangRule
{
public:
    static const QStringList &codes();
    static const QHash<QString, QString> &nativeNames();

    // "zh" for any "zh…", else the first two characters.
    static QString baseCode(const QString &code);
    static bool isLearned(const QString &code);
    static QStringList learnedLanguages();
    static QString myLang();
    static QString myContentLang();
    static bool isMineOrLearned(const QString &code);
    static QStringList filterMineOrLearned(const QStringList &codes);
    // The language a text of `textLang` is translated into, if any.
    static std::optional<QString> targetLang(const QString &textLang);
    // The first non-empty text of `translations` (code -> text) in the order
    // of preference, else `fallback`.
    static QString pickTranslation(const QHash<QString, QString> &translations, const QString &fallback);
    // A translation kept under `key` as it is shown and exported: a Chinese
    // one in the reader's script (`Settings::chineseScript`), any other as it is.
    static QString shownTranslation(const QString &key, const QString &text);
    static QString summaryText();
};
