/*
 * Shows the grammar guide in one reusable top-level window. Each GrammarGuideWindow::show() builds
 * a fresh GrammarGuideView for the chosen language, page and highlight, and GuideWindow swaps it
 * in for the previous one. Inside a view, the two button rows change m_lang or m_section and call
 * fill(), which rebuilds the whole list from GrammarGuide::rows. The language picked by a click is
 * saved under kGuideLang and read back at the next show().
 */
#include "grammarguidewindow.h"

#include "bubbleparts.h"
#include "grammarguide.h"
#include "loc.h"
#include "platform.h"
#include "userdefaults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kGuideLang = QStringLiteral("guideLang");

QColor orange()
{
    return QColor::fromRgbF(1.0f, 0.584f, 0.0f);
}

// A row of exclusive buttons, like a segmented control.
QHBoxLayout *segments(QButtonGroup *group, const QList<std::pair<QString, QString>> &items, const QString &current,
                      const QString &name)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    for (const auto &[id, label] : items) {
        auto *b = new QPushButton(label);
        b->setObjectName(name);
        // The id travels on the button as a property, so the click handlers read a stable code and
        // not the label shown.
        b->setProperty("segment", id);
        b->setCheckable(true);
        b->setChecked(id == current);
        b->setAccessibleName(label);
        group->addButton(b);
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

// Holds one view at a time and outlives it: the window stays while its content is replaced.
class GuideWindow : public QWidget
{
public:
    GuideWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("grammarGuideWindow"));
        // Closing merely hides the window, so the next show() finds it again with the size and
        // place the user gave it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    void setView(GrammarGuideView *v)
    {
        // deleteLater puts the deletion off until control is back in the event loop, so code of
        // the old view still on the call stack can finish. Hiding it and taking it out of the
        // layout keeps it from sharing the window with the new view meanwhile.
        if (m_view) {
            m_view->hide();
            layout()->removeWidget(m_view);
            m_view->deleteLater();
        }
        m_view = v;
        layout()->addWidget(v);
    }
    GrammarGuideView *view() const { return m_view; }

private:
    QPointer<GrammarGuideView> m_view;
};

// Returned by reference so that show() can assign it. The QPointer turns null if the window is
// destroyed, and show() then creates another.
QPointer<GuideWindow> &theWindow()
{
    static QPointer<GuideWindow> w;
    return w;
}

} // namespace

GrammarGuideView::GrammarGuideView(const QString &lang, const QString &section, const std::optional<QString> &highlight,
                                   QWidget *parent)
    : QWidget(parent), m_lang(lang), m_section(section), m_highlight(highlight)
{
    setObjectName(QStringLiteral("grammarGuideView"));
    setMinimumSize(660, 520);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto *langs = new QButtonGroup(this);
    column->addLayout(segments(langs, GrammarGuide::languages(), m_lang, QStringLiteral("guideLanguage")));
    connect(langs, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *b) {
        const QString code = b->property("segment").toString();
        // Clicking the button already checked still emits buttonClicked; without this test it
        // would rebuild the list and lose the scroll position.
        if (code == m_lang)
            return;
        m_lang = code;
        // Only a choice of the user is remembered.
        if (const auto defaults = Platform::get().defaults)
            defaults->setString(kGuideLang, code);
        fill();
    });
    QList<std::pair<QString, QString>> pages;
    for (const QString &id : GrammarGuide::sectionIds())
        pages.append({id, GrammarGuide::sectionTitle(id)});
    auto *sections = new QButtonGroup(this);
    column->addLayout(segments(sections, pages, m_section, QStringLiteral("guidePage")));
    connect(sections, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *b) {
        m_section = b->property("segment").toString();
        fill();
    });

    // Must exist before fill() runs, since fill() ends by handing it the rows.
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("guideRows"));
    m_scroll->setWidgetResizable(true);
    // With the bar shown at all times, the width left for wrapped text does not depend on how many
    // rows a page has.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_scroll, 1);
    auto *note = BubbleParts::label(
        Loc::t(QStringLiteral("Repères simplifiés. Pour analyser une phrase précise : onglet Grammaire.")),
        BubbleParts::font(11), palette().color(QPalette::PlaceholderText));
    column->addWidget(note);
    fill();

    // Once, when first shown: the highlighted row to the middle of the list.
    if (m_highlight && m_highlighted >= 0) {
        // Copied because a click within the delay calls fill(), which resets m_highlighted; the
        // size test below covers a list that has become shorter. With this as the timer's context,
        // nothing runs once the view is destroyed.
        const int target = m_highlighted;
        QTimer::singleShot(150, this, [this, target] {
            const QList<QWidget *> rows = m_rows->findChildren<QWidget *>(QStringLiteral("guideRow"));
            if (target < rows.size())
                m_scroll->ensureWidgetVisible(rows[target], 0, m_scroll->viewport()->height() / 2);
        });
    }
}

