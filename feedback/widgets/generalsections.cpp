/*
 * Builds the sections of the General settings as separate widgets, each a column of controls tied
 * to the shared Settings. The tie runs both ways: a user's action writes the field, and
 * fieldChanged makes the control read it again, so a change made elsewhere shows up too. Signals
 * are blocked while a control is refreshed, which keeps a refresh from being stored as a user's
 * choice. Buttons that depend on an optional service are left out when that service is not
 * supplied.
 */
#include "generalsections.h"

#include "appicon.h"
#include "formparts.h"
#include "hotkeyprefs.h"
#include "langrule.h"
#include "launchatlogin.h"
#include "learnchecks.h"
#include "loc.h"
#include "loginitem.h"
#include "money.h"
#include "platform.h"
#include "settings.h"
#include "settingsbindings.h"
#include "theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace GeneralSections {

namespace {

QVBoxLayout *columnOf(QWidget *w)
{
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    return column;
}

// Runs `follow` now and after every change of a key `follows` accepts, while `owner` lives.
void followKeysWhere(QWidget *owner, std::function<bool(const QString &)> follows, std::function<void()> follow)
{
    // The first run fills the control before it is shown; later runs come from the signal.
    follow();
    // With owner as the context object, Qt drops the connection when it is destroyed. The
    // callbacks can therefore hold bare pointers to the owner or its children.
    QObject::connect(&Settings::shared(), &Settings::fieldChanged, owner,
                     [follows = std::move(follows), follow](const QString &key) {
                         if (follows(key))
                             follow();
                     });
}

// Runs `follow` now and after every change of one of `keys`, while `owner` lives.
void followKeys(QWidget *owner, const QStringList &keys, std::function<void()> follow)
{
    // The list is captured by value because the test runs long after this call has returned.
    followKeysWhere(owner, [keys](const QString &key) { return keys.contains(key); }, std::move(follow));
}

// Ties a check box to a boolean field and names it after the field's key. The field is captured by
// reference, so it has to outlive the box; the callers here pass fields of the shared Settings.
QCheckBox *boolSwitch(Setting<bool> &field, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(field.key());
    followKeys(box, {field.key()}, [box, &field] {
        // setChecked() emits toggled, which would write the field again from inside its own change
        // notification.
        const QSignalBlocker quiet(box);
        box->setChecked(field.get());
    });
    QObject::connect(box, &QCheckBox::toggled, box, [&field](bool on) { field.set(on); });
    return box;
}

// Ties a combo box to an integer field. Each row carries its stored number as item data, so the
// order on screen is independent of the saved values.
QComboBox *intPicker(Setting<qint64> &field, const QList<QPair<QString, qint64>> &rows, QWidget *parent)
{
    auto *picker = new QComboBox(parent);
    picker->setObjectName(field.key());
    for (const auto &[text, value] : rows)
        picker->addItem(text, value);
    followKeys(picker, {field.key()}, [picker, &field] {
        const QSignalBlocker quiet(picker);
        // A stored number that matches no row gives index -1: the picker shows no selection and
        // the setting keeps its value.
        picker->setCurrentIndex(picker->findData(field.get()));
    });
    // activated comes only from a user's choice, unlike currentIndexChanged, so a refresh does not
    // reach this handler.
    QObject::connect(picker, &QComboBox::activated, picker,
                     [picker, &field](int index) { field.set(picker->itemData(index).toLongLong()); });
    return picker;
}

QWidget *labelled(const QString &label, QWidget *control, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    // The control may have been created under another parent; the row becomes its owner here.
    control->setParent(row);
    layout->addWidget(control, 1);
    return row;
}

// A text above an unlabelled slider over a real setting. `text` makes the
// label from the stored value; `store` writes a value the slider moved to.
QWidget *sliderRow(const QString &name, Setting<double> &field, FormParts::RealRange range,
                   std::function<QString(double)> text, std::function<void(double)> store, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *label = new QLabel(row);
    label->setObjectName(name + QStringLiteral("Label"));
    QSlider *slider = FormParts::slider(range, row);
    slider->setObjectName(name + QStringLiteral("Slider"));
    column->addWidget(label);
    column->addWidget(slider);
    // The label shows the stored value, while the slider takes the nearest step. A delay of 0.123
    // reads 123 ms with the slider at position 12.
    followKeys(row, {field.key()}, [label, slider, range, text, &field] {
        label->setText(text(field.get()));
        // Without the blocker, moving the slider to that nearest step would store it: 0.123 would
        // turn into 0.12 just by opening the tab.
        const QSignalBlocker quiet(slider);
        slider->setValue(range.position(field.get()));
    });
    // Only the field is written here; the label catches up through fieldChanged.
    QObject::connect(slider, &QSlider::valueChanged, row,
                     [range, store](int position) { store(range.value(position)); });
    return row;
}

// Reads the current letter at each call, so text that contains it has to be rebuilt when toggleKey
// changes.
QString toggleLabel()
{
    return HotKeyPrefs::prefix() + Settings::shared().toggleLetter();
}

} // namespace

