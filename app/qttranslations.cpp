/*
 * Keeps one Qt translator installed in the application, matching the interface language. apply()
 * drops the old translator, sets the default locale, then loads and installs the new catalogue;
 * follow() does this once and ties it to the language setting. m_translator is set only while its
 * translator is installed, which the destructor relies on.
 */
#include "qttranslations.h"

#include "debuglog.h"
#include "loc.h"
#include "settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QtTranslations::QtTranslations(QString folder, QObject *parent)
    : QObject(parent),
      m_folder(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(folder))
{
}

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::catalogue(const QString &lang, bool traditional)
{
    // The traditional flag counts for Chinese alone; "fr" gives "qt_fr" whatever its value.
    if (lang == u"zh")
        return traditional ? QStringLiteral("qt_zh_TW") : QStringLiteral("qt_zh_CN");
    // Qt ships no Thai catalogue; English is its source language.
    if (lang == u"fr" || lang == u"ru" || lang == u"pl")
        return QStringLiteral("qt_") + lang;
    return {};
}

bool QtTranslations::apply()
{
    // Removed before the new language is looked at, so a switch from French to English leaves no
    // French texts behind.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // Dates, month and day names Qt writes (date fields, calendars, any
    // QLocale() made later) in the interface language, not the system's.
    QLocale::setDefault(QLocale(Loc::localeId()));
    const QString name = catalogue(Loc::lang(), Loc::isTraditional());
    if (name.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    // On failure the locale has already changed and m_translator stays null, so Qt's texts appear
    // in English.
    if (!translator->load(name, m_folder)) {
        DebugLog::log(QStringLiteral("textes de Qt : %1 introuvable dans %2").arg(name, m_folder));
        return false;
    }
    // Qt does not take ownership of an installed translator; the member keeps it alive.
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

void QtTranslations::follow()
{
    apply();
    // Each call adds a connection, so follow() is meant to be called once.
    connect(&Settings::shared().uiLang, &SettingBase::changed, this, [this] { apply(); });
}