// Rebuilds every row for the current language and page. The old m_rows needs no delete here: the
// scroll area owns its widget and destroys it when setWidget receives the new one.
void GrammarGuideView::fill()
{
    m_rows = new QWidget;
    auto *list = new QVBoxLayout(m_rows);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(2);
    m_highlighted = -1;
    const QList<GrammarGuide::GRow> rows = GrammarGuide::rows(m_lang, m_section);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GrammarGuide::GRow &r = rows[i];
        // The highlight applies to the "natures" page alone; the same key on another page stays
        // unlit. Several rows can match and all are tinted, but the first is the one scrolled to.
        const bool lit = m_highlight && r.key && *r.key == *m_highlight && m_section == u"natures";
        if (lit && m_highlighted < 0)
            m_highlighted = int(i);
        auto *row = new QFrame;
        row->setObjectName(QStringLiteral("guideRow"));
        // A lit row gets the orange tint whatever its position; among the others, even indexes (0,
        // 2, 4) get a faint grey and odd ones stay transparent.
        QColor fill = Qt::transparent;
        if (lit) {
            fill = orange();
            fill.setAlphaF(0.16f);
        } else if (i % 2 == 0) {
            fill = secondary;
            fill.setAlphaF(0.07f);
        }
        // QLabel is itself a QFrame, so the #guideRow part is needed to keep the background and
        // rounded corners off the labels inside the row.
        row->setStyleSheet(QStringLiteral("QFrame#guideRow { background: rgba(%1,%2,%3,%4); border-radius: 6px; }")
                               .arg(fill.red())
                               .arg(fill.green())
                               .arg(fill.blue())
                               .arg(fill.alphaF()));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(10, 8, 10, 8);
        h->setSpacing(14);
        h->setAlignment(Qt::AlignTop);
        QLabel *head = BubbleParts::label(r.head, BubbleParts::font(16, QFont::DemiBold),
                                          lit ? orange() : palette().color(QPalette::WindowText),
                                          QStringLiteral("guideHead"));
        // The same fixed width in each row makes the explanations start at one common left edge.
        head->setFixedWidth(240);
        head->setWordWrap(true);
        head->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(head, 0, Qt::AlignTop);
        QLabel *text = BubbleParts::label(GrammarGuide::rowText(r), BubbleParts::font(13),
                                          palette().color(QPalette::WindowText), QStringLiteral("guideText"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(text, 1, Qt::AlignTop);
        list->addWidget(row);
    }
    // Takes up the spare height, so a short list stays packed at the top.
    list->addStretch(1);
    m_scroll->setWidget(m_rows);
}

void GrammarGuideWindow::show(const std::optional<QString> &lang, const QString &section,
                              const std::optional<QString> &highlight)
{
    // An empty string from the defaults means no language was saved, and is passed on as no value.
    std::optional<QString> stored;
    if (const auto defaults = Platform::get().defaults) {
        const QString s = defaults->string(kGuideLang);
        if (!s.isEmpty())
            stored = s;
    }
    const QString code = GrammarGuide::windowLanguage(lang, stored, Loc::lang());
    auto *view = new GrammarGuideView(code, section, highlight);
    GuideWindow *w = theWindow();
    if (!w) {
        w = new GuideWindow;
        theWindow() = w;
        // Done at creation only, so later calls leave the window where the user put it. The offset
        // is half of 700 by 580: a screen centre of (960, 540) puts the top left corner at (610,
        // 250).
        w->resize(700, 580);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - QPoint(350, 290));
    }
    w->setView(view);
    w->setWindowTitle(QStringLiteral("📖 ") + Loc::t(QStringLiteral("Repères de grammaire")));
    w->show();
    w->raise();
    w->activateWindow();
}

// Null until show() has been called once; after a close it still returns the hidden window.
QWidget *GrammarGuideWindow::window()
{
    return theWindow();
}

GrammarGuideView *GrammarGuideWindow::view()
{
    return theWindow() ? theWindow()->view() : nullptr;
}
