#include "languagemodes.h"

#include "loc.h"
#include "settings.h"

namespace {

Setting<qint64> *field(const QString &code)
{
    Settings &s = Settings::shared();
    if (code == u"zh") return &s.zhMode;
    if (code == u"fr") return &s.frMode;
    if (code == u"en") return &s.enMode;
    if (code == u"th") return &s.thMode;
    if (code == u"ja") return &s.jaMode;
    if (code == u"ru") return &s.ruMode;
    if (code == u"pl") return &s.plMode;
    return nullptr;
}

} // namespace

qint64 LanguageModes::mode(const QString &code)
{
    const Setting<qint64> *f = field(code);
    return f ? f->get() : kOff;
}

void LanguageModes::setMode(const QString &code, qint64 mode)
{
    if (Setting<qint64> *f = field(code))
        f->set(mode);
}

bool LanguageModes::isOn(const QString &code)
{
    return mode(code) != kOff;
}

void LanguageModes::setOn(const QString &code, bool on)
{
    setMode(code, on ? kHover : kOff);
}

QStringList LanguageModes::options()
{
    return {Loc::t(QStringLiteral("Au simple survol")),
            Loc::t(QStringLiteral("Avec la touche maintenue")) + QStringLiteral(" (")
                + Settings::shared().modifierSymbol() + u')',
            Loc::t(QStringLiteral("Désactivé"))};
}

QString LanguageModes::title(const QString &code)
{
    static const QHash<QString, QString> french{
        {QStringLiteral("zh"), QStringLiteral("Chinois")},  {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("Anglais")},  {QStringLiteral("th"), QStringLiteral("Thaï")},
        {QStringLiteral("ja"), QStringLiteral("Japonais")}, {QStringLiteral("ru"), QStringLiteral("Russe")},
        {QStringLiteral("pl"), QStringLiteral("Polonais")},
    };
    return Loc::t(french.value(code, code));
}