// Builds the switches for activation, reading aloud, reminders and start-up, with the shortcut
// pickers and the delay. The review button and the login switch depend on their services.
QWidget *activation(const GeneralTabServices &services, QWidget *parent)
{
    Settings &s = Settings::shared();
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);

    // Created without text: the call below sets it at once and again whenever the shortcut's
    // letter changes.
    QCheckBox *enabled = boolSwitch(s.enabled, QString(), w);
    followKeys(enabled, {QStringLiteral("toggleKey")}, [enabled] {
        enabled->setText(Loc::t(QStringLiteral("Orlyn activée")) + QStringLiteral(" (") + toggleLabel()
                         + QStringLiteral(" ") + Loc::t(QStringLiteral("ou clic sur l'icône")) + u')');
    });
    column->addWidget(enabled);

    // The setting holds a position in toggleLetters(), not the letter itself, so reordering that
    // list would change what a saved number selects.
    QList<QPair<QString, qint64>> letters;
    for (int i = 0; i < Settings::toggleLetters().size(); ++i)
        letters.append({HotKeyPrefs::prefix() + Settings::toggleLetters().at(i), i});
    column->addWidget(labelled(Loc::t(QStringLiteral("Raccourci activer / désactiver")),
                               intPicker(s.toggleKey, letters, w), w));
    // The hold key, as this desktop's keys are named.
    column->addWidget(labelled(Loc::t(QStringLiteral("Touche à maintenir")),
                               intPicker(s.modifier,
                                         {{QStringLiteral("Alt"), 0},
                                          {QStringLiteral("Ctrl"), 1},
                                          {Loc::t(QStringLiteral("Maj")), 2},
                                          {QStringLiteral("Super"), 3}},
                                         w),
                               w));
    // Seconds, in 51 positions 0.01 apart. Position 25 stores 0.25, and the factor of 1000 in the
    // label shows it as 250 ms.
    const FormParts::RealRange delayRange{0.0, 0.5, 0.01};
    column->addWidget(sliderRow(
        QStringLiteral("delay"), s.delay, delayRange,
        [delayRange](double v) {
            return Loc::t(QStringLiteral("Délai avant la orlyn :")) + u' '
                   + QString::number(FormParts::shownNumber(delayRange, v, 1000)) + QStringLiteral(" ms");
        },
        [](double v) { Settings::shared().delay.set(v); }, w));
    column->addWidget(boolSwitch(s.autoSpeak, Loc::t(QStringLiteral("Lire le son automatiquement")), w));
    column->addWidget(
        boolSwitch(s.dailyReview, Loc::t(QStringLiteral("Rappel au lancement : mots à relire aujourd'hui")), w));
    column->addWidget(boolSwitch(s.autoThemes, Loc::t(QStringLiteral("Ranger mes ☆ par thème avec l'IA")), w));

    if (services.openReview) {
        auto *review = new QPushButton(w);
        review->setObjectName(QStringLiteral("reviewButton"));
        // The count is optional apart from the button itself, and is read once, when the section
        // is built.
        const qint64 due = services.reviewCount ? services.reviewCount() : 0;
        // Three phrases due add "(3)" to the title; zero or less adds nothing.
        review->setText(QStringLiteral("🔁 ") + Loc::t(QStringLiteral("Ruzera mes phrases…"))
                        + (due > 0 ? QStringLiteral("  (") + QString::number(due) + u')' : QString()));
        QObject::connect(review, &QPushButton::clicked, review, [open = services.openReview] { open(); });
        column->addWidget(review, 0, Qt::AlignLeft);
    }
    column->addWidget(boolSwitch(s.showInDock, Loc::t(QStringLiteral("Afficher Orlyn dans la barre des tâches")), w));

    if (services.loginItem) {
        auto *login = new QCheckBox(Loc::t(QStringLiteral("Ouvrir Orlyn automatiquement à l'ouverture de session")), w);
        login->setObjectName(QStringLiteral("loginSwitch"));
        // Set before the connection below, so showing the current state does not register or
        // unregister anything.
        login->setChecked(services.loginItem->isEnabled());
        auto *why = FormParts::caption(QString(), w);
        why->hide();
        // The request may not succeed, so the box is set to the state the outcome reports rather
        // than the one asked for, and the reason, if there is one, appears under it.
        QObject::connect(login, &QCheckBox::toggled, login, [login, why, item = services.loginItem](bool on) {
            const LaunchAtLogin::Outcome out = LaunchAtLogin::set(*item, *Platform::get().defaults, on);
            // Putting the box back would otherwise emit toggled and run this handler a second
            // time.
            const QSignalBlocker quiet(login);
            login->setChecked(out.on);
            why->setText(out.why);
            why->setVisible(!out.why.isEmpty());
        });
        column->addWidget(login);
        column->addWidget(why);
    }

    auto *note = FormParts::caption(QString(), w);
    note->setObjectName(QStringLiteral("activationNote"));
    followKeys(note, {QStringLiteral("toggleKey")}, [note] {
        // ⌥X is a marker replaced after translation, so every translation has to contain it
        // exactly for the real shortcut to appear.
        note->setText(Loc::t(QStringLiteral("Quand Orlyn est quittée, ⌥X ne marche plus (l'app n'est plus là pour "
                                            "l'entendre). Pour la rouvrir d'un raccourci : dans les réglages du "
                                            "clavier de ton bureau, lie la commande « orlyn » à une touche."))
                          .replace(QStringLiteral("⌥X"), toggleLabel()));
    });
    column->addWidget(note);
    return w;
}

