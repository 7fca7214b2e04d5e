/*
 * Builds the box of terms: a row for each listed work with an editable emoji and, where the work
 * has terms, a foldable list of them. The rows are built once from a copy of the glossary and do
 * not refresh themselves. A button that alters a term writes to the shared WorkGlossary first and
 * then calls `changed`, which is where the owner can build the section anew. The set of unfolded
 * works is shared with the owner, so the folding can outlast one build.
 */
#include "glossarysection.h"

#include "loc.h"
#include "workglossary.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *iconButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

// One term of one work.
QWidget *termRow(const std::shared_ptr<WorkGlossary> &g, const QString &term, const QString &work, const std::function<void()> &changed,
                 QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("term-") + term);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QStringList versions = g->variants(term, work);
    // The first variant is shown as the current translation and the rest as alternatives; value(0)
    // gives an empty text when there are none.
    const QString current = versions.value(0);

    auto *line = new QHBoxLayout;
    auto *name = new QLabel(term, row);
    // With its default automatic format, QLabel would render a term that looks like HTML as
    // markup; plain text shows it as written.
    name->setTextFormat(Qt::PlainText);
    QFont f = name->font();
    f.setPointSizeF(14);
    f.setWeight(QFont::DemiBold);
    name->setFont(f);
    line->addWidget(name);
    auto *translation = new QLabel(QStringLiteral("= ") + current, row);
    translation->setTextFormat(Qt::PlainText);
    line->addWidget(translation);
    // The tick marks a choice, so it appears only when there is another version to choose.
    if (versions.size() >= 2) {
        auto *chosen = new QLabel(QStringLiteral("✓"), row);
        chosen->setStyleSheet(QStringLiteral("color: green;"));
        chosen->setToolTip(Loc::t(QStringLiteral("Traduction choisie")));
        line->addWidget(chosen);
    }
    line->addStretch();
    auto *add = iconButton(QStringLiteral("⊕"), Loc::t(QStringLiteral("Proposer une autre traduction")), row);
    add->setObjectName(QStringLiteral("propose"));
    line->addWidget(add);
    auto *forget = iconButton(QStringLiteral("🗑"), Loc::t(QStringLiteral("Oublier ce terme")), row);
    forget->setObjectName(QStringLiteral("forget"));
    // The lambda holds copies, the shared pointer among them, because termRow has long returned
    // when a click comes. The glossary is changed before `changed` runs, so a rebuild started
    // there reads the new state.
    QObject::connect(forget, &QToolButton::clicked, row, [g, term, work, changed] {
        g->forgetTerm(term, work);
        changed();
    });
    line->addWidget(forget);
    column->addLayout(line);

    if (versions.size() > 1) {
        auto *others = new QHBoxLayout;
        others->setContentsMargins(12, 0, 0, 0);
        others->setSpacing(10);
        auto *label = new QLabel(Loc::t(QStringLiteral("Autres versions :")), row);
        label->setStyleSheet(QStringLiteral("color: gray;"));
        others->addWidget(label);
        // Starts at 1 because version 0 already stands beside the term.
        for (qsizetype i = 1; i < versions.size(); ++i) {
            const QString version = versions.at(i);
            auto *choose = new QPushButton(version, row);
            choose->setFlat(true);
            choose->setObjectName(QStringLiteral("version"));
            choose->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; }"));
            choose->setToolTip(Loc::t(QStringLiteral("Choisir cette traduction")));
            // Picking an existing version goes through the same call as a typed proposal, with the
            // version's text as the translation.
            QObject::connect(choose, &QPushButton::clicked, row, [g, term, version, work, changed] {
                g->setTermTranslation(term, version, work);
                changed();
            });
            others->addWidget(choose);
            auto *refuse = iconButton(QStringLiteral("✕"), Loc::t(QStringLiteral("Supprimer cette traduction")), row);
            refuse->setObjectName(QStringLiteral("refuse"));
            QObject::connect(refuse, &QToolButton::clicked, row, [g, term, version, work, changed] {
                g->refuseVariant(term, version, work);
                changed();
            });
            others->addWidget(refuse);
        }
        others->addStretch();
        column->addLayout(others);
    }

    auto *proposal = new QWidget(row);
    proposal->setObjectName(QStringLiteral("proposal"));
    auto *p = new QHBoxLayout(proposal);
    p->setContentsMargins(12, 0, 0, 0);
    auto *text = new QLineEdit(proposal);
    text->setPlaceholderText(Loc::t(QStringLiteral("Autre traduction")));
    text->setMaximumWidth(220);
    p->addWidget(text);
    auto *ok = new QPushButton(Loc::t(QStringLiteral("Choisir")), proposal);
    // The field starts empty and sends no textChanged for that, so the button has to be disabled
    // by hand here.
    ok->setEnabled(false);
    p->addWidget(ok);
    p->addStretch();
    proposal->hide();
    column->addWidget(proposal);
    // Opened, the field takes the keys at once.
    QObject::connect(add, &QToolButton::clicked, proposal, [proposal, text] {
        // isVisible is also false while a parent is hidden, but a user can click the button only
        // when the row is on screen, so here it tells the panel's own state.
        proposal->setVisible(!proposal->isVisible());
        if (proposal->isVisible())
            text->setFocus(Qt::OtherFocusReason);
    });
    // Only spaces and tabs at the ends are ignored: two blanks leave the button disabled, " roi "
    // enables it. The field's text is not altered. Emptiness is tested first in each loop because
    // front and back need a non-empty string.
    QObject::connect(text, &QLineEdit::textChanged, ok, [ok](const QString &t) {
        QString trimmed = t;
        while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
            trimmed.remove(0, 1);
        while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
            trimmed.chop(1);
        ok->setEnabled(!trimmed.isEmpty());
    });
    // Shared by the button and the Return key. Return does not depend on the button being enabled,
    // so an empty text can get here.
    const auto propose = [g, term, work, text, proposal, changed] {
        // The work context trims and ignores an empty text itself.
        g->setTermTranslation(term, text->text(), work);
        // Clearing sends textChanged, which disables the button again. The field is cleared and
        // hidden before `changed` is called, since a rebuild there may replace these widgets.
        text->clear();
        proposal->hide();
        changed();
    };
    QObject::connect(ok, &QPushButton::clicked, proposal, propose);
    QObject::connect(text, &QLineEdit::returnPressed, proposal, propose);
    return row;
}

} // namespace

