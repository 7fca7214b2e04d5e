/*
 * Builds two titled boxes, one above the other: the credits, one line per entry of creditRows(),
 * and the anonymous statistics with their switch and copy button. The switch starts from the
 * stored consent and writes each change straight back to it. The copy button puts the usage
 * summary on the platform's clipboard and reveals a mark beside it.
 */
#include "creditssection.h"

#include "clipboard.h"
#include "consent.h"
#include "credits.h"
#include "formparts.h"
#include "loc.h"
#include "platform.h"
#include "usage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CreditsSection::CreditsSection(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("creditsSection"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);

    QVBoxLayout *column = nullptr;
    QGroupBox *credits = FormParts::section(QStringLiteral("Crédits"), this, &column);
    for (const CreditRow &row : creditRows()) {
        auto *line = new QHBoxLayout;
        // Both values go through one arg() call, which fills the two places in a single pass: a
        // link holding %20 is not taken for another place marker. Escaping keeps quotes and angle
        // brackets in the data from breaking the anchor.
        auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                    .arg(row.link.toHtmlEscaped(), row.source.toHtmlEscaped()),
                                credits);
        link->setOpenExternalLinks(true);
        // A source made of many dictionaries names them all: it wraps
        // rather than widen the tab past its window.
        link->setWordWrap(true);
        line->addWidget(link, 1);
        line->addWidget(FormParts::caption(row.licence, credits));
        column->addLayout(line);
    }
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Les dictionnaires sous licence CC BY-SA restent libres : tu peux les réutiliser aux "
                              "mêmes conditions. Merci à leurs auteurs.")),
        credits));
    outer->addWidget(credits);

    // From here on, column points to the layout of the statistics box.
    QGroupBox *stats = FormParts::section(QStringLiteral("Statistiques anonymes"), this, &column);
    m_stats = new QCheckBox(stats);
    // Named before wrappedCheck(), which derives the name of the text beside it from this one:
    // statsSwitchText.
    m_stats->setObjectName(QStringLiteral("statsSwitch"));
    QWidget *statsRow = FormParts::wrappedCheck(
        m_stats,
        Loc::t(QStringLiteral("Envoyer une fois par semaine des statistiques anonymes (version, langues, compteurs — "
                              "jamais un mot ni une phrase)")),
        stats);
    // Set before the connection below: otherwise merely building the section with the switch on
    // would record an answer to the consent question.
    m_stats->setChecked(Consent::statsSwitchOn(*Platform::get().defaults));
    // Switching here also answers the consent question.
    connect(m_stats, &QCheckBox::toggled, this, [](bool on) { Consent::set(*Platform::get().defaults, on); });
    column->addWidget(statsRow);
    column->addWidget(FormParts::caption(
        Loc::t(QStringLiteral("Pour savoir combien de personnes utilisent Orlyn, dans quels pays et pour quelles "
                              "langues.")),
        stats));
    auto *copyRow = new QHBoxLayout;
    m_copy = new QPushButton(Loc::t(QStringLiteral("Copier mes statistiques")), stats);
    m_copied = FormParts::caption(QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")), stats);
    m_copied->hide();
    copyRow->addWidget(m_copy);
    copyRow->addWidget(m_copied);
    copyRow->addStretch(1);
    column->addLayout(copyRow);
    // The summary is made at each click, so the copied figures are those of that moment.
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (Platform::get().clipboard)
            Platform::get().clipboard->setText(Usage::summaryText());
        m_copied->show();
    });
    outer->addWidget(stats);
}
