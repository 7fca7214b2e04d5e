/*
 * Shows one word's own definition in one of three forms, and swaps the whole form whenever the
 * state changes. form() derives the form from m_editing and the store, and rebuild() empties the
 * layout and builds that form's widgets. The buttons change m_editing, m_draft or the store first
 * and then queue a rebuild, while a change announced by the store rebuilds directly. The draft
 * lives in the view and not in the text field, so it outlasts the field that a rebuild replaces.
 */
#include "mydefview.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "mydefs.h"
#include "platform.h"
#include "screenzoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

MyDefView::MyDefView(QString word, QString lang, bool prominent, MyDefs &store, std::function<void()> resized,
                     QWidget *parent)
    : QWidget(parent), m_word(std::move(word)), m_lang(std::move(lang)), m_prominent(prominent),
      m_resized(std::move(resized)), m_store(store),
      m_root(new QVBoxLayout(this))
{
    // The connection comes before the first rebuild(), which gives the view its content; until
    // then the root layout is empty. The store is held by reference and must outlive this view.
    setObjectName(QStringLiteral("ownDefinition"));
    m_root->setContentsMargins(0, 0, 0, 0);
    connect(&m_store, &MyDefs::mapChanged, this, &MyDefView::rebuild);
    rebuild();
}

MyDefView::Form MyDefView::form() const
{
    // Editing wins over what is stored: a definition that appears or vanishes meanwhile does not
    // close the editor. Otherwise an empty stored text means there is no definition yet.
    if (m_editing)
        return Form::Editing;
    return m_store.definition(m_word, m_lang).isEmpty() ? Form::Inviting : Form::Showing;
}