// Shows the language checks with a sentence summing up their effect, and the grammar guide's
// button when the shell can open it.
QWidget *learnedLanguages(const GeneralTabServices &services, QWidget *parent)
{
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    column->addWidget(new LearnChecks(w));
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("Décoche une langue que tu n'étudies pas : Orlyn ne la "
                                                               "lit plus et ne traduit plus vers elle (sauf si c'est "
                                                               "ta langue).")),
                                         w));
    auto *summary = FormParts::caption(QString(), w);
    summary->setObjectName(QStringLiteral("langSummary"));
    QObject::connect(&Settings::shared(), &Settings::fieldChanged, summary, [summary](const QString &key) {
        // Matching the suffix covers all the keys ending in Mode without listing them; the
        // interface language counts too, as the summary is rebuilt in it.
        if (key.endsWith(QLatin1String("Mode")) || key == u"uiLang")
            summary->setText(LangRule::summaryText());
    });
    // The connection reacts only to later changes, so the first text is set by hand.
    summary->setText(LangRule::summaryText());
    column->addWidget(summary);
    if (services.openGrammarGuide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *guide = new QPushButton(QStringLiteral("📖 ") + Loc::t(QStringLiteral("Repères de grammaire…")), w);
        guide->setObjectName(QStringLiteral("grammarGuideButton"));
        QObject::connect(guide, &QPushButton::clicked, guide, [open = services.openGrammarGuide] { open(); });
        row->addWidget(guide);
        row->addWidget(FormParts::caption(
            Loc::t(QStringLiteral("Ordre des mots, natures, prépositions, temps : les bases de chaque langue, hors "
                                  "ligne.")),
            w),
                       1);
        column->addLayout(row);
    }
    return w;
}

