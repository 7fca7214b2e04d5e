#include "bubblepopover.h"
#include "bubbleslots.h"
#include "cedict.h"
#include "consentwindow.h"
#include "definitionview.h"
#include "durablefile.h"
#include "elidedlabel.h"
#include "feedbackwiring.h"
#include "grammarguidewindow.h"
#include "interfacelanguagepicker.h"
#include "ipacard.h"
#include "ipainfo.h"
#include "itemlabel.h"
#include "knowledgestore.h"
#include "knowledgeview.h"
#include "langs.h"
#include "learnermonth.h"
#include "learnsetupcard.h"
#include "masterydot.h"
#include "loc.h"
#include "lookupview.h"
#include "minicardpopup.h"
#include "mylanguagerow.h"
#include "naturebadge.h"
#include "popup.h"
#include "bubblewindow.h"
#include "quizsession.h"
#include "quizview.h"
#include "reportdesktop.h"
#include "reportwindow.h"
#include "reviewpage.h"
#include "sessionshard.h"
#include "seglabel.h"
#include "sentencemodel.h"
#include "sentenceview.h"
#include "settings.h"
#include "settingstabviews.h"
#include "settingswindow.h"
#include "shellhooks.h"
#include "shortcutspanel.h"
#include "statusitem.h"
#include "statusmenumodel.h"
#include "testplatform.h"
#include "tipswindow.h"
#include "tooltabsview.h"
#include "translationmodel.h"
#include "updater.h"
#include "welcomepanel.h"
#include "wordlog.h"
#include "wordstore.h"
#include "wordsview.h"
#include "wordswindow.h"
#include "wordtableview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QUuid>
#include <cmath>

namespace {

// Whether `w` sits in what a scroll area shows through its viewport: cut
// there by design, reached by scrolling.
bool scrolled(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The toolkit's own parts of a composite widget, laid over each other on
// purpose: a scroll area's bars and corner, a tab bar's arrows, a combo box's
// inner pieces.
bool toolkitPart(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    return qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p)
           || qobject_cast<const QScrollBar *>(w) || w->objectName().startsWith(QLatin1String("qt_"))
           || QByteArray(w->metaObject()->className()).startsWith("QLineEdit");
}

QString name(const QWidget *w)
{
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        n += u'#' + w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        n += QStringLiteral(" \"") + l->text().left(40) + u'"';
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        n += QStringLiteral(" \"") + b->text().left(40) + u'"';
    return n;
}

// The room `w` needs to show all it holds at its present width.
QSize needed(const QWidget *w)
{
    QSize need = w->minimumSizeHint();
    if (const QLayout *l = w->layout()) {
        need = need.expandedTo(l->totalMinimumSize());
        // The height its texts take at its present width, not the greater
        // one its minimum gives at its narrowest.
        if (l->hasHeightForWidth())
            need.setHeight(l->totalHeightForWidth(w->width()));
    }
    // A wrapping text needs its lines' height at the width it was given.
    if (const auto *label = qobject_cast<const QLabel *>(w); label && label->wordWrap())
        need.setHeight(label->heightForWidth(label->width()));
    else if (w->hasHeightForWidth() && !w->layout())
        need.setHeight(std::max(need.height(), w->heightForWidth(w->width())));
    return need;
}

// A text as drawn: "&&" is an ampersand, a lone "&" marks the next letter
// as the access key.
QString drawnText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(u'\n'))
        width = std::max(width, fm.horizontalAdvance(line));
    return width;
}

// The first piece of `text` that no line break brings within `width`: a
// word wider than the line, or a run of a script with no break in reach.
QString unbreakable(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString found;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (found.isEmpty() && line.naturalTextWidth() > width + 0.5)
            found = text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return found;
}

QString labelCut(const QLabel *l)
{
    if (l->text().isEmpty())
        return {};
    // Cut with "…" on purpose: the whole text must wait in its tooltip.
    if (const auto *e = qobject_cast<const ElidedLabel *>(l)) {
        const bool elided = e->shownText().contains(u'…') && !e->text().contains(u'…');
        if (elided && !e->toolTip().contains(e->text().simplified().left(24)))
            return QStringLiteral("shown as \"%1\" with no tooltip holding it whole").arg(e->shownText());
        return {};
    }
    QString plain = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(plain))) {
        QTextDocument doc;
        doc.setHtml(plain);
        plain = doc.toPlainText();
    }
    const int m = l->margin();
    const QRect box = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->wordWrap()) {
        // Its lines are counted against its height elsewhere; a word can
        // still stand out of every line.
        if (const QString word = unbreakable(plain, l->font(), box.width()); !word.isEmpty())
            return QStringLiteral("\"%1\" is wider than its %2 px line").arg(word.left(40)).arg(box.width());
        return {};
    }
    // The plain label's own measure of its text, whatever a subclass says.
    const QSize need = l->QLabel::sizeHint();
    if (l->width() + 1 < need.width() || l->height() + 1 < need.height())
        return QStringLiteral("its text needs %1×%2, its box is %3×%4")
            .arg(need.width()).arg(need.height()).arg(l->width()).arg(l->height());
    return {};
}

