/*
 * Builds the settings page as one scrolling column of titled boxes and keeps its permission lines
 * current. The constructor wraps content widgets, made here or by GeneralSections, in boxes whose
 * object names carry the section key, which section() and sectionKeys() later search for.
 * permissionsSection() has to run before showPermissions(), because it creates the labels and
 * buttons that method writes to. A clock timer then calls refreshPermissions(), which asks the
 * screen probe on a pool thread and brings the answer back to the main thread for display.
 */
#include "generaltab.h"

#include "accessibilitystatus.h"
#include "formparts.h"
#include "generalsections.h"
#include "interfacelanguagepicker.h"
#include "loc.h"
#include "onlineservicessection.h"
#include "platform.h"
#include "screencaptureprobe.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {

// The sections in order: title key, then the builder of its content.
QGroupBox *titled(const QString &key, QWidget *content, QWidget *parent)
{
    QVBoxLayout *column = nullptr;
    QGroupBox *box = FormParts::section(key, parent, &column);
    // The key goes into the name as it stands, untranslated, so section() finds the box whatever
    // interface language is on.
    box->setObjectName(QStringLiteral("section:") + key);
    // Content arrives without a parent; from here the box owns it and deletes it with itself. It
    // must not be null.
    content->setParent(box);
    column->setContentsMargins(8, 4, 8, 8);
    column->addWidget(content);
    return box;
}

} // namespace

// The services are moved into m_services before the body runs, and the section builders read them
// from there, not from the emptied parameter.
GeneralTab::GeneralTab(GeneralTabServices services, QWidget *parent) : QWidget(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("generalTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // Lets the body follow the viewport's width; otherwise it would stay at its own size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *body = new QWidget(scroll);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(10);

    column->addWidget(titled(QStringLiteral("Ma langue"), languageSection(), body));
    column->addWidget(titled(QStringLiteral("Autorisations"), permissionsSection(), body));
    column->addWidget(titled(QStringLiteral("Services en ligne"), new OnlineServicesSection, body));
    column->addWidget(titled(QStringLiteral("Activation"), GeneralSections::activation(m_services, nullptr), body));
    column->addWidget(titled(QStringLiteral("Langues que j'apprends"),
                             GeneralSections::learnedLanguages(m_services, nullptr), body));
    column->addWidget(titled(QStringLiteral("Traduire les phrases (exemples et texte surligné) en"),
                             GeneralSections::exampleTranslation(nullptr), body));
    column->addWidget(titled(QStringLiteral("Orlyn"), GeneralSections::bubble(nullptr), body));
    // The subtitle band builds its whole section, title included.
    if (m_services.subtitleBandSection) {
        // The band does not pass through titled(), so its key and object name are set by hand.
        // Without them section() and sectionKeys() would miss it.
        QWidget *band = m_services.subtitleBandSection(body);
        band->setProperty("sectionKey", QStringLiteral("Bande sous-titres"));
        band->setObjectName(QStringLiteral("section:Bande sous-titres"));
        column->addWidget(band);
    }
    column->addWidget(titled(QStringLiteral("Texte surligné"), GeneralSections::highlight(m_services, nullptr), body));
    column->addWidget(titled(QStringLiteral("Raccourcis"), GeneralSections::shortcuts(m_services, nullptr), body));
    column->addWidget(
        titled(QStringLiteral("Avancé : mes unités et ma monnaie"), GeneralSections::unitsMoney(nullptr), body));
    column->addWidget(titled(QStringLiteral("Icône de l'app"), GeneralSections::icon(nullptr), body));
    // Takes up the spare height, so the boxes stay packed at the top of a tall window.
    column->addStretch(1);
    // Set only once the body has its layout and sections: QScrollArea does not pick up a layout
    // given to its widget afterwards.
    scroll->setWidget(body);

    // The first answer without waiting: the last one the services know.
    showPermissions(m_services.accessibility && m_services.accessibility->isTrusted(),
                    m_services.screenProbe && m_services.screenProbe->canCaptureScreen());
    // The callback holds a bare this, so the timer must not outlive the tab: its id is kept for
    // the destructor to cancel.
    m_timer = Platform::get().clock->every(kPermissionRefreshMs, [this] { refreshPermissions(); });
}

GeneralTab::~GeneralTab()
{
    *m_alive = false;
    // Zero stands for no timer.
    if (m_timer != 0)
        Platform::get().clock->cancel(m_timer);
}

// Walks the whole widget tree, not just direct children, since the boxes sit inside the scroll
// area's body. The prefix on the object name picks out the sections; the key itself comes from the
// "sectionKey" property.
QStringList GeneralTab::sectionKeys() const
{
    QStringList keys;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindChildrenRecursively))
        if (w->objectName().startsWith(QLatin1String("section:")))
            keys << w->property("sectionKey").toString();
    return keys;
}

// Returns null when no section has that title, as for the subtitle band when its service is empty.
QWidget *GeneralTab::section(const QString &frenchTitle) const
{
    return findChild<QWidget *>(QStringLiteral("section:") + frenchTitle);
}

