/*
 * Binds small widgets to one language's settings, going through LanguageModes for the reading mode
 * and through a string field for the dictionary. The setting is the one source of truth: a user's
 * pick writes it, Settings::fieldChanged comes back, and follow() redraws the widget from what is
 * stored. follow() blocks signals meanwhile, so a redraw does not turn into another write. The
 * bound widgets call follow() before they connect, so building one writes nothing.
 */
#include "languagerowviews.h"

#include "languagemodes.h"
#include "loc.h"
#include "settings.h"
#include "translationstatusview.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A note in the small secondary style, wrapping.
QLabel *smallNote(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    label->setFont(f);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

Setting<QString> *dictionaryField(const QString &key)
{
    // The cast also yields null when the field under this key does not hold a string, so callers
    // test the result before using it.
    for (SettingBase *f : Settings::shared().fields())
        if (f->key() == key)
            return dynamic_cast<Setting<QString> *>(f);
    return nullptr;
}

} // namespace

ModePicker::ModePicker(const QString &code, QWidget *parent) : QComboBox(parent), m_code(code)
{
    setObjectName(QStringLiteral("modePicker-") + code);
    setToolTip(Loc::t(QStringLiteral("Quand afficher la orlyn")));
    follow();
    // The index is stored as the mode itself, so the order of LanguageModes::options() must match
    // the stored numbers. activated fires for a user's pick and not for setCurrentIndex().
    connect(this, &QComboBox::activated, this, [this](int index) { LanguageModes::setMode(m_code, index); });
    // One option names the hold key, so a change of "modifier" must refill the list too. The
    // suffix test also lets in other languages' modes, which costs no more than a needless refill.
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")) || key == u"modifier")
            follow();
    });
}

void ModePicker::follow()
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(LanguageModes::options());
    const qint64 mode = LanguageModes::mode(m_code);
    // The range is tested on the 64-bit value before it is narrowed: 1 selects the second option,
    // while 7 gives -1 and leaves the box blank.
    setCurrentIndex(mode >= 0 && mode <= 2 ? int(mode) : -1);
}

QString DictionaryPicker::fieldKey(const QString &code)
{
    static const QHash<QString, QString> keys{{"fr", "dictFR"}, {"en", "dictEN"}, {"th", "dictTH"},
                                              {"ja", "dictJA"}, {"ru", "dictRU"}};
    return keys.value(code);
}

DictionaryPicker::DictionaryPicker(const QString &code, const QStringList &names, QWidget *parent)
    : QComboBox(parent), m_code(code)
{
    setObjectName(QStringLiteral("dictionaryPicker-") + code);
    setToolTip(Loc::t(QStringLiteral("Dictionnaire de définition")));
    addItem(Loc::t(QStringLiteral("Automatique")), QString());
    for (const QString &name : names)
        addItem(name, name);
    follow();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (Setting<QString> *field = dictionaryField(fieldKey(m_code)))
            field->set(itemData(index).toString());
    });
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key == fieldKey(m_code))
            follow();
    });
}

void DictionaryPicker::follow()
{
    const Setting<QString> *field = dictionaryField(fieldKey(m_code));
    const QSignalBlocker quiet(this);
    // findData() gives -1 for a stored dictionary that is not among the names: the box goes blank
    // and the setting keeps its value. A code without a field rests on the first entry.
    setCurrentIndex(field ? findData(field->get()) : 0);
}

LearnToggle::LearnToggle(const QString &label, const QString &code, QWidget *parent)
    : QCheckBox(label, parent), m_code(code)
{
    setObjectName(QStringLiteral("learnToggle-") + code);
    follow();
    connect(this, &QCheckBox::toggled, this, [this](bool on) { LanguageModes::setOn(m_code, on); });
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")))
            follow();
    });
}

void LearnToggle::follow()
{
    // toggled also fires for setChecked(). Without the blocker, a mode set elsewhere would tick
    // the box and be written back through setOn(), which takes only on or off and so could replace
    // a hold-key mode.
    const QSignalBlocker quiet(this);
    setChecked(LanguageModes::isOn(m_code));
}

LanguageSwitch::LanguageSwitch(const QString &name, const QString &code, QWidget *parent)
    : QWidget(parent), m_code(code), m_toggle(new QCheckBox(name, this)), m_note(smallNote(QString(), this))
{
    setObjectName(QStringLiteral("languageSwitch-") + code);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QFont title = m_toggle->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    m_toggle->setFont(title);
    column->addWidget(m_toggle);
    column->addWidget(m_note);
    follow();
    connect(m_toggle, &QCheckBox::toggled, this, [this](bool on) { LanguageModes::setOn(m_code, on); });
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")))
            follow();
    });
}

void LanguageSwitch::follow()
{
    const bool on = LanguageModes::isOn(m_code);
    // The signal to silence belongs to the child box, so the blocker sits on m_toggle and not on
    // this widget.
    const QSignalBlocker quiet(m_toggle);
    m_toggle->setChecked(on);
    m_note->setText(on ? Loc::t(QStringLiteral("Activée : Orlyn traduit cette langue."))
                       : Loc::t(QStringLiteral("Désactivée : Orlyn ignore cette langue.")));
}

OfflineTranslationNote::OfflineTranslationNote(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("offlineTranslationNote"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(smallNote(
        Loc::t(QStringLiteral("Traductions hors ligne avec le serveur de traduction local (LibreTranslate). "
                              "Ajoute ses langues une fois ; la vérification ci-dessous dit ce qu'il sait faire.")),
        this));
    column->addWidget(new TranslationStatusView(this));
}