QString buttonCut(const QAbstractButton *b)
{
    const QString text = drawnText(b->text());
    if (text.isEmpty())
        return {};
    bool iconShown = !b->icon().isNull();
    if (const auto *tool = qobject_cast<const QToolButton *>(b)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && iconShown)
            return {};
        iconShown = iconShown && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
    }
    const int need = widest(b->fontMetrics(), text) + (iconShown ? b->iconSize().width() + 4 : 0);
    int room = b->width();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(b)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        if (push->isDefault() || push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        if (push->menu())
            room -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
    } else if (qobject_cast<const QCheckBox *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
    } else if (qobject_cast<const QRadioButton *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
    }
    if (need > room + 1)
        return QStringLiteral("its text needs %1 px, it has %2").arg(need).arg(room);
    return {};
}

// The item a closed combo box shows, against the field it is drawn in.
QString comboCut(const QComboBox *c)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return {};
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    opt.currentIcon = c->itemIcon(c->currentIndex());
    opt.iconSize = c->iconSize();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // The item is drawn clipped to its field: what counts is its ink, as
    // the box measures its items (a full-width "）" ends in blank room).
    const int need = c->fontMetrics().boundingRect(c->currentText()).width()
                     + (opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4);
    if (need > field.width() - 2)
        return QStringLiteral("\"%1\" needs %2 px, its field has %3")
            .arg(c->currentText()).arg(need).arg(field.width() - 2);
    return {};
}

// Titles of a table's columns wider than their sections.
QString headerCut(const QHeaderView *h)
{
    const QAbstractItemModel *model = h->model();
    if (!model || h->orientation() != Qt::Horizontal)
        return {};
    QStringList cut;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        const QString title = model->headerData(i, Qt::Horizontal).toString();
        if (h->isSectionHidden(i) || title.isEmpty())
            continue;
        int room = h->sectionSize(i) - 2 * margin;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            room -= h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) + margin;
        // The header clips a long title at both ends, with no "…".
        if (h->fontMetrics().horizontalAdvance(title) > room)
            cut << QStringLiteral("\"%1\" in %2 px").arg(title).arg(room);
    }
    return cut.isEmpty() ? QString() : QStringLiteral("titles wider than their columns: ") + cut.join(QStringLiteral(", "));
}

// Cells of a table whose text is wider than their column and whose tooltip
// does not hold it whole: a column elides its long texts only where the
// pointer can read them.
QString cellCut(const QTableView *t)
{
    const QAbstractItemModel *model = t->model();
    if (!model)
        return {};
    QStringList cut;
    const QRect shown = t->viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (t->isRowHidden(row))
            continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            const QRect cell = t->visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (t->isColumnHidden(col) || text.isEmpty() || !shown.intersects(cell))
                continue;
            QStyleOptionViewItem opt;
            opt.initFrom(t);
            opt.font = t->font();
            opt.fontMetrics = t->fontMetrics();
            opt.rect = cell;
            opt.widget = t;
            const QAbstractItemDelegate *delegate = t->itemDelegateForIndex(index);
            // The cell drawn far wider than its column, where nothing elides
            // or clips it: its ink's right end is the room it needs. A drawn
            // cell need not say its size.
            const int wide = cell.width() * 3 + 200;
            QImage ink(wide, cell.height(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            {
                QPainter painter(&ink);
                QStyleOptionViewItem at = opt;
                at.rect = QRect(0, 0, wide, cell.height());
                delegate->paint(&painter, at, index);
            }
            int need = 0;
            for (int y = 0; y < ink.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
                const QRgb ground = line[wide - 20]; // the cell's own background
                for (int x = wide - 21; x >= need; --x)
                    if (line[x] != ground) {
                        need = x + 1;
                        break;
                    }
            }
            // Cut, or elided with "…" where the tooltip does not hold it whole.
            if (need <= cell.width() || index.data(Qt::ToolTipRole).toString().contains(text))
                continue;
            cut << QStringLiteral("\"%1\" needs %2 px of %3").arg(text.left(40)).arg(need).arg(cell.width());
        }
    }
    cut.removeDuplicates();
    return cut.isEmpty() ? QString() : QStringLiteral("cells wider than their columns: ") + cut.join(QStringLiteral(", "));
}

// A text of `w` wider (or taller) than the box it is drawn in.
QString cutText(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return labelCut(l);
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return buttonCut(b);
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return comboCut(c);
    return {};
}

