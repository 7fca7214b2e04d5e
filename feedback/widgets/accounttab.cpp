/*
 * Builds a scrollable settings page in one pass, from top to bottom: guide, version, support,
 * credits and diagnostics. After that, only two parts follow outside changes: the log checkbox,
 * tied both ways to its setting, and the list of damaged data files, refreshed on each report.
 * Their connections are bound to the widgets they update, so they end with the page although the
 * shared objects live on.
 */
#include "accounttab.h"

#include "autoupdate.h"
#include "creditssection.h"
#include "datadamage.h"
#include "formparts.h"
#include "loc.h"
#include "settings.h"
#include "supportsection.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

AccountTab::AccountTab(const GeneralTabServices &services, const Updater &updater, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("accountTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *body = new QWidget(scroll);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(10);

    // Each section call points this at the new section's layout, so a section's widgets must be
    // added before the next section is made.
    QVBoxLayout *inner = nullptr;
    QGroupBox *guide = FormParts::section(QStringLiteral("Guide et astuces"), body, &inner);
    auto *open = new QPushButton(Loc::t(QStringLiteral("Ouvrir le guide")), guide);
    open->setObjectName(QStringLiteral("openGuide"));
    // Without a guide function the button stays visible but greyed out.
    open->setEnabled(bool(services.openTips));
    // Captures a copy of the function, so `services` need not outlive the constructor.
    QObject::connect(open, &QPushButton::clicked, open, [tips = services.openTips] {
        if (tips)
            tips();
    });
    inner->addWidget(open, 0, Qt::AlignLeft);
    column->addWidget(guide);

    QGroupBox *version = FormParts::section(QStringLiteral("Version"), body, &inner);
    auto *line = new QLabel(Loc::versionLine(), version);
    line->setObjectName(QStringLiteral("versionLine"));
    line->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inner->addWidget(line);
    // Decided once, when the tab is built: the manual instructions appear only if automatic
    // updating has not started by then.
    if (!AutoUpdate::isStarted())
        inner->addWidget(FormParts::caption(
            Loc::t(QStringLiteral("Pour mettre à jour : installe le nouveau paquet, ou dépose la nouvelle version dans "
                                  "le dossier ~/Applications/Orlyn. Le numéro ci-dessus doit augmenter.")),
            version));
    column->addWidget(version);

    column->addWidget(new SupportSection(updater, services.openReport, body));
    column->addWidget(new CreditsSection(body));

    QGroupBox *diagnostic = FormParts::section(QStringLiteral("Diagnostic"), body, &inner);
    auto *log = new QCheckBox(Loc::t(QStringLiteral("Journal de diagnostic (debug.log)")), diagnostic);
    log->setObjectName(QStringLiteral("debugLog"));
    log->setChecked(Settings::shared().debugLog.get());
    QObject::connect(log, &QCheckBox::toggled, log, [](bool on) { Settings::shared().debugLog.set(on); });
    QObject::connect(&Settings::shared().debugLog, &SettingBase::changed, log, [log] {
        // Without the blocker, setChecked would emit toggled and write the setting again from
        // inside its own change signal.
        const QSignalBlocker quiet(log);
        log->setChecked(Settings::shared().debugLog.get());
    });
    inner->addWidget(log);
    // The shipped data files found damaged, told as their loaders come on
    // them: a table is loaded at its first use, after this tab was made.
    auto *damaged = new QLabel(diagnostic);
    damaged->setObjectName(QStringLiteral("damagedData"));
    // Keeps Qt from reading markup into the text of a report.
    damaged->setTextFormat(Qt::PlainText);
    damaged->setWordWrap(true);
    damaged->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const auto showDamaged = [damaged] {
        const QStringList reports = DataDamage::reports();
        damaged->setText(Loc::t(QStringLiteral("Fichiers de données abîmés (le reste de chaque fichier sert encore) :"))
                         + u'\n' + reports.join(u'\n'));
        // The heading is set even when there are no reports, so hiding the label is what keeps it
        // off the page.
        damaged->setVisible(!reports.isEmpty());
    };
    // Shows the reports made before this tab existed; the connection below brings the later ones.
    showDamaged();
    // Queued, so the label is updated from its own thread's event loop and not in the middle of
    // the loader that reports the damage.
    QObject::connect(&DataDamage::shared(), &DataDamage::reported, damaged, showDamaged, Qt::QueuedConnection);
    inner->addWidget(damaged);
    column->addWidget(diagnostic);
    // Takes up the spare height, so the sections stay together at the top.
    column->addStretch(1);
    // Comes after the layout is filled, as QScrollArea needs the widget's layout in place to size
    // it; the scroll area then owns the widget.
    scroll->setWidget(body);
}
