#pragma once

// Puts the shared settings into a known state for tests of the rules that
// read them: a baseline (every language read on hover, every switch off, a
// French interface) with a row's own values on top.

#include "settings.h"
#include "testplatform.h"

#include <QTest>

inline void setField(Settings &s, const QString &key, const QVariant &v)
{
    for (SettingBase *f : s.fields()) {
        if (f->key() != key)
            continue;
        if (auto *b = dynamic_cast<Setting<bool> *>(f))
            b->set(v.toBool());
        else if (auto *i = dynamic_cast<Setting<qint64> *>(f))
            i->set(v.toLongLong());
        else if (auto *d = dynamic_cast<Setting<double> *>(f))
            d->set(v.toDouble());
        else if (auto *str = dynamic_cast<Setting<QString> *>(f))
            str->set(v.toString());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no setting ") + key));
}

inline void applySettings(TestPlatform &platform, const QVariantMap &values,
                          const QStringList &preferred = {QStringLiteral("fr-FR")})
{
    Settings &s = Settings::shared();
    QVariantMap all{{"enabled", true}, {"uiLang", "fr"}, {"zhScript", 0}, {"zhVoice", "zh-CN"}};
    for (const char *mode : {"zhMode", "frMode", "enMode", "thMode", "jaMode", "ruMode", "plMode"})
        all.insert(QString::fromLatin1(mode), 0);
    for (const char *sw : {"frToEN", "frToTH", "frToZH", "enToFR", "enToTH", "enToZH", "thToEN", "thToFR",
                           "thToZH", "zhToFR", "zhToTH", "jaToFR", "jaToEN", "ruToFR", "ruToEN", "plToFR", "plToEN", "exFR", "exEN",
                           "exZHs", "exZHt", "exTH", "exJA", "exRU", "exPL"})
        all.insert(QString::fromLatin1(sw), false);
    for (auto it = values.begin(); it != values.end(); ++it)
        all.insert(it.key(), it.value());
    platform.languages->set(preferred);
    for (auto it = all.begin(); it != all.end(); ++it)
        setField(s, it.key(), it.value());
}
