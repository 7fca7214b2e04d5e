/*
 * Builds the small button that shows a word's nature and detail, and opens a NatureInfoView in a
 * popover when it is clicked. forModel() decides whether a badge exists at all, and caption()
 * supplies both its text and the test for having nothing to show. The example source and the guide
 * opener are shared by the whole process and read at click time, so setNeighbours() also reaches
 * badges built before it was called.
 */
#include "naturebadge.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblepopover.h"
#include "cedict.h"
#include "classifierlines.h"
#include "screenzoom.h"
#include "translationmodel.h"

namespace {

// A function-local static is built on the first call, so callers need not care about
// initialisation order between source files.
NatureBadgeNeighbours &installed()
{
    static NatureBadgeNeighbours n;
    return n;
}

} // namespace

void NatureBadge::setNeighbours(NatureInfo::ExampleRows examples, NatureInfoView::GuideOpener openGuide)
{
    installed() = {std::move(examples), std::move(openGuide)};
}

const NatureBadgeNeighbours &NatureBadge::neighbours()
{
    return installed();
}

// Absent and empty parts are both skipped, so the separator stands only between two real parts.
// With neither part the result is empty, which forModel() takes as no badge.
QString NatureBadge::caption(const std::optional<QString> &nature, const std::optional<QString> &detail)
{
    QStringList parts;
    if (nature && !nature->isEmpty())
        parts << *nature;
    if (detail && !detail->isEmpty())
        parts << NatureInfo::shownDetail(*detail);
    return parts.join(QStringLiteral(" · "));
}

NatureBadge::NatureBadge(const QString &nature, const std::optional<QString> &detail, const QString &word,
                         const QString &lang, double size, QWidget *parent)
    : QToolButton(parent), m_nature(nature), m_detail(detail), m_word(word), m_lang(lang)
{
    setObjectName(QStringLiteral("natureBadge"));
    setText(caption(nature, detail));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFont(BubbleParts::font(size, QFont::Medium));
    const QColor orange = BubbleColors::current().orange;
    // name() gives the colour without its alpha, which is enough for the text; the fill is passed
    // channel by channel so that its transparency reaches the style sheet.
    const QColor fill = BubbleParts::faded(orange, 0.15);
    setStyleSheet(QStringLiteral("QToolButton { color: %1; background: rgba(%2,%3,%4,%5); border: none;"
                                 " border-radius: 6px; padding: 1px 6px; }")
                      .arg(orange.name())
                      .arg(fill.red())
                      .arg(fill.green())
                      .arg(fill.blue())
                      .arg(fill.alphaF()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &NatureBadge::openPanel);
}

NatureBadge *NatureBadge::forModel(const std::shared_ptr<TranslationModel> &model, const QString &word,
                                   const QString &lang)
{
    // An empty word means the model's own headword and passes the test.
    if (!model || (!word.isEmpty() && word != model->headword))
        return nullptr;
    if (caption(model->nature, model->natureDetail).isEmpty())
        return nullptr;
    // The nature may be missing here when only the detail has text. The badge is made without a
    // parent, so the caller has to place or own it.
    return new NatureBadge(model->nature.value_or(QString()), model->natureDetail, model->headword,
                           lang.isEmpty() ? model->lang : lang, 11 * ScreenZoom::scale());
}

void NatureBadge::openPanel()
{
    const NatureBadgeNeighbours &n = neighbours();
    auto *panel = new NatureInfoView(m_nature, m_detail, m_word, m_lang, CEDict::shared(), n.examples, n.openGuide);
    BubblePopover::show(panel, this, rect());
}