// Items of a combo box's list that do not show whole once it opens.
QStringList comboListFaults(QComboBox *c, const QString &where)
{
    QStringList out;
    c->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemView *list = c->view();
    const QFontMetrics fm(list->font());
    for (int row = 0; row < c->count(); ++row) {
        // The text alone against its whole row: a sure cut, whatever the
        // style draws around it.
        const int need = fm.horizontalAdvance(c->itemText(row))
                         + (c->itemIcon(row).isNull() ? 0 : c->iconSize().width());
        const int room = list->visualRect(c->model()->index(row, c->modelColumn())).width();
        if (need > room)
            out << QStringLiteral("%1: the list of %2 cuts \"%3\" (%4 px of %5)")
                       .arg(where, name(c), c->itemText(row)).arg(need).arg(room);
    }
    c->hidePopup();
    return out;
}

// Entries of `menu` (and of its submenus) that do not show whole: a menu
// wider than the screen, an entry's text and keys wider than its row.
QStringList menuFaults(QMenu *menu, const QString &where)
{
    QStringList out;
    menu->ensurePolished();
    const QSize hint = menu->sizeHint();
    if (const QScreen *screen = QGuiApplication::primaryScreen(); hint.width() > screen->availableGeometry().width())
        out << QStringLiteral("%1 is %2 px wide, wider than the screen").arg(where).arg(hint.width());
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        const QString text = drawnText(a->text());
        const QFontMetrics fm(a->font().resolve(menu->font()));
        int need = 0;
        for (const QString &part : text.split(u'\t'))
            need += fm.horizontalAdvance(part);
        if (!a->shortcut().isEmpty())
            need += fm.horizontalAdvance(a->shortcut().toString(QKeySequence::NativeText));
        const QRect row = menu->actionGeometry(a);
        if (need > row.width())
            out << QStringLiteral("%1: \"%2\" needs %3 px, its row has %4").arg(where, text).arg(need).arg(row.width());
        if (QMenu *sub = a->menu())
            out += menuFaults(sub, where + QStringLiteral(" › ") + text);
    }
    return out;
}

// The menus `top` opens: its own and those of its buttons.
QList<QMenu *> menusOf(QWidget *top)
{
    QList<QMenu *> menus = top->findChildren<QMenu *>();
    for (const QPushButton *b : top->findChildren<QPushButton *>())
        if (b->menu() && !menus.contains(b->menu()))
            menus << b->menu();
    for (const QToolButton *b : top->findChildren<QToolButton *>())
        if (b->menu() && !menus.contains(b->menu()))
            menus << b->menu();
    // A submenu is walked from its parent's entry.
    QList<QMenu *> roots;
    for (QMenu *m : menus)
        if (!qobject_cast<QMenu *>(m->parent()))
            roots << m;
    return roots;
}

// What is cut or drawn over something else in `top`: a widget smaller than
// its contents need, one that reaches past its parent, two siblings over each
// other, a scroll area wider than its window, tabs that do not all show.
QStringList faults(QWidget *top)
{
    QStringList out;
    QList<QWidget *> all{top};
    all += top->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisible() || (w != top && w->isWindow()) || toolkitPart(w))
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        const QSize need = needed(w);
        // A busy bar that shows no text has nothing to cut.
        const auto *bar = qobject_cast<QProgressBar *>(w);
        const bool cuttable = qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QTabWidget *>(w)
                              || (bar && !bar->isTextVisible());
        if (!cuttable && (w->width() + 1 < need.width() || w->height() + 1 < need.height()))
            out << QStringLiteral("%1 is %2×%3 but needs %4×%5")
                       .arg(name(w)).arg(w->width()).arg(w->height()).arg(need.width()).arg(need.height());
        if (const QString cut = cutText(w); !cut.isEmpty())
            out << QStringLiteral("%1 is cut: %2").arg(name(w), cut);
        if (w != top && !scrolled(w) && !w->isWindow()) {
            const QRect inside = w->parentWidget()->rect().adjusted(-1, -1, 1, 1);
            if (!inside.contains(w->geometry()))
                out << QStringLiteral("%1 reaches past %2").arg(name(w), name(w->parentWidget()));
        }
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->horizontalScrollBar()->isVisible())
            out << QStringLiteral("%1 is wider than its window").arg(name(w));
        if (auto *bar = qobject_cast<QTabBar *>(w))
            for (auto *arrow : bar->findChildren<QToolButton *>())
                if (arrow->isVisible())
                    out << QStringLiteral("%1 does not show all its tabs").arg(name(w));
        // Siblings over each other.
        QList<QWidget *> kids;
        for (QObject *o : w->children())
            if (auto *k = qobject_cast<QWidget *>(o); k && k->isVisible() && !k->isWindow() && !toolkitPart(k))
                kids << k;
        for (qsizetype i = 0; i < kids.size(); ++i)
            for (qsizetype j = i + 1; j < kids.size(); ++j) {
                const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
                if (both.width() > 1 && both.height() > 1)
                    out << QStringLiteral("%1 and %2 lie over each other").arg(name(kids[i]), name(kids[j]));
            }
    }
    for (const QTableView *t : top->findChildren<QTableView *>())
        if (t->isVisible())
            if (const QString cut = cellCut(t); !cut.isEmpty())
                out << QStringLiteral("%1 is cut: %2").arg(name(t), cut);
    // A table's header is a part of the table, but its titles are texts.
    for (const QHeaderView *h : top->findChildren<QHeaderView *>())
        if (h->isVisible())
            if (const QString cut = headerCut(h); !cut.isEmpty())
                out << QStringLiteral("%1 is cut: %2").arg(name(h), cut);
    out.removeDuplicates();
    return out;
}