// Offers one switch per example language and hides those the user neither speaks nor learns.
// Hiding a switch leaves its stored value alone, so it comes back as it was.
QWidget *exampleTranslation(QWidget *parent)
{
    Settings &s = Settings::shared();
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    struct Row
    {
        // The code decides visibility, the field holds the choice. The two Chinese rows share zh,
        // so they appear and disappear together but are switched separately.
        const char *code;
        Setting<bool> *field;
        QString text;
    };
    const QList<Row> rows{
        {"fr", &s.exFR, Loc::t(QStringLiteral("Français"))},
        {"en", &s.exEN, Loc::t(QStringLiteral("Anglais"))},
        {"zh", &s.exZHs, Loc::t(QStringLiteral("Chinois simplifié"))},
        {"zh", &s.exZHt, Loc::t(QStringLiteral("Chinois traditionnel"))},
        {"th", &s.exTH, Loc::t(QStringLiteral("Thaï"))},
        {"ja", &s.exJA, QStringLiteral("日本語")},
        {"ru", &s.exRU, QStringLiteral("Русский")},
        {"pl", &s.exPL, QStringLiteral("Polski")},
    };
    for (const Row &r : rows) {
        QCheckBox *box = boolSwitch(*r.field, r.text, w);
        const QString code = QString::fromLatin1(r.code);
        // The code is captured by value, since the list of rows is gone once this function
        // returns.
        QObject::connect(&Settings::shared(), &Settings::fieldChanged, box, [box, code](const QString &key) {
            if (key.endsWith(QLatin1String("Mode")) || key == u"uiLang")
                box->setVisible(LangRule::isMineOrLearned(code));
        });
        // The box already has a parent, so making it visible here does not open it as a window of
        // its own.
        box->setVisible(LangRule::isMineOrLearned(code));
        column->addWidget(box);
    }
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("3 exemples s'affichent, puis « + d'exemples ». Les "
                                                               "traductions absentes du corpus sont faites par le "
                                                               "serveur de traduction local.")),
                                         w));
    return w;
}

// Lays out the sliders for size, transparency, width and height limits, then the colour picker.
// Each range serves both the slider and its label, so the two clamp a stored value alike.
QWidget *bubble(QWidget *parent)
{
    Settings &s = Settings::shared();
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    // Ratios are shown as whole percentages: 1.15 becomes 115.
    auto percent = [](FormParts::RealRange r, double v) { return QString::number(FormParts::shownNumber(r, v, 100)); };

    // 27 positions from 70 % to 200 %; the normal size, 1.0, is position 6.
    const FormParts::RealRange scale{0.7, 2.0, 0.05};
    column->addWidget(sliderRow(
        QStringLiteral("textSize"), s.popupScale, scale,
        [scale, percent](double v) {
            return Loc::t(QStringLiteral("Taille du texte :")) + u' ' + percent(scale, v) + QStringLiteral(" %");
        },
        [](double v) { Settings::shared().popupScale.set(v); }, w));
    column->addWidget(
        boolSwitch(s.zoomShrink, Loc::t(QStringLiteral("Zoom de l'écran : garder la orlyn à sa taille normale")), w));
    const FormParts::RealRange blur{0.0, 1.0, 0.05};
    column->addWidget(sliderRow(
        QStringLiteral("blur"), s.popupBlur, blur,
        [blur, percent](double v) {
            // Anything under one percent reads as a word instead of "0 %". The value is clamped
            // first, so a negative one gets the word too.
            return Loc::t(QStringLiteral("Transparence (flou derrière la orlyn)")) + QStringLiteral(" : ")
                   + (blur.clamped(v) < 0.01 ? Loc::t(QStringLiteral("aucune")) : percent(blur, v) + QStringLiteral(" %"));
        },
        [](double v) { Settings::shared().popupBlur.set(v); }, w));
    const FormParts::RealRange width{0.7, 1.8, 0.05};
    column->addWidget(sliderRow(
        QStringLiteral("width"), s.popupWidth, width,
        [width, percent](double v) {
            return Loc::t(QStringLiteral("Largeur :")) + u' ' + percent(width, v) + QStringLiteral(" %");
        },
        [](double v) { Settings::shared().popupWidth.set(v); }, w));
    // Fractions of the screen's height: 0.3 is position 15 and reads 30 %, while 0 is described in
    // words.
    const FormParts::RealRange minH{0.0, 0.6, 0.02};
    column->addWidget(sliderRow(
        QStringLiteral("minHeight"), s.minHeightPct, minH,
        [minH, percent](double v) {
            return Loc::t(QStringLiteral("Hauteur minimale :")) + u' '
                   + (minH.clamped(v) < 0.01 ? Loc::t(QStringLiteral("au plus juste"))
                                             : percent(minH, v) + QStringLiteral(" % ")
                                                   + Loc::t(QStringLiteral("de l'écran")));
        },
        &SettingsBindings::setMinHeight, w));
    // This range overlaps the minimum's between 0.4 and 0.6. Both heights are stored through
    // SettingsBindings instead of directly in the field, and each slider listens to its own key,
    // so it follows a change whichever control caused it.
    const FormParts::RealRange maxH{0.4, 0.98, 0.02};
    column->addWidget(sliderRow(
        QStringLiteral("maxHeight"), s.maxHeightPct, maxH,
        [maxH, percent](double v) {
            return Loc::t(QStringLiteral("Hauteur maximale :")) + u' ' + percent(maxH, v) + QStringLiteral(" % ")
                   + Loc::t(QStringLiteral("de l'écran"));
        },
        &SettingsBindings::setMaxHeight, w));
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("La orlyn grandit toute seule pour tout montrer, entre ces deux hauteurs.")), w));
    QList<QPair<QString, qint64>> themes;
    // The position in Theme::all() is what gets stored, so a theme inserted before others would
    // shift the saved choices.
    for (int i = 0; i < Theme::all().size(); ++i)
        themes.append({Loc::t(Theme::all().at(i).name), i});
    column->addWidget(labelled(Loc::t(QStringLiteral("Couleur")), intPicker(s.popupTheme, themes, w), w));
    return w;
}