QWidget *GeneralTab::languageSection()
{
    auto *w = new QWidget;
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(Loc::t(QStringLiteral("Langue de l'app, des définitions et des traductions")), w));
    m_uiLang = new InterfaceLanguagePicker(w);
    row->addWidget(m_uiLang, 1);
    column->addLayout(row);
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Menus, orlyn, définitions, réponses de l'IA et traductions passent dans cette langue. "
                              "D'autres langues de traduction peuvent s'ajouter plus bas. Relance Orlyn pour tout "
                              "mettre à jour.")),
        w));
    auto *relaunch = new QPushButton(Loc::t(QStringLiteral("Relancer Orlyn")), w);
    relaunch->setObjectName(QStringLiteral("languageRelaunch"));
    // With no relaunch service the button stays in the layout but hidden. The click handler tests
    // the service again before calling it.
    relaunch->setVisible(bool(m_services.relaunch));
    connect(relaunch, &QPushButton::clicked, this, [this] {
        if (m_services.relaunch)
            m_services.relaunch();
    });
    column->addWidget(relaunch, 0, Qt::AlignLeft);
    return w;
}

QWidget *GeneralTab::permissionsSection()
{
    auto *w = new QWidget;
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    auto *axRow = new QHBoxLayout;
    m_axLine = new QLabel(w);
    m_axLine->setObjectName(QStringLiteral("accessibilityLine"));
    m_axLine->setWordWrap(true);
    m_axButton = new QPushButton(Loc::t(QStringLiteral("Autoriser…")), w);
    m_axButton->setObjectName(QStringLiteral("accessibilityButton"));
    axRow->addWidget(m_axLine, 1);
    axRow->addWidget(m_axButton);
    column->addLayout(axRow);
    // Asking does not touch the line or the button: they change when a later refresh reads the
    // permission as granted.
    connect(m_axButton, &QPushButton::clicked, this, [this] {
        if (m_services.accessibility)
            m_services.accessibility->requestTrust();
    });
    m_axNote = FormParts::caption(
        Loc::t(QStringLiteral("Sans elle, Orlyn ne peut pas lire le texte sous la souris : rien ne s'ouvre au survol.")),
        w);
    column->addWidget(m_axNote);
    // Reading the screen needs no permission under X11: no button.
    m_screenLine = new QLabel(w);
    m_screenLine->setObjectName(QStringLiteral("screenLine"));
    m_screenLine->setWordWrap(true);
    column->addWidget(m_screenLine);
    m_permRelaunch = new QPushButton(Loc::t(QStringLiteral("Relancer Orlyn")), w);
    m_permRelaunch->setObjectName(QStringLiteral("permissionsRelaunch"));
    connect(m_permRelaunch, &QPushButton::clicked, this, [this] {
        if (m_services.relaunch)
            m_services.relaunch();
    });
    column->addWidget(m_permRelaunch, 0, Qt::AlignLeft);
    return w;
}

// Only draws the two answers it is given and asks the services nothing, so it must run on the main
// thread. The constructor and the queued end of refreshPermissions() both come through here.
void GeneralTab::showPermissions(bool ax, bool screen)
{
    m_axLine->setText(ax ? QStringLiteral("✅ ") + Loc::t(QStringLiteral("Accessibilité : autorisée"))
                         : QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("Accessibilité : pas encore autorisée")));
    // The button needs both a missing permission and a service to ask; the note below depends on
    // the permission alone.
    m_axButton->setVisible(!ax && m_services.accessibility);
    m_axNote->setVisible(!ax);
    m_screenLine->setText(
        screen ? QStringLiteral("✅ ") + Loc::t(QStringLiteral("Enregistrement de l'écran : autorisé"))
               : QStringLiteral("⚠️ ")
                     + Loc::t(QStringLiteral("Lecture de l'écran : impossible dans cette session (zones d'écran, "
                                             "sous-titres) : elle demande une session X11.")));
    // One missing permission is enough to offer the relaunch: with ax true and screen false the
    // button shows, provided a relaunch service exists. With both granted it hides.
    m_permRelaunch->setVisible(!(ax && screen) && bool(m_services.relaunch));
}

void GeneralTab::refreshPermissions()
{
    // The screen probe reads the display: off the main thread.
    const bool ax = m_services.accessibility && m_services.accessibility->isTrusted();
    // The task gets its own shared pointer, so the probe lives until the read ends even if the tab
    // is destroyed meanwhile.
    std::shared_ptr<ScreenCaptureProbe> probe = m_services.screenProbe;
    QPointer<GeneralTab> self(this);
    // The worker uses only the probe and the copied ax value. It carries self along without
    // looking at it, because the tab belongs to the main thread.
    QThreadPool::globalInstance()->start([self, probe, ax] {
        const bool screen = probe && probe->canCaptureScreen();
        // Queued on qApp rather than on the tab, which may be gone by now. self is tested on the
        // main thread, where the tab cannot vanish between the test and the call.
        QMetaObject::invokeMethod(
            qApp,
            [self, ax, screen] {
                if (self)
                    self->showPermissions(ax, screen);
            },
            Qt::QueuedConnection);
    });
}
