/*
 * Builds the band's settings section and keeps its controls in step with the stored preferences.
 * The combo and check boxes write through SubtitleBand's setters, and load() reads the same values
 * back at construction and whenever the band signals a changed look. The band stays the owner of
 * the values, so load() blocks the widgets' signals while it fills them.
 */
#include "subtitlebandsettings.h"

#include "loc.h"
#include "bandview.h"
#include "subtitleband.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SubtitleBandSettings::SubtitleBandSettings(SubtitleBand *band, QWidget *parent) : QWidget(parent), m_band(band)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(Loc::t(QStringLiteral("Bande sous-titres")).toHtmlEscaped()));
    layout->addWidget(title);

    auto *form = new QFormLayout;
    m_button = new QComboBox;
    // The item data, not the position, goes to setButton and is looked up by load(); the numbers
    // have to stay the ones SubtitleBand::desktopButton takes, with 0 for no button.
    m_button->addItem(Loc::t(QStringLiteral("Bouton du milieu")), 2);
    m_button->addItem(Loc::t(QStringLiteral("Bouton latéral (arrière)")), 3);
    m_button->addItem(Loc::t(QStringLiteral("Bouton latéral (avant)")), 4);
    m_button->addItem(Loc::t(QStringLiteral("Aucun (raccourci seulement)")), 0);
    form->addRow(Loc::t(QStringLiteral("Bouton de la souris")), m_button);
    layout->addLayout(form);

    m_alt = new QCheckBox(Loc::t(QStringLiteral("Seulement avec Alt maintenue (le clic du milieu reste libre pour les liens)")));
    layout->addWidget(m_alt);

    auto *lookForm = new QFormLayout;
    m_look = new QComboBox;
    // load() selects these two by position, 0 for true and 1 for false, so their order is fixed.
    m_look->addItem(QStringLiteral("👁 ") + Loc::t(QStringLiteral("Masque les sous-titres")), true);
    m_look->addItem(QStringLiteral("👁 ") + Loc::t(QStringLiteral("Les révèle (simple cadre)")), false);
    lookForm->addRow(Loc::t(QStringLiteral("La bande")), m_look);
    layout->addLayout(lookForm);

    m_black = new QCheckBox(Loc::t(QStringLiteral("Noire (au lieu du verre dépoli)")));
    layout->addWidget(m_black);

    auto *row = new QHBoxLayout;
    m_toggle = new QPushButton(Loc::t(QStringLiteral("Afficher / cacher la bande")));
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    row->addStretch();
    layout->addLayout(row);

    m_description = new QLabel(descriptionText(band->shortcutLabel()));
    m_description->setWordWrap(true);
    m_description->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_description->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_description->setFont(small);
    layout->addWidget(m_description);

    load();

    connect(m_button, &QComboBox::currentIndexChanged, this, [this] {
        m_band->setButton(m_button->currentData().toInt());
        updateEnabled();
    });
    connect(m_alt, &QCheckBox::toggled, this, [this](bool on) { m_band->setButtonNeedsAlt(on); });
    connect(m_look, &QComboBox::currentIndexChanged, this, [this] {
        m_band->setHiding(m_look->currentData().toBool());
        updateEnabled();
    });
    connect(m_black, &QCheckBox::toggled, this, [this](bool on) { m_band->setBlack(on); });
    connect(m_toggle, &QPushButton::clicked, this, [this] { m_band->toggle(); });
    // The band's own menu changes the same keys.
    connect(band, &SubtitleBand::lookChanged, this, &SubtitleBandSettings::load);
    // A hot key switched off or given another letter while the section is open.
    connect(band, &SubtitleBand::shortcutChanged, this,
            [this] { m_description->setText(descriptionText(m_band->shortcutLabel())); });
}

// Shared by the constructor and the shortcutChanged handler, so both give the same text. An empty
// label drops the last sentence; "Alt+B" adds "Raccourci : Alt+B." before translation.
QString SubtitleBandSettings::descriptionText(const QString &shortcut)
{
    QString text = Loc::t(QStringLiteral(
        "Pose la bande sur les sous-titres d'une vidéo (YouTube, Netflix, VLC, plein écran compris). Glisser : "
        "déplacer · bords : taille (gardée pour chaque écran) · survol : coup d'œil · clic : Orlyn lit la ligne et "
        "la traduit · clic droit : tailles prêtes et options."));
    // Why Alt by default: the plain middle click belongs to every application here.
    text += QLatin1Char(' ') + Loc::t(QStringLiteral(
        "Sous Linux, le clic du milieu colle la sélection et ouvre les liens dans un nouvel onglet : par défaut, "
        "le bouton n'agit donc qu'avec Alt maintenue."));
    if (!shortcut.isEmpty())
        text += QLatin1Char(' ') + Loc::t(QStringLiteral("Raccourci :")) + QLatin1Char(' ') + shortcut
                + QLatin1Char('.');
    return text;
}

void SubtitleBandSettings::load()
{
    // Without the blockers, filling the widgets would run the handlers connected in the
    // constructor, writing back the values just read and re-arming the mouse button for nothing.
    // They hold until the function returns.
    const QSignalBlocker b1(m_button), b2(m_alt), b3(m_look), b4(m_black);
    // A stored number with no entry gives -1, which would leave the box blank; the first entry is
    // displayed instead and the store is not touched.
    const int index = m_button->findData(m_band->buttonSetting());
    m_button->setCurrentIndex(index < 0 ? 0 : index);
    m_alt->setChecked(m_band->buttonNeedsAlt());
    m_look->setCurrentIndex(m_band->hiding() ? 0 : 1);
    m_black->setChecked(m_band->black());
    // The handlers that otherwise call this are blocked here.
    updateEnabled();
}

// Alt has no meaning without a button, nor black when the band is a bare frame. A disabled box
// keeps its tick, so the choice is still there once it is enabled again.
void SubtitleBandSettings::updateEnabled()
{
    m_alt->setEnabled(m_button->currentData().toInt() != 0);
    m_black->setEnabled(m_look->currentData().toBool());
}
