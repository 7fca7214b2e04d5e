/*
 * A star button that shows whether a word is in the KeptWords store under "zh" and adds it there
 * on a click. m_saved caches the answer and picks the icon in draw. It is read at construction and
 * at each showing, so a change made elsewhere appears when the star is next shown or checkSaved is
 * called.
 */
#include "charstar.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "keptwords.h"
#include "loc.h"
#include "platform.h"

CharStar::CharStar(const QString &word, const QString &reading, const QString &meaning, double size,
                   std::weak_ptr<TranslationModel> model, QWidget *parent)
    : QToolButton(parent), m_word(word), m_reading(reading), m_meaning(meaning), m_size(size),
      m_model(std::move(model))
{
    setObjectName(QStringLiteral("charStar"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    setToolTip(Loc::t(QStringLiteral("Garder ce caractère dans Mes mots")));
    connect(this, &QToolButton::clicked, this, &CharStar::keep);
    checkSaved();
}

void CharStar::draw()
{
    const BubbleColors colors = BubbleColors::current();
    BubbleParts::setSymbol(this, m_saved ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star, m_size,
                           m_saved ? colors.orange : colors.secondaryLabel);
}

void CharStar::checkSaved()
{
    const KeptWords *store = KeptWords::get();
    m_saved = store && store->isSaved(m_word, QStringLiteral("zh"));
    draw();
}

void CharStar::showEvent(QShowEvent *event)
{
    checkSaved();
    QToolButton::showEvent(event);
}

void CharStar::keep()
{
    // A click on a filled star does nothing: it neither saves again nor takes the word out. A
    // character with neither meaning nor reading is not kept.
    if (m_saved || (m_meaning.isEmpty() && m_reading.isEmpty()))
        return;
    KeptWords *store = KeptWords::get();
    if (!store)
        return;
    std::optional<QString> context;
    // The model is held weakly; once it is gone, or when its sentence is empty, the word is saved
    // without a context.
    if (const auto m = m_model.lock(); m && !m->context.isEmpty())
        context = m->context;
    if (!store->saveChosenTranslation(m_word, QStringLiteral("zh"), m_meaning, context))
        return;
    // Reached only after a successful save; a refused one returns above, with the star still
    // hollow and no toast.
    store->setPinyin(m_word, QStringLiteral("zh"), m_reading);
    m_saved = true;
    draw();
    if (const Platform &p = Platform::get(); p.toasts)
        p.toasts->show(QStringLiteral("★  ") + m_word + QStringLiteral(" = ") + m_meaning + store->goalMessage(), 1.4);
}
