/*
 * Builds the whole support panel in its constructor: three boxes stacked in one column, for
 * updates, for writing an e-mail and for the report window. The work then happens in the click
 * handlers. Checking puts the updater's status text in a label and decides again whether the
 * install button shows, and the mail button opens a link holding the app version. The report
 * button runs the callback given by the owner.
 */
#include "supportsection.h"

#include "bugreport.h"
#include "formparts.h"
#include "loc.h"
#include "platform.h"
#include "updater.h"
#include "urlopener.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The updater is kept by reference and read again at later clicks, so it must outlive this widget.
SupportSection::SupportSection(const Updater &updater, std::function<void()> openReport, QWidget *parent)
    : QWidget(parent), m_updater(updater)
{
    setObjectName(QStringLiteral("supportSection"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);

    // Repointed by each section() call below, so a widget must be added after the call for its own
    // box, or it lands in the previous one.
    QVBoxLayout *column = nullptr;
    QGroupBox *updates = FormParts::section(QStringLiteral("Mises à jour"), this, &column);
    auto *buttons = new QHBoxLayout;
    m_check = new QPushButton(Loc::t(QStringLiteral("Vérifier les mises à jour")), updates);
    m_install = new QPushButton(Loc::t(QStringLiteral("Mettre à jour maintenant")), updates);
    buttons->addWidget(m_check);
    buttons->addWidget(m_install);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_status = new QLabel(updates);
    m_status->setWordWrap(true);
    m_status->hide();
    column->addWidget(m_status);
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("La mise à jour montre le dossier de la nouvelle version : lance son installateur, puis "
                              "relance Orlyn.")),
        updates));
    // Run once now and again at each check. With build 41 running, a folder holding 42 shows the
    // button and one holding 41 hides it; no folder counts as build 0.
    const auto showInstall = [this] {
        const std::optional<qint64> folder = m_updater.folderBuild();
        m_install->setVisible(folder.value_or(0) > m_updater.currentBuild());
    };
    showInstall();
    connect(m_check, &QPushButton::clicked, this, [this, showInstall] {
        // An empty status hides the label again, so it leaves no blank line.
        m_status->setText(m_updater.statusText());
        m_status->setVisible(!m_status->text().isEmpty());
        showInstall();
    });
    connect(m_install, &QPushButton::clicked, this, [this] { m_updater.install(); });
    outer->addWidget(updates);

    QGroupBox *write = FormParts::section(QStringLiteral("Nous écrire"), this, &column);
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Une question, une idée ? Écris-nous : on répond en moins de 24 heures.")), write));
    m_mail = new QPushButton(QStringLiteral("✉️ ") + BugReport::address(), write);
    connect(m_mail, &QPushButton::clicked, this, [] {
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(BugReport::address());
        // The version is percent-encoded first, so a "+" or "&" in it cannot end or alter the
        // subject.
        url.setQuery(QStringLiteral("subject=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Orlyn ") + Loc::appVersion())),
                     QUrl::StrictMode);
        if (url.isValid() && Platform::get().urls)
            Platform::get().urls->open(url);
    });
    column->addWidget(m_mail, 0, Qt::AlignLeft);
    outer->addWidget(write);

    QGroupBox *idea = FormParts::section(QStringLiteral("Une idée, un problème ?"), this, &column);
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("Dis-nous ce qui ne marche pas ou ce qui pourrait être "
                                                               "mieux. Une phrase suffit ; une capture aide beaucoup.")),
                                         idea));
    m_report = new QPushButton(QStringLiteral("💬 ") + Loc::t(QStringLiteral("Envoyer une idée ou un problème…")), idea);
    m_report->setObjectName(QStringLiteral("reportButton"));
    // Without a callback the button stays visible but disabled.
    m_report->setEnabled(bool(openReport));
    connect(m_report, &QPushButton::clicked, this, [openReport] {
        if (openReport)
            openReport();
    });
    column->addWidget(m_report, 0, Qt::AlignLeft);
    outer->addWidget(idea);
}