bool GlossarySection::hasWorks(const WorkGlossary &glossary)
{
    // Asks for the same list the constructor walks, so the answer tells whether the section would
    // have any work to show.
    return !WorkGlossary::listedWorks(glossary.glossary(), glossary.recent()).isEmpty();
}

GlossarySection::GlossarySection(std::shared_ptr<WorkGlossary> g, std::function<void()> changed,
                                 std::shared_ptr<QSet<QString>> unfolded, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("glossarySection"));
    // One copy serves the count in the title, the list of works and their terms, so the three
    // agree within a build.
    const auto glossary = g->glossary();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(QStringLiteral("🎬 ") + Loc::t(QStringLiteral("Termes des œuvres")) + QStringLiteral(" (")
                                  + QString::number(WorkGlossary::termCount(glossary)) + u')',
                              this);
    box->setObjectName(QStringLiteral("glossaryBox"));
    outer->addWidget(box);
    auto *column = new QVBoxLayout(box);
    for (const QString &work : WorkGlossary::listedWorks(glossary, g->recent())) {
        auto *row = new QHBoxLayout;
        row->setAlignment(Qt::AlignTop);
        auto *emoji = new QLineEdit(g->emojiFor(work), box);
        emoji->setObjectName(QStringLiteral("emoji"));
        emoji->setFixedWidth(40);
        emoji->setAlignment(Qt::AlignCenter);
        emoji->setToolTip(Loc::t(QStringLiteral("Changer l'emoji (⌃⌘Espace pour la liste des emojis)")));
        // textEdited comes from the user's typing and not from setText. Each edit is stored at
        // once, and `changed` is not called, as a rebuild there could take the field away in the
        // middle of typing.
        connect(emoji, &QLineEdit::textEdited, this, [g, work](const QString &text) { g->setEmoji(text, work); });
        row->addWidget(emoji, 0, Qt::AlignTop);
        // A listed work may have no entry in the glossary; it then gets a plain label with a count
        // of 0 and nothing to unfold.
        if (glossary.contains(work)) {
            const QMap<QString, QString> &terms = glossary[work];
            auto *group = new QVBoxLayout;
            auto *toggle = new QToolButton(box);
            toggle->setObjectName(QStringLiteral("work"));
            toggle->setText(work + QStringLiteral(" · ") + QString::number(terms.size()));
            toggle->setArrowType(Qt::RightArrow);
            toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            toggle->setAutoRaise(true);
            group->addWidget(toggle, 0, Qt::AlignLeft);
            auto *content = new QWidget(box);
            auto *list = new QVBoxLayout(content);
            for (const QString &term : WorkGlossary::terms(terms))
                list->addWidget(termRow(g, term, work, changed, content));
            // Folded until the user opens it; open again after each build.
            const bool open = unfolded->contains(work);
            content->setVisible(open);
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            group->addWidget(content);
            // The shared set, not the widget's visibility, records what is open. Updating it on
            // each click lets the next build restore the same folding, and the arrow and the list
            // both follow the one value read here.
            connect(toggle, &QToolButton::clicked, content, [toggle, content, unfolded, work] {
                const bool show = !unfolded->contains(work);
                if (show)
                    unfolded->insert(work);
                else
                    unfolded->remove(work);
                content->setVisible(show);
                toggle->setArrowType(show ? Qt::DownArrow : Qt::RightArrow);
            });
            row->addLayout(group, 1);
        } else {
            auto *label = new QLabel(work + QStringLiteral(" · 0"), box);
            label->setTextFormat(Qt::PlainText);
            label->setContentsMargins(0, 3, 0, 0);
            row->addWidget(label, 1, Qt::AlignTop);
        }
        column->addLayout(row);
    }
    auto *note = new QLabel(Loc::t(QStringLiteral("Appris automatiquement quand une source est choisie (orlyn Traduire → 🎬 "
                                                  "Source). Clique sur un emoji pour le changer."))
                                + u'\n'
                                + Loc::t(QStringLiteral("＋ propose ta traduction · clic sur une autre version = la choisir "
                                                        "· ✕ ou 🗑 = supprimer (l'IA ne la réapprendra pas).")),
                            box);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: gray;"));
    column->addWidget(note);
}