double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Texts too faint to read on `card`: below the 4.5 to 1 of ordinary text.
// A part faded as a whole (a step not yet reached) is left out.
QStringList faint(QWidget *top, const QColor &card)
{
    QStringList out;
    for (QLabel *l : top->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty() || !l->parentWidget()->isEnabled() || !l->styleSheet().isEmpty())
            continue;
        const QColor ink = l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              l->foregroundRole());
        if (contrast(ink, card) < 4.5)
            out << QStringLiteral("%1 is faint: %2 on %3").arg(name(l), ink.name(), card.name());
    }
    return out;
}

// What the present row adds to the interface language in the names of its
// pictures and faults: the reading languages and kept words it runs with.
QString &configuration()
{
    static QString c;
    return c;
}

QString imageFolder()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/fit-images");
    QDir().mkpath(dir);
    return dir;
}

// Lays `w` out at `size`, keeps its picture and gives what is wrong in it.
QStringList check(QWidget *w, QSize size, const QString &what)
{
    const QString label = Settings::shared().uiLang.get() + configuration() + u'-' + what;
    w->resize(size);
    w->show();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    w->grab().save(imageFolder() + u'/' + label + QStringLiteral(".png"));
    QStringList found = faults(w);
    for (QComboBox *c : w->findChildren<QComboBox *>())
        if (c->isVisible() && c->isEnabled() && !c->isEditable())
            found += comboListFaults(c, QStringLiteral("the open list"));
    for (QMenu *menu : menusOf(w))
        found += menuFaults(menu, QStringLiteral("the menu \"%1\"").arg(menu->title().isEmpty()
                                                                         ? menu->objectName() : menu->title()));
    for (QString &f : found)
        f.prepend(label + QStringLiteral(": "));
    return found;
}

const Updater &updater()
{
    static const Updater u(QDir::tempPath() + QStringLiteral("/orlyn-fit-updates"), 1);
    return u;
}

// The report window's desktop side, never asked here.
class NoReportDesktop : public ReportDesktop
{
public:
    QStringList chooseImageFiles(QWidget *) override { return {}; }
    void captureZone(std::function<void(QImage)> done) override { done({}); }
};

SavedWord keptWord(const char *text, const char *meaning)
{
    SavedWord w = SavedWord::make(QString::fromUtf8(text), QStringLiteral("zh"), QString::fromUtf8(meaning),
                                  QStringLiteral("大家今天去图书馆看书。"));
    return w;
}

} // namespace

// Every window and panel at its size of a first opening and at the smallest
// it allows: no text cut, nothing drawn over something else. The pictures
// stay in the build folder (fit-images) for review.
class WindowsFitTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    std::unique_ptr<WordStore> m_store;
    std::unique_ptr<WordStore> m_month;
    WordStore *m_current = nullptr; // the present row's
    QList<qint64> m_modes;
    QByteArray m_journal;

    // Whether each language is read: 0 or 1 on, 2 off.
    static QList<Setting<qint64> *> readingModes()
    {
        Settings &s = Settings::shared();
        return {&s.zhMode, &s.frMode, &s.enMode, &s.thMode, &s.jaMode, &s.ruMode, &s.plMode};
    }

    static QSize firstWordsSize() { return {WordsWindow::kMaxWidth, WordsWindow::kMaxHeight}; }
    static QSize smallestWordsSize() { return {WordsWindow::kMinWidth + 20, WordsWindow::kMinHeight + 20}; }

