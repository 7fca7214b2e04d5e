#pragma once

#include "settingfield.h"
#include "settingslist.h"
#include "snapshot.h"

#include <QObject>
#include <QStringList>
#include <memory>

// Every user preference of the program. Each field is kept in the user
// defaults under its own name and has its own `changed` signal; reads are
// served from memory and are safe from any thread.
class Settings : public QObject
{
    Q_OBJECT
public:
    // The bubble's default colour theme.
    static constexpr qint64 kDefaultThemeIndex = 6;
    // The default before the glass theme: the desktop's own colours.
    static constexpr qint64 kOldDefaultThemeIndex = 0;

    // Reads every field from `store`, running the one-time migrations.
    // `preferredLanguages` is the system's ordered list (first = the user's).
    Settings(std::shared_ptr<UserDefaults> store, const QStringList &preferredLanguages,
             QObject *parent = nullptr);

    // The one instance, over the installed platform's user defaults.
    static Settings &shared();

    const std::shared_ptr<UserDefaults> d;

#define ORLYN_DECLARE_SETTING(Type, name, rule, def) Setting<Type> name{this, #name, d};
    ORLYN_SETTINGS(ORLYN_DECLARE_SETTING)
#undef ORLYN_DECLARE_SETTING

    QList<SettingBase *> fields();

    // Derived switches.
    Snapshot snapshot(bool holdKeyDown) const;
    Qt::KeyboardModifier modifierFlags() const;
    QString modifierSymbol() const;
    static const QStringList &toggleLetters();
    QString toggleLetter() const;
    QString chineseScript() const;
    // Whether the user chose that script (the script setting, or a Chinese
    // interface), or it is only guessed from the voice.
    bool chineseScriptChosen() const;
    QStringList translationTargets(const QString &source) const;
    QStringList exampleLanguages() const;
    bool wantsExamples(const QString &code) const;
    void setExamples(const QString &code, bool on);
    QStringList activeLanguages() const;
    void applyLanguageDefaults(const QString &uiLang);
    static bool storedBoolOrTrue(const QString &key, const UserDefaults &store);

    // The mode field of a language code ("zh" … "pl"), or nullptr.
    const Setting<qint64> *modeField(const QString &code) const;

signals:
    // Emitted after any field changed, with the field's key.
    void fieldChanged(const QString &key);

private:
    void create(const QStringList &preferredLanguages);
    void guessLanguageModes(const QStringList &preferredLanguages);
};
