/*
 * Stacks the user's own language, the languages being learned and a summary line in one tinted
 * card. The picker and the boxes are not wired to the summary: they write settings, and the card
 * reads the text again from LangRule when a relevant field changes. Changes made elsewhere
 * therefore show up in the same way.
 */
#include "learnsetupcard.h"

#include "langrule.h"
#include "learnchecks.h"
#include "loc.h"
#include "mylanguagerow.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LearnSetupCard::LearnSetupCard(QWidget *parent)
    : QFrame(parent), m_language(new MyLanguageRow(this)), m_learn(new LearnChecks(this)), m_summary(new QLabel(this))
{
    setObjectName(QStringLiteral("learnSetupCard"));
    // The selector names the object, so it depends on the object name set above. A plain QFrame
    // rule would also tint the labels, since QLabel is a QFrame.
    setStyleSheet(QStringLiteral("QFrame#learnSetupCard { background: rgba(175, 82, 222, 0.08); border-radius: 10px; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(7);

    auto *title = new QLabel(QStringLiteral("🌍 ") + Loc::t(QStringLiteral("Tes langues")), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);

    column->addWidget(m_language);

    auto *learning = new QHBoxLayout;
    learning->setSpacing(8);
    auto *learnLabel = new QLabel(Loc::t(QStringLiteral("J'apprends")) + QStringLiteral(" :"), this);
    learnLabel->setObjectName(QStringLiteral("learnCaption"));
    // Both captions of the card in one size, the text's own colour.
    QFont caption = learnLabel->font();
    caption.setPointSizeF(12);
    learnLabel->setFont(caption);
    m_language->caption()->setFont(caption);
    // Aligned to the top so the caption stays level with the first line of boxes when they wrap.
    learning->addWidget(learnLabel, 0, Qt::AlignTop);
    // The boxes wrap onto a second line where the names are long.
    learning->addWidget(m_learn, 1);
    column->addLayout(learning);

    m_summary->setObjectName(QStringLiteral("langSummary"));
    m_summary->setEnabled(false);
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);
    m_summary->setText(LangRule::summaryText());
    // The boxes and the picker write the settings; the line reads them back.
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key == u"uiLang" || key.endsWith(QStringLiteral("Mode")))
            m_summary->setText(LangRule::summaryText());
    });
}
