#include "tapword.h"

#include "bubblepopover.h"
#include "cedict.h"
#include "copyfeedback.h"
#include "keptwords.h"
#include "minilookup.h"
#include "miniword.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

namespace {
TapWord::MiniCardMaker &miniCardMaker()
{
    static TapWord::MiniCardMaker maker;
    return maker;
}
} // namespace

void TapWord::setMiniCardMaker(MiniCardMaker maker)
{
    miniCardMaker() = std::move(maker);
}

TapWord::TapWord(const QString &word, const QFont &font, const QColor &color, std::shared_ptr<TranslationModel> model,
                 QWidget *parent)
    : QLabel(word, parent), m_word(word), m_model(std::move(model))
{
    setObjectName(QStringLiteral("tapWord"));
    setTextFormat(Qt::PlainText);
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    m_tapDelay.setSingleShot(true);
    m_tapDelay.setInterval(QApplication::doubleClickInterval());
    connect(&m_tapDelay, &QTimer::timeout, this, &TapWord::tap);
}

void TapWord::setWraps(bool on)
{
    setWordWrap(on);
    updateGeometry();
}

QSize TapWord::sizeHint() const
{
    if (!wordWrap())
        return QLabel::sizeHint();
    // A wrapping label would ask for a narrow, several-line shape; this one
    // asks for its one line and wraps only when offered less.
    const QMargins m = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(text()) + 1 + m.left() + m.right() + 2 * margin();
    return {width, heightForWidth(width)};
}

const QStringList &TapWord::countLanguages()
{
    static const QStringList langs{"fr", "en", "ja", "ru", "th", "pl"};
    return langs;
}

void TapWord::countSeen(const QString &word)
{
    KeptWords *store = KeptWords::get();
    if (!store)
        return;
    const QList<uint> scalars = word.toUcs4();
    if (std::any_of(scalars.begin(), scalars.end(), [](uint c) { return CEDict::isHan(char32_t(c)); })) {
        store->bump(word, QStringLiteral("zh"));
        return;
    }
    for (const QString &lang : countLanguages())
        if (store->bump(word, lang))
            return;
}

void TapWord::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_afterDouble)
        m_afterDouble = false;
    else if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_clickedOrigin = (event->globalPosition() - event->position()).toPoint();
        m_tapDelay.start();
    }
    QLabel::mouseReleaseEvent(event);
}

void TapWord::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_tapDelay.stop();
        m_afterDouble = true;
        copy();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void TapWord::tap()
{
    if (m_model)
        m_model->makeSticky();
    BubblePopover::showBeside(card(m_word, m_model), QRect(m_clickedOrigin.value_or(mapToGlobal(QPoint())), size()),
                              this);
    countSeen(m_word);
}

QWidget *TapWord::card(const QString &word, const std::shared_ptr<TranslationModel> &model)
{
    // The card is a window of its own that may outlive this word (the views
    // rebuild their rows when translations arrive): its open action holds
    // the word and the model, never the label.
    auto open = [word, model] {
        BubblePopover::close();
        if (model)
            model->open(word);
    };
    if (miniCardMaker())
        if (QWidget *miniCard = miniCardMaker()(word, open))
            return miniCard;
    if (startsWithHan(word))
        return new MiniLookup(word, open);
    // A translation candidate or a word of a definition: the word card of its
    // own language, which it speaks in.
    return new MiniWord(word, word, open);
}

bool TapWord::startsWithHan(const QString &word)
{
    const QList<uint> scalars = word.toUcs4();
    return !scalars.isEmpty() && CEDict::isHan(char32_t(scalars.first()));
}

void TapWord::copy()
{
    CopyFeedback::copyWithToast(m_word, QStringLiteral("📋 ") + m_word);
    BubblePopover::close();
}