private slots:
    // Every window in each interface language, built anew as a start in
    // that language builds it.
    void initTestCase_data()
    {
        // The languages' names are read through the platform: it comes first.
        m_platform.install();
        QTest::addColumn<QString>("ui");
        // A new user's few reading languages and few words, then a learner
        // who reads all seven and kept a month of words in several of them.
        QTest::addColumn<bool>("learner");
        // The rows spread over the runs ctest starts side by side.
        const auto mine = shardRows();
        for (const auto &[label, code] : InterfaceLanguagePicker::choices()) {
            if (code == u"auto")
                continue;
            if (mine())
                QTest::addRow("%s", qPrintable(code)) << code << false;
            if (mine())
                QTest::addRow("%s, seven languages, a month of words", qPrintable(code)) << code << true;
        }
    }

    void init()
    {
        QFETCH_GLOBAL(QString, ui);
        QFETCH_GLOBAL(bool, learner);
        Settings::shared().uiLang.set(ui);
        configuration() = learner ? QStringLiteral("-seven-langs-month") : QString();
        const QList<Setting<qint64> *> modes = readingModes();
        for (qsizetype i = 0; i < modes.size(); ++i)
            modes[i]->set(learner ? 0 : m_modes.at(i));
        m_current = learner ? m_month.get() : m_store.get();
        WordsWindow::setServices(m_current, [](const QString &, const QString &) {});
        WordsView::setServices({m_current, nullptr, nullptr});
        // The journal of looked-up words that goes with them.
        QVERIFY(DurableFile::write(WordLog::defaultPath(), learner ? learnerJournal(m_month->words()) : m_journal));
        WordLog::shared().load();
    }

    // The windows kept for the session are made again in the next language.
    void cleanup()
    {
        delete WordsWindow::instance();
        delete TipsWindow::window();
        delete ReportWindow::shared();
        delete GrammarGuideWindow::window();
        delete ConsentWindow::current();
        WelcomePanel::closePanel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void initTestCase()
    {
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
        CEDict::shared().load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"),
                              QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(CEDict::shared().loaded());
        m_store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
        for (const SavedWord &w : {keptWord("大家", "everyone"), keptWord("今天", "today"), keptWord("看书", "to read"),
                                   keptWord("北京", "Beijing"), keptWord("朋友", "friend"), keptWord("学生", "student")})
            m_store->add(w);
        // The reading languages of a new user, given back after a learner's row.
        for (const Setting<qint64> *mode : readingModes())
            m_modes << mode->get();
        QDir().mkpath(Platform::get().dataDir + QStringLiteral("/month"));
        m_month = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/month/mots.json"));
        for (const SavedWord &w : learnerMonth())
            m_month->add(w);
        QCOMPARE(m_month->words().size(), learnerMonth().size());
        WordLog::shared().flushPending();
        DurableFile::read(WordLog::defaultPath(), &m_journal);
    }

    void settingsTabs()
    {
        SettingsTabViews views;
        ShellHooks hooks;
        GeneralTabServices general;
        general.accessibility = m_platform.accessibility;
        general.loginItem = m_platform.loginItem;
        general.relaunch = [] {};
        FeedbackWiring::install(hooks, views, general, nullptr);
        views.words = [] { return new WordsView; };
        views.highlights = [] { return new HighlightsSettingsTab(KnowledgeStore::shared(), [] {}); };
        SettingsWindow window(views, updater());
        window.show();
        QStringList found;
        for (int i = 0; i < window.tabs()->count(); ++i) {
            window.tabs()->setCurrentIndex(i);
            window.tabContent(i);
            found += check(&window, window.size(), QStringLiteral("settings-tab%1").arg(i));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void wordsWindowSegments_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("first opening") << firstWordsSize();
        QTest::addRow("smallest") << smallestWordsSize();
    }
    void wordsWindowSegments()
    {
        QFETCH(QSize, size);
        WordsWindow::open();
        WordsWindow *window = WordsWindow::instance();
        QVERIFY(window);
        QStringList found;
        for (int segment = 0; segment <= 4; ++segment) {
            auto *button = window->findChild<QAbstractButton *>(QStringLiteral("segment%1").arg(segment));
            QVERIFY(button);
            button->click();
            // The segments' bar is one row of equal height.
            QCOMPARE(button->height(), window->findChild<QAbstractButton *>(QStringLiteral("segment0"))->height());
            found += check(window, size, QStringLiteral("words-%1x%2-segment%3").arg(size.width()).arg(size.height())
                                             .arg(segment));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The table with a kept word's card open under it.
    void wordCard_data() { wordsWindowSegments_data(); }
    void wordCard()
    {
        QFETCH(QSize, size);
        WordsWindow::open();
        auto *table = WordsWindow::instance()->findChild<WordTableView *>();
        QVERIFY(table);
        table->setSelection({m_current->words().first().id});
        QVERIFY(table->card()->isVisibleTo(table));
        const QStringList found = check(WordsWindow::instance(), size, QStringLiteral("words-%1x%2-card")
                                                                         .arg(size.width()).arg(size.height()));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void reviewViews_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("answered");
        QTest::addRow("cards, first opening") << firstWordsSize() << 0 << false;
        QTest::addRow("cards, smallest") << smallestWordsSize() << 0 << false;
        QTest::addRow("quiz question, first opening") << firstWordsSize() << 2 << false;
        QTest::addRow("quiz answer, first opening") << firstWordsSize() << 2 << true;
        QTest::addRow("quiz question, smallest") << smallestWordsSize() << 2 << false;
        QTest::addRow("quiz answer, smallest") << smallestWordsSize() << 2 << true;
        // The other quizzes of the mode bar: the sound, conversions, the demo.
        for (const int mode : {1, 3, 4}) {
            QTest::addRow("mode %d, first opening", mode) << firstWordsSize() << mode << false;
            QTest::addRow("mode %d, smallest", mode) << smallestWordsSize() << mode << false;
        }
    }
    void reviewViews()
    {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        QFETCH(bool, answered);
        WordsWindow::open(false, true);
        WordsWindow *window = WordsWindow::instance();
        QVERIFY(window);
        auto *page = window->findChild<ReviewPage *>();
        QVERIFY(page);
        page->setMode(mode);
        if (mode == 1) {
            // The sound asks only words once got right in the meaning quiz:
            // kept words never asked show its empty page.
            QVERIFY(page->quizView());
        } else if (mode != 0) {
            QTRY_VERIFY(page->quizView() && page->quizView()->session().current());
            if (answered)
                page->quizView()->session().answer(page->quizView()->session().current()->correct == 0 ? 1 : 0);
        }
        const QStringList found = check(window, size, QStringLiteral("review-%1x%2-mode%3-%4").arg(size.width())
                                                          .arg(size.height()).arg(mode)
                                                          .arg(answered ? "answer" : "question"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The card before reading is allowed (its steps and footer) and once it is.
    void welcomeCard_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addRow("reading not allowed yet") << false;
        QTest::addRow("ready") << true;
    }
    void welcomeCard()
    {
        QFETCH(bool, allowed);
        m_platform.accessibility->trusted = allowed;
        WelcomePanel::showPanel();
        QPointer<WelcomePanel> panel = WelcomePanel::shown();
        QVERIFY(panel);
        QStringList found = check(panel, panel->size(), allowed ? QStringLiteral("welcome-ready")
                                                                : QStringLiteral("welcome"));
        found += faint(panel, panel->palette().color(QPalette::Window));
        WelcomePanel::closePanel();
        m_platform.accessibility->trusted = true;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The guide's « Tes langues » at the guide's width: each language's box
    // whole, the two captions in one size.
    void guideLanguages()
    {
        QFETCH_GLOBAL(QString, ui);
        LearnSetupCard card;
        // The guide's width is fixed: the card cannot widen past it.
        const int width = TipsWindow::kWidth - 2 * TipsWindow::kMargin;
        card.setFixedWidth(width);
        const int height = std::max(card.heightForWidth(width), card.sizeHint().height());
        QStringList found = check(&card, QSize(width, height), QStringLiteral("guide-langs-") + ui);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        const auto *learn = card.findChild<QLabel *>(QStringLiteral("learnCaption"));
        QVERIFY(learn);
        QCOMPARE(card.languageRow()->caption()->font().pointSizeF(), learn->font().pointSizeF());
    }

    // A Chinese word with a long definition: every line inside the bubble.
    void bubbleWithALongDefinition()
    {
        const QString word = QStringLiteral("北京");
        LookupView::Words words{{word, CEDict::shared().lookup(word)}};
        LookupView::Words parts;
        for (const QString &c : {QStringLiteral("北"), QStringLiteral("京")})
            parts.append({c, CEDict::shared().lookup(c)});
        QVERIFY(!words.first().second.isEmpty());
        auto model = TranslationModel::create();
        model->headword = word;
        auto *view = new LookupView(word, words, parts, std::nullopt, true, model, {}, {}, {});
        QPointer<BubbleWindow> panel = Popup::show(view, Popup::anchorFromWindow({200, 100}), 12);
        QVERIFY(panel);
        const QStringList found = check(panel, panel->size(), QStringLiteral("bubble-beijing"));
        delete panel;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The lines of translations under a French word, one per reading
    // language: each language's name whole in its label column.
    void bubbleTranslationLines()
    {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("livre");
        QList<TranslationModel::Item> items;
        for (const char *code : {"en", "ru", "pl", "ja", "th", "zh", "fr"}) {
            const QString lang = QString::fromLatin1(code);
            items.append({lang, Loc::t(Langs::name(lang).value_or(lang)), QStringLiteral("…"), {}, {}, std::nullopt});
        }
        model->setItems(items);
        DefinitionView::Input in;
        in.word = QStringLiteral("livre");
        in.lang = QStringLiteral("fr");
        in.header = QStringLiteral("livre, nom masculin");
        auto *view = new DefinitionView(in, model, {});
        QPointer<BubbleWindow> panel = Popup::show(view, Popup::anchorFromWindow({200, 100}), 12);
        QVERIFY(panel);
        QStringList found = check(panel, panel->size(), QStringLiteral("bubble-translation-lines"));
        for (ItemLabel *label : panel->findChildren<ItemLabel *>())
            if (label->width() < label->sizeHint().width())
                found << QStringLiteral("label cut: ") + label->text();
        delete panel;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // A kept word's bubble, as a keeping pins it: its review status whole
    // in the header, inside the bubble, beside a long word as a short one.
    void keptWordsHeader_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addRow("a short word") << "livre";
        QTest::addRow("a long word") << "bibliothèque";
    }
    void keptWordsHeader()
    {
        QFETCH(QString, word);
        // A store of its own for each row: the word kept anew, due at once.
        const QString dir = Platform::get().dataDir + QStringLiteral("/dot-") + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(QDir().mkpath(dir));
        WordStore store(dir + QStringLiteral("/mots.json"));
        store.add(SavedWord::make(word, QStringLiteral("fr"), QStringLiteral("book"), word));
        BubbleSlots::setFactory(BubbleSlots::Slot::MasteryDot, [&store] { return new MasteryDot(store); });
        auto model = TranslationModel::create();
        model->headword = word;
        model->setSaved(true);
        DefinitionView::Input in;
        in.word = word;
        in.lang = QStringLiteral("fr");
        in.header = QStringLiteral("nom masculin");
        auto *view = new DefinitionView(in, model, {});
        QPointer<BubbleWindow> panel = Popup::show(view, Popup::anchorFromWindow({200, 100}), 12);
        QVERIFY(panel);
        panel->setProperty("orlynPinned", true);
        QStringList found = check(panel, panel->size(), QStringLiteral("bubble-kept-") + word);
        auto *dot = panel->findChild<MasteryDot *>();
        QVERIFY(dot && dot->isVisible());
        QVERIFY(!dot->text().isEmpty());
        const QRect shown(dot->mapTo(panel, QPoint(0, 0)), dot->size());
        if (!panel->rect().contains(shown))
            found << QStringLiteral("status outside the bubble: %1 in %2x%3")
                         .arg(QString::number(shown.x()) + u',' + QString::number(shown.width()))
                         .arg(panel->width())
                         .arg(panel->height());
        const QRect room(dot->parentWidget()->mapTo(panel, QPoint(0, 0)), dot->parentWidget()->size());
        if (!room.contains(shown))
            found << QStringLiteral("status outside its row: ") + dot->text();
        if (dot->heightForWidth(dot->width()) > dot->height()
            || (!dot->wordWrap() && dot->width() < dot->sizeHint().width()))
            found << QStringLiteral("status cut: ") + dot->text();
        delete panel;
        BubbleSlots::setFactory(BubbleSlots::Slot::MasteryDot, {});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The sentence panel on each of its tabs, at its own width.
    void sentencePanel()
    {
        auto services = std::make_shared<SentenceServices>();
        services->store = m_store.get();
        services->aiReady = [] { return false; };
        services->activeLanguages = [] { return QStringList{"zh", "fr", "en"}; };
        auto model = std::make_shared<SentenceModel>(QStringLiteral("大家今天去北京的图书馆看书，然后和朋友一起吃饭。"),
                                                     QStringLiteral("zh"), services);
        model->targets = {QStringLiteral("fr")};
        SentenceView view(model, {});
        view.show();
        QStringList found;
        const int tabs = int(view.findChildren<SegLabel *>().size());
        QVERIFY(tabs > 1);
        for (int i = 0; i < tabs; ++i) {
            QTest::mouseClick(view.findChildren<SegLabel *>().at(i), Qt::LeftButton);
            for (int k = 0; k < 3; ++k) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            view.adjustSize();
            found += check(&view, view.size(), QStringLiteral("sentence-tab%1").arg(i));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The word tools' tabs of a French word, each open, at the bubble's width.
    void wordToolTabs()
    {
        ToolTabsEnv env;
        env.aiReady = [] { return true; };
        env.canUseCloudAI = [] { return true; };
        env.providerLabel = [] { return QStringLiteral("Claude"); };
        env.bump = [](const QString &) {};
        env.later = [](std::function<void()> f) { f(); };
        env.toast = [](const QString &, double) {};
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("maison");
        model->lang = QStringLiteral("fr");
        model->setConceptText(QStringLiteral("Un bâtiment où l'on habite, avec sa famille ; aussi une entreprise "
                                             "de commerce ancienne et connue."));
        ToolTabsInput in;
        in.model = model;
        in.highlight = QStringLiteral("maison");
        ToolTabsView view(in, env);
        view.setFixedWidth(int(LookupView::kCompactWidth));
        view.show();
        QStringList found;
        const QList<int> strip = view.tabs().strip();
        QVERIFY(!strip.isEmpty());
        for (const int id : strip) {
            model->setTab(id);
            QCoreApplication::processEvents();
            found += check(&view, QSize(view.width(), view.heightForWidth(view.width()) > 0
                                                          ? view.heightForWidth(view.width())
                                                          : view.sizeHint().height()),
                           QStringLiteral("tooltab%1").arg(id));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The tray's menu with every entry it can hold: each one whole, the menu
    // within the screen.
    void trayMenu()
    {
        StatusMenuState state;
        state.updateReady = true;
        state.subtitleBandShown = true;
        state.autoSpeak = true;
        state.todaySummary = WordLog::shared().todaySummary();
        state.reviewCount = 12;
        state.versionLine = Loc::versionLine();
        state.hotKeyLabel = [](HotKey) { return QStringLiteral("Ctrl+Alt+D"); };
        for (int a = int(MenuAction::None) + 1; a <= int(MenuAction::Quit); ++a)
            state.available.insert(MenuAction(a));
        QMenu menu;
        StatusItem::fill(&menu, StatusMenuModel::build(state), [](MenuAction) {});
        QVERIFY(menu.actions().size() > 5);
        const QStringList found = menuFaults(&menu, Settings::shared().uiLang.get() + QStringLiteral(": the tray menu"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The guide as the menu opens it: its one fixed size.
    void guideWindow()
    {
        TipsWindow::showWindow();
        TipsWindow *window = TipsWindow::window();
        QVERIFY(window);
        const QStringList found = check(window, window->size(), QStringLiteral("guide"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The card of shortcuts, bubble actions and gestures.
    void shortcutsCard()
    {
        ShortcutsPanel::showPanel();
        QPointer<ShortcutsPanel> panel = ShortcutsPanel::shown();
        QVERIFY(panel);
        const QStringList found = check(panel, panel->size(), QStringLiteral("shortcuts"));
        ShortcutsPanel::closePanel();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The report window, with the log hidden and shown.
    void reportWindow_data()
    {
        QTest::addColumn<bool>("log");
        QTest::addRow("log hidden") << false;
        QTest::addRow("log shown") << true;
    }
    void reportWindow()
    {
        QFETCH(bool, log);
        ReportWindow::install(std::make_shared<NoReportDesktop>());
        ReportWindow::open(QString());
        ReportWindow *window = ReportWindow::shared();
        QVERIFY(window && window->form());
        if (log)
            window->form()->logSwitch()->setChecked(true);
        const QStringList found = check(window, window->size(), log ? QStringLiteral("report-log")
                                                                     : QStringLiteral("report"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The statistics question at its fixed width.
    void consentWindow()
    {
        ConsentWindow::offer();
        ConsentWindow *window = ConsentWindow::current();
        QVERIFY(window);
        const QStringList found = check(window, window->size(), QStringLiteral("consent"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The grammar notes at their first size and at the smallest they allow.
    void grammarGuide_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::addRow("first opening") << false;
        QTest::addRow("smallest") << true;
    }
    void grammarGuide()
    {
        QFETCH(bool, smallest);
        GrammarGuideWindow::show();
        QWidget *window = GrammarGuideWindow::window();
        QVERIFY(window);
        const QSize size = smallest ? window->minimumSize() : window->size();
        const QStringList found = check(window, size, QStringLiteral("grammar-%1x%2").arg(size.width())
                                                          .arg(size.height()));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The card a word's nature badge opens in the bubble.
    void naturePanel_data()
    {
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addRow("French noun") << "nom" << "masculin" << "livre" << "fr";
        QTest::addRow("French verb") << "verbe" << QString() << "manger" << "fr";
        QTest::addRow("counted Chinese noun") << "nom" << "cl. 本" << "书" << "zh";
    }
    void naturePanel()
    {
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QWidget host;
        auto *badge = new NatureBadge(nature, detail.isEmpty() ? std::nullopt : std::optional<QString>(detail), word,
                                      lang, 11, &host);
        host.show();
        QTest::mouseClick(badge, Qt::LeftButton);
        QTRY_VERIFY(BubblePopover::current());
        QWidget *panel = BubblePopover::current();
        const QStringList found = check(panel, panel->size(), QStringLiteral("nature-%1-%2").arg(lang, nature));
        BubblePopover::close();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The card of each sound of a transcription, opened from the bubble's
    // pronunciation line.
    void soundCards_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addRow("Chinese") << QStringLiteral("ʂu˥˥ ʈʂʰɨ˧˥");
        QTest::addRow("French") << QStringLiteral("ʁɑ̃ʒe lə ʃœʁ");
        QTest::addRow("Polish") << QStringLiteral("ˈswɔvɔ ɕɲɛɡ");
    }
    void soundCards()
    {
        QFETCH(QString, ipa);
        QWidget host;
        host.show();
        QStringList found;
        for (const IPAInfo::Segment &segment : IPAInfo::segments(ipa)) {
            if (!segment.clickable())
                continue;
            BubblePopover::show(new IPACard(segment, {}), &host, QRect(0, 0, 10, 10));
            QWidget *card = BubblePopover::current();
            QVERIFY(card);
            found += check(card, card->size(), QStringLiteral("sound-%1-%2")
                                                   .arg(QString::fromLatin1(QTest::currentDataTag())).arg(segment.id));
            BubblePopover::close();
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The small card of a word tapped in a text, from the built dictionary.
    void miniCard_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("context");
        QTest::addRow("a character") << QStringLiteral("书") << QStringLiteral("大家今天去图书馆看书。");
        QTest::addRow("a word") << QStringLiteral("图书馆") << QStringLiteral("大家今天去图书馆看书。");
    }
    void miniCard()
    {
        QFETCH(QString, word);
        QFETCH(QString, context);
        QWidget host;
        host.show();
        QVERIFY(MiniCardPopup::show(word, context, &host, QRect(0, 0, 10, 10)));
        QWidget *card = BubblePopover::current();
        QVERIFY(card);
        const QStringList found = check(card, card->size(), QStringLiteral("minicard-") + word);
        BubblePopover::close();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(WindowsFitTest)
#include "tst_windowsfit.moc"