void MyDefView::rebuild()
{
    // The field goes away with the old form, so the pointer is cleared here and set again only by
    // the Editing case.
    m_field = nullptr;
    // The old form leaves at once (no longer a child), and is deleted once
    // the event that changed it has returned.
    while (QLayoutItem *item = m_root->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller, and deleting it does not delete the
        // widget it held.
        delete item;
    }
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    const QString stored = m_store.definition(m_word, m_lang);
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setSpacing(6);
    switch (form()) {
    case Form::Showing: {
        box->setObjectName(QStringLiteral("showing"));
        row->setContentsMargins(8, 8, 8, 8);
        row->addWidget(BubbleParts::label(QStringLiteral("✏️"), BubbleParts::font(12 * s), colors.label), 0,
                       Qt::AlignTop);
        QLabel *text = BubbleParts::label(Loc::t(QStringLiteral("Ma définition :")) + u' ' + stored,
                                          BubbleParts::font(14 * s, QFont::Medium), colors.label,
                                          QStringLiteral("definition"));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        QPushButton *change = BubbleParts::linkButton(Loc::t(QStringLiteral("Modifier")), 11 * s,
                                                      QStringLiteral("change"));
        // The draft starts from the text stored at the moment of the click. The rebuild waits for
        // the event loop, so the clicked button is not taken out of the form inside its own
        // signal.
        connect(change, &QPushButton::clicked, this, [this] {
            m_draft = m_store.definition(m_word, m_lang);
            m_editing = true;
            QTimer::singleShot(0, this, &MyDefView::rebuild);
        });
        row->addWidget(change, 0, Qt::AlignTop);
        const QColor fill = BubbleParts::faded(colors.orange, 0.10);
        // The selector names this box alone, so the tint and the rounded corners do not spread to
        // the labels and the button inside it.
        box->setStyleSheet(QStringLiteral("QWidget#showing { background: rgba(%1,%2,%3,%4); border-radius: 8px; }")
                               .arg(fill.red())
                               .arg(fill.green())
                               .arg(fill.blue())
                               .arg(fill.alphaF()));
        box->setAttribute(Qt::WA_StyledBackground);
        break;
    }
    case Form::Editing: {
        box->setObjectName(QStringLiteral("editing"));
        row->setContentsMargins(0, 0, 0, 0);
        // The field is filled from m_draft before textChanged is connected. When the store changes
        // during editing, the rebuilt field therefore shows what was typed so far.
        m_field = new QLineEdit(m_draft);
        m_field->setObjectName(QStringLiteral("draft"));
        m_field->setPlaceholderText(Loc::t(QStringLiteral("ta définition, en quelques mots")));
        m_field->setFont(BubbleParts::font(13 * s));
        connect(m_field, &QLineEdit::textChanged, this, [this](const QString &t) { m_draft = t; });
        connect(m_field, &QLineEdit::returnPressed, this, &MyDefView::commit);
        row->addWidget(m_field, 1);
        auto *ok = new QPushButton(Loc::t(QStringLiteral("OK")));
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &MyDefView::commit);
        row->addWidget(ok);
        auto *cancel = new QPushButton(Loc::t(QStringLiteral("Annuler")));
        cancel->setObjectName(QStringLiteral("cancel"));
        // Cancelling leaves m_draft as it is; both ways into the editor set it again, so the
        // dropped text does not come back.
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_editing = false;
            QTimer::singleShot(0, this, &MyDefView::rebuild);
        });
        row->addWidget(cancel);
        // Erasing is offered only when something is stored. It sets an empty text, which form()
        // reads as no definition, so the invitation returns.
        if (!stored.isEmpty()) {
            auto *erase = new QPushButton(Loc::t(QStringLiteral("Effacer")));
            erase->setObjectName(QStringLiteral("erase"));
            connect(erase, &QPushButton::clicked, this, [this] {
                m_editing = false;
                m_store.set(m_word, m_lang, QString());
                QTimer::singleShot(0, this, &MyDefView::rebuild);
            });
            row->addWidget(erase);
        }
        // The box joins the layout only after the switch, so focus is asked for once control is
        // back in the event loop. With the field as the timer's context, the call is dropped if
        // another rebuild has deleted the field by then.
        QTimer::singleShot(0, m_field, [f = m_field] { f->setFocus(); });
        break;
    }
    case Form::Inviting: {
        box->setObjectName(QStringLiteral("inviting"));
        row->setContentsMargins(0, 0, 0, 0);
        auto *add = new QToolButton;
        add->setObjectName(QStringLiteral("add"));
        add->setText(QStringLiteral("✏️ ") + Loc::t(QStringLiteral("Ajouter ma définition")));
        add->setFont(BubbleParts::font((m_prominent ? 13 : 11) * s));
        add->setAutoRaise(!m_prominent);
        QPalette p = add->palette();
        p.setColor(QPalette::ButtonText, colors.secondaryLabel);
        add->setPalette(p);
        connect(add, &QToolButton::clicked, this, [this] {
            m_draft.clear();
            m_editing = true;
            QTimer::singleShot(0, this, &MyDefView::rebuild);
        });
        row->addWidget(add);
        row->addStretch(1);
        break;
    }
    }
    m_root->addWidget(box);
    // Deferred so that the window is fitted after the caller has finished. This also runs for the
    // first build in the constructor, and is dropped if the view is destroyed first.
    if (m_resized)
        QTimer::singleShot(0, this, [this] { m_resized(); });
}

namespace {
// A warning is read, not glanced at.
constexpr double kUnsavedSeconds = 4.0;
} // namespace

void MyDefView::commit()
{
    // m_editing is cleared before the store is written: a mapChanged sent from within set()
    // rebuilds at once, and would otherwise build the editor again.
    const QString draft = m_draft;
    m_editing = false;
    m_store.set(m_word, m_lang, draft);
    // A failed save is reported first, even for a blank draft. A blank draft that was saved shows
    // no message, since nothing was kept.
    if (!m_store.lastSaveSucceeded())
        Platform::get().toasts->show(
            QStringLiteral("⚠️ ")
                + Loc::t(QStringLiteral("Définition non enregistrée : gardée jusqu'à la fermeture seulement")),
            kUnsavedSeconds);
    else if (!draft.trimmed().isEmpty())
        Platform::get().toasts->show(QStringLiteral("✏️ ") + Loc::t(QStringLiteral("Ma définition gardée")), 1.4);
    // Closes the editor even when the store announced no change, for example if the text was
    // confirmed unaltered.
    QTimer::singleShot(0, this, &MyDefView::rebuild);
}