QWidget *highlight(const GeneralTabServices &, QWidget *parent)
{
    Settings &s = Settings::shared();
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    column->addWidget(boolSwitch(
        s.selectChip, Loc::t(QStringLiteral("Surligner un mot le définit, surligner une phrase la traduit")), w));
    QCheckBox *icon = boolSwitch(
        s.selectIcon, Loc::t(QStringLiteral("Afficher d'abord une petite icône Orlyn (cliquer dessus pour l'analyse)")),
        w);
    icon->setContentsMargins(16, 0, 0, 0);
    // The icon choice only matters while highlighting is on. Turning that off greys the switch but
    // keeps its value.
    followKeys(icon, {QStringLiteral("selectChip")}, [icon] { icon->setEnabled(Settings::shared().selectChip.get()); });
    column->addWidget(icon);
    column->addWidget(boolSwitch(
        s.innerHover, Loc::t(QStringLiteral("Mini-orlyn quand je survole un mot à l'intérieur de la orlyn")), w));
    // The label replaces the ⌥D marker after translation, so translations have to keep that
    // marker.
    const QString label = HotKeyPrefs::label(HotKey::SavePassage);
    QString keep = Loc::t(QStringLiteral("⌥D garde un texte surligné (Réglages → 📌 Surlignés)."));
    // Switched off, the shortcut has no label: the sentence would start
    // with nothing, so it is left out.
    keep = label.isEmpty() ? QString() : u' ' + keep.replace(QStringLiteral("⌥D"), label);
    auto *note = FormParts::caption(Loc::t(QStringLiteral("Marche dans la orlyn et dans la plupart des apps.")) + keep, w);
    note->setObjectName(QStringLiteral("highlightNote"));
    column->addWidget(note);
    return w;
}

// Lists the shortcuts in force as text; changing them happens in the window opened by the button,
// present only when the shell supplies it.
QWidget *shortcuts(const GeneralTabServices &services, QWidget *parent)
{
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    auto *list = new QLabel(w);
    list->setObjectName(QStringLiteral("shortcutList"));
    // Accepts the keys of all shortcut preferences as well as the toggle letter, since each of
    // them can alter a line.
    const auto listed = [](const QString &key) { return key == u"toggleKey" || HotKeyPrefs::isPreference(key); };
    followKeysWhere(list, listed, [list] {
        // The whole text is rebuilt on each change, so a shortcut switched off drops out and one
        // switched on returns to its place in all().
        QStringList lines;
        for (const HotKeyPrefs::Def &d : HotKeyPrefs::all())
            if (HotKeyPrefs::isOn(d.id))
                lines << HotKeyPrefs::label(d.id) + QStringLiteral(" : ") + Loc::t(d.title);
        // The toggle shortcut is not subject to the isOn() test and always closes the list.
        lines << toggleLabel() + QStringLiteral(" : ") + Loc::t(QStringLiteral("Activer / désactiver Orlyn"));
        list->setText(lines.join(u'\n'));
    });
    column->addWidget(list);
    if (services.showShortcuts) {
        auto *change = new QPushButton(Loc::t(QStringLiteral("Changer ou désactiver un raccourci…")), w);
        change->setObjectName(QStringLiteral("changeShortcuts"));
        QObject::connect(change, &QPushButton::clicked, change, [show = services.showShortcuts] { show(); });
        column->addWidget(change, 0, Qt::AlignLeft);
    }
    return w;
}

