/*
 * Shows the current work and lets the user change it, in one of two forms: a menu button or an
 * entry field. Nothing in the row is updated in place: rebuild() empties it and builds it again
 * from the context and from the bar's own editing state. It runs when the context signals a change
 * and when typing starts or ends. The user's choices go into the context first, and the host's
 * callback comes after, so the host already finds the new work there.
 */
#include "sourcebar.h"

#include "bubbleparts.h"
#include "loc.h"
#include "screenzoom.h"
#include "sourcecontext.h"
#include "workemoji.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

// Keeps a reference to the context, which must outlive the bar. `onChange` may be empty; it is
// tested before each call.
SourceBar::SourceBar(SourceContext &ctx, bool compact, double scale, std::function<void()> onChange, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_compact(compact), m_scale(scale), m_onChange(std::move(onChange))
{
    setObjectName(QStringLiteral("sourceBar"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(6);
    setToolTip(Loc::t(QStringLiteral("D'où vient ce texte ? (film, série, livre, jeu…) L'IA utilisera les termes "
                                     "officiels de l'œuvre et les retiendra.")));
    connect(&m_ctx, &SourceContext::changed, this, &SourceBar::rebuild);
    rebuild();
}

// An empty work comes first, so the general label is the same in both sizes. The full form adds
// the "reconnue" mark only while the recognised work is still the current one: after another pick
// the two differ and the mark goes.
QString SourceBar::label(const QString &current, const std::optional<QString> &autoWork, bool compact)
{
    if (current.isEmpty())
        return Loc::t(QStringLiteral("Contexte : général"));
    if (compact)
        return SourceContext::shortTitle(current);
    QString out = Loc::t(QStringLiteral("Contexte")) + QStringLiteral(" : ") + current;
    if (autoWork && *autoWork == current)
        out += QStringLiteral(" · ") + Loc::t(QStringLiteral("reconnue"));
    return out;
}

void SourceBar::rebuild()
{
    BubbleParts::clear(m_row);
    const double z = ScreenZoom::scale() * m_scale;
    const QString current = m_ctx.current();
    auto *emoji = new QLabel(current.isEmpty() ? WorkEmoji::generalMark : m_ctx.emojiFor(current));
    emoji->setObjectName(QStringLiteral("sourceEmoji"));
    emoji->setTextFormat(Qt::PlainText); // a mark the user may type
    emoji->setFont(BubbleParts::font(13 * z));
    m_row->addWidget(emoji);
    if (m_editing) {
        // Filled from m_typing because a change of the context can rebuild the bar while the user
        // types; the new field then takes up the text where the old one left it.
        auto *field = new QLineEdit(m_typing);
        field->setObjectName(QStringLiteral("sourceField"));
        field->setPlaceholderText(Loc::t(QStringLiteral("ex. L'Attaque des Titans")));
        field->setFont(BubbleParts::font(12 * z));
        field->setMaximumWidth(260);
        connect(field, &QLineEdit::textEdited, this, [this](const QString &t) { m_typing = t; });
        connect(field, &QLineEdit::returnPressed, this, [this, field] { commit(field->text()); });
        // The widget context limits Escape to the moments when the field itself has the focus, so
        // that the key keeps its meaning elsewhere in the window.
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), field, nullptr, nullptr, Qt::WidgetShortcut);
        connect(escape, &QShortcut::activated, this, &SourceBar::cancel);
        m_row->addWidget(field);
        auto *cancelButton = new QToolButton;
        cancelButton->setObjectName(QStringLiteral("sourceCancel"));
        cancelButton->setAutoRaise(true);
        cancelButton->setText(QStringLiteral("✕"));
        cancelButton->setFont(BubbleParts::font(13 * z));
        cancelButton->setToolTip(Loc::t(QStringLiteral("Annuler la saisie (Échap)")));
        cancelButton->setAccessibleName(cancelButton->toolTip());
        connect(cancelButton, &QToolButton::clicked, this, &SourceBar::cancel);
        m_row->addWidget(cancelButton);
        field->setFocus();
    } else {
        auto *menuButton = new QToolButton;
        menuButton->setObjectName(QStringLiteral("sourceMenu"));
        menuButton->setAutoRaise(true);
        menuButton->setPopupMode(QToolButton::InstantPopup);
        menuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        menuButton->setText(label(current, m_ctx.autoWork(), m_compact));
        menuButton->setFont(BubbleParts::font(12 * z, current.isEmpty() ? QFont::Normal : QFont::DemiBold));
        menuButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Owned by the button, since setMenu() takes no ownership; the menu goes when the row is
        // rebuilt and the button is deleted.
        auto *menu = new QMenu(menuButton);
        menu->setObjectName(QStringLiteral("sourceMenuItems"));
        menu->addAction(Loc::t(QStringLiteral("Taper un contexte (film, série, livre…)…")), this,
                        &SourceBar::startTyping);
        const QStringList recent = m_ctx.recent();
        if (!recent.isEmpty()) {
            menu->addSeparator();
            // The lambda copies the work's name, because the list is gone by the time an entry is
            // chosen.
            for (const QString &work : recent)
                menu->addAction(m_ctx.emojiFor(work) + QStringLiteral("  ") + work, this, [this, work] { pick(work); });
        }
        // Offered only when there is a work to leave.
        if (!current.isEmpty()) {
            menu->addSeparator();
            menu->addAction(WorkEmoji::generalMark + QStringLiteral("  ") + Loc::t(QStringLiteral("Texte général")),
                            this, &SourceBar::general);
        }
        menuButton->setMenu(menu);
        m_row->addWidget(menuButton);
        if (m_ctx.busy()) {
            auto *spinner = new QProgressBar;
            spinner->setObjectName(QStringLiteral("sourceBusy"));
            // An empty range makes the bar a busy indicator without a percentage.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(int(28 * z), int(8 * z));
            m_row->addWidget(spinner);
        }
    }
    m_row->addStretch(1);
}

// Drops the draft of an earlier entry first, as the new field is filled from it.
void SourceBar::startTyping()
{
    m_typing.clear();
    m_editing = true;
    rebuild();
}

void SourceBar::commit(const QString &typed)
{
    const QString name = typed.trimmed();
    // Cleared before the context is touched, so that a rebuild set off by setWork() already shows
    // the menu and not the field.
    m_editing = false;
    // A blank entry only closes the field: the work stays and the host is not called.
    if (name.isEmpty()) {
        rebuild();
        return;
    }
    m_ctx.setWork(name);
    rebuild();
    if (m_onChange)
        m_onChange();
}

// Leaves the context alone, so the host is not told. The draft may stay behind, since
// startTyping() clears it.
void SourceBar::cancel()
{
    m_editing = false;
    rebuild();
}

// Does not rebuild by itself: the row follows the context's changed signal.
void SourceBar::pick(const QString &work)
{
    m_ctx.setCurrent(work);
    if (m_onChange)
        m_onChange();
}

void SourceBar::general()
{
    // The empty name means no work, which is how label() and rebuild() read it.
    m_ctx.setCurrent(QString());
    if (m_onChange)
        m_onChange();
}
