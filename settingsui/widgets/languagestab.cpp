/*
 * Lays out the language choice, the summary and a row of segments above a scroll area that holds
 * one page at a time. A click on a segment and a change of a mode or of the interface language
 * both end in scheduleRebuild(), and rebuild() then derives everything from the settings and
 * m_chosen: summary, segments, selection and page. The segments are made anew each time, while the
 * page is replaced only when another one is due.
 */
#include "languagestab.h"

#include "langrule.h"
#include "languagepages.h"
#include "languagesection.h"
#include "learnchecks.h"
#include "loc.h"
#include "goingfurtherpage.h"
#include "mylanguagerow.h"
#include "settings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

LanguagesTab::LanguagesTab(QWidget *parent)
    : QWidget(parent), m_learn(new LearnChecks(this)), m_summary(new QLabel(this)), m_segmentBar(new QWidget(this)),
      m_segmentRow(new QHBoxLayout(m_segmentBar)), m_segments(new QButtonGroup(this)),
      m_pageArea(new QScrollArea(this))
{
    setObjectName(QStringLiteral("languagesTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);

    m_myLanguage = new MyLanguageRow(this);
    m_myLanguage->setContentsMargins(12, 4, 12, 0);
    column->addWidget(m_myLanguage);

    // The label above the boxes: seven languages beside it would not fit
    // the window's width in every interface language.
    auto *learnRow = new QVBoxLayout;
    learnRow->setContentsMargins(12, 4, 12, 0);
    learnRow->setSpacing(2);
    auto *learnLabel = new QLabel(Loc::t(QStringLiteral("Langues que j'apprends")) + QStringLiteral(" :"), this);
    learnLabel->setEnabled(false);
    learnRow->addWidget(learnLabel);
    learnRow->addWidget(m_learn);
    column->addLayout(learnRow);

    m_summary->setEnabled(false);
    m_summary->setWordWrap(true);
    m_summary->setContentsMargins(12, 0, 12, 0);
    column->addWidget(m_summary);

    m_segmentRow->setContentsMargins(12, 0, 12, 0);
    m_segmentRow->setSpacing(0);
    m_segments->setExclusive(true);
    column->addWidget(m_segmentBar);

    m_pageArea->setWidgetResizable(true);
    m_pageArea->setFrameShape(QFrame::NoFrame);
    // The pages wrap to the window's width; they only ever scroll down.
    m_pageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_pageArea, 1);

    rebuild();
    // Modes decide which languages get a segment, and the interface language can change the
    // summary.
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")) || key == u"uiLang")
            scheduleRebuild();
    });
}

void LanguagesTab::choose(const QString &tag)
{
    // Only the wish is recorded here. The rebuild has to wait because the call may come from the
    // clicked signal of a button it will delete.
    m_chosen = tag;
    scheduleRebuild();
}

QStringList LanguagesTab::segmentTags() const
{
    QStringList tags;
    for (QAbstractButton *b : m_segments->buttons())
        tags << b->property("segment").toString();
    return tags;
}

QStringList LanguagesTab::segmentLabels() const
{
    QStringList labels;
    for (QAbstractButton *b : m_segments->buttons())
        labels << b->text();
    return labels;
}

QToolButton *LanguagesTab::segment(const QString &tag) const
{
    // The cast below holds because rebuild() puts nothing but QToolButtons into the group.
    for (QAbstractButton *b : m_segments->buttons())
        if (b->property("segment").toString() == tag)
            return static_cast<QToolButton *>(b);
    return nullptr;
}

LanguageSection *LanguagesTab::section() const
{
    // The cast gives null for a GoingFurtherPage, which is how callers tell the two kinds of page
    // apart.
    return qobject_cast<LanguageSection *>(m_pageArea->widget());
}

void LanguagesTab::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildPending = false;
        rebuild();
    });
}

void LanguagesTab::rebuild()
{
    m_summary->setText(LangRule::summaryText());
    const QList<LanguagePages::Language> shown = LanguagePages::shown(LanguagePages::table(Settings::shared()));
    // m_chosen is read but not overwritten, so a language that is off for a while can be selected
    // again once it returns.
    const QString selection = LanguagePages::effective(m_chosen, shown);

    // buttons() returns a list of its own, so the group can shrink during the loop. Leaving the
    // group at once keeps old buttons out of segmentTags() and segment(), though they are deleted
    // later.
    for (QAbstractButton *b : m_segments->buttons()) {
        m_segments->removeButton(b);
        b->hide();
        b->deleteLater();
    }
    for (const LanguagePages::Segment &s : LanguagePages::segments(shown)) {
        auto *button = new QToolButton(m_segmentBar);
        button->setText(s.label);
        button->setProperty("segment", s.tag);
        button->setCheckable(true);
        button->setChecked(s.tag == selection);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const QString tag = s.tag;
        connect(button, &QToolButton::clicked, this, [this, tag] { choose(tag); });
        m_segments->addButton(button);
        m_segmentRow->addWidget(button);
    }

    const QString page = LanguagePages::pageFor(selection);
    // Keeping the same page preserves its scroll position and the control in use. The widget test
    // lets the first call through.
    if (page == m_page && m_pageArea->widget())
        return;
    m_page = page;
    // setWidget() would delete the previous page on the spot. Taking it out first allows a
    // deferred deletion, in case one of its controls is still handling a signal.
    if (QWidget *old = m_pageArea->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    if (page == LanguagePages::kMore)
        m_pageArea->setWidget(new GoingFurtherPage);
    else
        m_pageArea->setWidget(new LanguageSection(page));
}