QWidget *unitsMoney(QWidget *parent)
{
    Settings &s = Settings::shared();
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    // The numbers are the stored values: rows can be moved or renamed, but each number has to keep
    // its meaning for settings already saved.
    column->addWidget(labelled(Loc::t(QStringLiteral("Mes unités")),
                               intPicker(s.unitSystem,
                                         {{Loc::t(QStringLiteral("Automatique (selon ma langue)")), 0},
                                          {Loc::t(QStringLiteral("Métriques (m, kg, °C)")), 1},
                                          {Loc::t(QStringLiteral("Impériales (ft, lb, °F)")), 2},
                                          {Loc::t(QStringLiteral("Métriques + impériales")), 3},
                                          {Loc::t(QStringLiteral("Métriques + unités de Taïwan (坪, 台斤)")), 4},
                                          {Loc::t(QStringLiteral("Métriques + unités chinoises (斤, 亩)")), 5}},
                                         w),
                               w));
    // The same currencies, names and system currency as the conversions use.
    auto *money = new QComboBox(w);
    money->setObjectName(QStringLiteral("currency"));
    // The system's currency appears in the title only. The stored value is the word auto, so the
    // choice is not frozen to the currency shown.
    money->addItem(Loc::t(QStringLiteral("Automatique (celle du système)")) + QStringLiteral(" · ") +
                       Money::localeCurrency(),
                   QStringLiteral("auto"));
    for (const QString &code : Money::supportedCodes())
        money->addItem(Money::pickerLabel(code), code);
    followKeys(money, {QStringLiteral("currency")}, [money] {
        const QSignalBlocker quiet(money);
        // A saved code missing from the list leaves the picker without a selection and the setting
        // unchanged.
        money->setCurrentIndex(money->findData(Settings::shared().currency.get()));
    });
    QObject::connect(money, &QComboBox::activated, money,
                     [money](int index) { Settings::shared().currency.set(money->itemData(index).toString()); });
    column->addWidget(labelled(Loc::t(QStringLiteral("Ma monnaie")), money, w));
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("Un prix vu à l'écran (300 元, 39 €, $12…) est converti "
                                                               "dans ta monnaie, au taux du jour. Hors ligne : le "
                                                               "dernier taux connu.")),
                                         w));
    return w;
}

// Lets the user choose the program's icon. The picker follows the setting, but the icon is applied
// only from the handler of a user's choice.
QWidget *icon(QWidget *parent)
{
    auto *w = new QWidget(parent);
    QVBoxLayout *column = columnOf(w);
    auto *picker = new QComboBox(w);
    picker->setObjectName(QStringLiteral("appIcon"));
    picker->addItem(Loc::t(QStringLiteral("Automatique (icône du programme)")), QString());
    picker->addItem(Loc::t(QStringLiteral("Orlyns de savon (officielle)")), QStringLiteral("west"));
    picker->addItem(Loc::t(QStringLiteral("Orlyn — orlyn de nuit")), QStringLiteral("zh"));
    followKeys(picker, {QStringLiteral("appIcon")}, [picker] {
        const QSignalBlocker quiet(picker);
        picker->setCurrentIndex(picker->findData(Settings::shared().appIcon.get()));
    });
    QObject::connect(picker, &QComboBox::activated, picker, [picker](int index) {
        // Stored before apply(), which is not told which icon was picked.
        Settings::shared().appIcon.set(picker->itemData(index).toString());
        AppIcon::apply();
    });
    column->addWidget(labelled(Loc::t(QStringLiteral("Icône")), picker, w));
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Les fenêtres et la zone de notification changent tout de suite ; le menu des "
                              "applications garde l'icône installée.")),
        w));
    return w;
}

} // namespace GeneralSections
