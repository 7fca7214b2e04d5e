/*
 * Draws the bubble views in real windows, saves their pictures and judges them by their pixels.
 * view() fills the model first, then builds the widget for the bubble named in the row. render()
 * puts that widget in a bare host and looks at its width, height and ink, while themes() shows it
 * in a popup under each theme and measures the contrast of its texts. The palette, the interface
 * language and the theme are shared by the whole program, so they are set again or put back around
 * the cases.
 */
#include "bubblecolors.h"
#include "bubblefixturewords.h"
#include "bubbleicons.h"
#include "chipframe.h"
#include "flowbox.h"
#include "segdivider.h"
#include "seglabel.h"
#include "dicthtml.h"
#include "definitionview.h"
#include "bubblewindow.h"
#include "lookupview.h"
#include "popup.h"
#include "settings.h"
#include "testplatform.h"
#include "theme.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

// Writes pictures of the bubble views for a reviewer to look at, and checks
// that each is as wide as its bubble and not empty; and that every theme's
// bubble reads on a light and on a dark desktop.
class BubbleRenderingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The new platform is constructed before the assignment destroys that of the previous
        // case; install() runs after both.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        // Set for each case because render() and themes() switch to English for some of their
        // rows.
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        // Saved before the case can darken the palette, for cleanup() to restore. The light rows
        // rely on it: they fail if the palette the tests start with counts as dark.
        m_light = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(m_light); }

    void render_data()
    {
        QTest::addColumn<QString>("bubble");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        for (const bool dark : {false, true}) {
            const char *look = dark ? "dark" : "light";
            QTest::addRow("french-%s", look) << "french" << dark << 540;
            QTest::addRow("english-%s", look) << "english" << dark << 540;
            QTest::addRow("japanese-%s", look) << "japanese" << dark << 540;
            QTest::addRow("chinese-%s", look) << "chinese" << dark << 460;
            QTest::addRow("wordlist-%s", look) << "wordlist" << dark << 500;
            QTest::addRow("segments-%s", look) << "segments" << dark << 460;
        }
    }
    void render()
    {
        QFETCH(QString, bubble);
        QFETCH(bool, dark);
        QFETCH(int, width);
        if (dark)
            QApplication::setPalette(darkDesktop());
        // Checked before the view is built, so that a picture named dark or light was drawn with
        // that look.
        QCOMPARE(BubbleColors::desktopIsDark(), dark);
        // The Chinese rows show English senses when the interface is English.
        if (bubble == QStringLiteral("chinese") || bubble == QStringLiteral("wordlist"))
            m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        auto model = TranslationModel::create();
        QWidget host;
        host.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        // Holds the host at the size its layout asks for, so that the width of the picture is the
        // width of the view itself.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The layout makes the host the view's parent. The host is declared after the model and so
        // destroyed first: the view is gone before this function lets go of the model.
        layout->addWidget(view(bubble, model));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Lets the layout settle and pending events run before the picture is taken.
        host.adjustSize();
        QCoreApplication::processEvents();
        const QImage image = host.grab().toImage();
        // The picture is in device pixels. At a ratio of 2 a bubble 460 wide gives 920, and the
        // division brings it back to 460.
        QCOMPARE(qRound(image.width() / image.devicePixelRatio()), width);
        QVERIFY(image.height() > 100);
        // Something is drawn over the background.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        // The bottom right pixel serves as the background colour. Every second pixel of every
        // second row is compared with it, so a picture of 460 by 100 gives 230 × 50 = 11500
        // samples, of which more than 200 must differ.
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                inked += image.pixel(x, y) != background;
        QVERIFY(inked > 200);
        const QString dir = QStringLiteral(ORLYN_RENDER_DIR);
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(image.save(dir + QStringLiteral("/%1-%2.png").arg(bubble, dark ? "dark" : "light")));
    }

    // Each theme's bubble on a desktop of either look: every text in the
    // bubble's text colours (primary and secondary) stands out from the fill
    // behind it by 4.5:1 at least; texts in colours of their own (tones,
    // accents, marks, a styled badge) by 2:1, which a text of the other look
    // never reaches.
    void themes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("bubble");
        for (int theme = 0; theme < Theme::all().size(); ++theme)
            for (const bool dark : {false, true})
                for (const char *bubble : {"french", "chinese"})
                    QTest::addRow("theme%d-%s-desktop-%s", theme, dark ? "dark" : "light", bubble)
                        << theme << dark << QString::fromLatin1(bubble);
    }
    void themes()
    {
        QFETCH(int, theme);
        QFETCH(bool, dark);
        QFETCH(QString, bubble);
        QApplication::setPalette(dark ? darkDesktop() : m_light);
        QCOMPARE(BubbleColors::desktopIsDark(), dark);
        // Set before the view and the popup are built, as well as before the colours are read
        // below for the check.
        Settings::shared().popupTheme.set(theme);
        if (bubble == QStringLiteral("chinese"))
            m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
        auto model = TranslationModel::create();
        QPointer<BubbleWindow> panel = Popup::show(view(bubble, model), Popup::anchorFromWindow({200, 100}), 12);
        QVERIFY(panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QCoreApplication::processEvents();
        // This format has no transparency, so equal colours have equal pixel values and can be
        // counted as hash keys.
        const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString dir = QStringLiteral(ORLYN_RENDER_DIR);
        QVERIFY(QDir().mkpath(dir));
        // Saved before the contrast is measured, so that a case which fails on faint text still
        // leaves its picture to look at.
        QVERIFY(image.save(dir + QStringLiteral("/theme%1-%2-desktop-%3.png").arg(theme).arg(bubble, dark ? "dark" : "light")));

        // Each text as painted: its ink (the glyph pixel that stands out
        // most) against its fill (the commonest colour of its box).
        const double ratio = image.devicePixelRatio();
        int checked = 0;
        // The faint texts are gathered and reported together at the end. A QVERIFY inside the
        // lambda would only return from the lambda, and the case would go on.
        QStringList faint;
        const BubbleColors look = BubbleColors::current();
        const QColor panelText = panel->palette().color(QPalette::WindowText);
        const auto check = [&](const QWidget *w, const QString &what, const QMargins &frame = {}) {
            // The palette colour only decides which limit applies; the contrast itself is measured
            // on the painted pixels.
            const QColor ink = w->palette().color(QPalette::WindowText);
            // A badge styled with colours of its own is no text of the bubble's look.
            const bool bubbleInk = w->styleSheet().isEmpty()
                && (ink == look.label || ink == look.secondaryLabel || ink == panelText);
            const double least = bubbleInk ? 4.5 : 2.0;
            // Goes from the widget's own coordinates to the panel's, then to device pixels. At a
            // ratio of 2 a label at (10, 20) of 100 by 16 covers (20, 40) and 200 by 32 in the
            // picture.
            const QRect box(QPointF(w->mapTo(panel.data(), QPoint(0, 0))) .toPoint() * ratio, w->size() * ratio);
            // The intersection keeps the pixel reads below inside the picture when a widget
            // reaches beyond it. What is left under 4 pixels wide or high is neither measured nor
            // counted.
            const QRect inside = box.marginsRemoved(frame * ratio).intersected(image.rect());
            if (inside.width() < 4 || inside.height() < 4)
                return;
            QHash<QRgb, int> counts;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    ++counts[image.pixel(x, y)];
            // Opaque pixels have a full alpha byte, so 0 is not among the counted colours: its
            // count is 0 and the first colour met replaces it.
            QRgb fill = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(fill))
                    fill = it.key();
            // Smoothed glyph edges are blends of ink and fill, so the greatest contrast in the box
            // is that of the ink. It starts at 1, the ratio of a colour with itself, and a box
            // where nothing was painted is therefore reported as faint.
            double best = 1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                best = std::max(best, contrast(it.key(), fill));
            ++checked;
            if (best < least)
                faint << QStringLiteral("%1 %2 (%3:1 on %4)").arg(what, w->objectName()).arg(best, 0, 'f', 2)
                                .arg(QColor(fill).name());
        };
        // Labels without text or with a picture have no letters to measure, and hidden ones are
        // not in the image.
        for (const QLabel *label : panel->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().trimmed().isEmpty() && label->pixmap().isNull())
                check(label, QStringLiteral("label « ") + label->text().left(20) + QStringLiteral(" »"));
        // The text is painted on the viewport; the browser's own box would take in its frame and
        // scroll bars as well.
        for (const QTextBrowser *text : panel->findChildren<QTextBrowser *>())
            if (text->isVisible() && !text->document()->isEmpty())
                check(text->viewport(), QStringLiteral("text « ") + text->toPlainText().left(20) + QStringLiteral(" »"));
        // The language switch's letters, inside its outline, over the bubble's fill.
        for (const QPushButton *button : panel->findChildren<QPushButton *>(QStringLiteral("langSwitch")))
            if (button->isVisible())
                check(button, QStringLiteral("button « ") + button->text() + QStringLiteral(" »"), QMargins(6, 3, 6, 3));
        // Guards against a case that passes because no text was found to measure.
        QVERIFY(checked >= 3);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("\n"))));
        // The popup goes before the theme changes back and before the model is released at the end
        // of the function.
        delete panel;
        Settings::shared().popupTheme.set(Theme::defaultIndex);
    }

private:
    static QPalette darkDesktop()
    {
        // Starts from the application's current palette and replaces six roles; the others keep
        // their present colours. White on this window colour has a contrast of about 15.
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Base, QColor(0x26, 0x26, 0x28));
        p.setColor(QPalette::Text, Qt::white);
        p.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
        p.setColor(QPalette::ButtonText, Qt::white);
        return p;
    }

    // The contrast ratio of two colours as the web's accessibility rules
    // define it, from 1 (none) to 21 (black on white).
    static double contrast(QRgb a, QRgb b)
    {
        const auto luminance = [](QRgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                // Undoes the screen's gamma curve. Values up to 10 take the straight branch, since
                // 10 / 255 is about 0.0392; from 11 on the power applies.
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        const double la = luminance(a), lb = luminance(b);
        // The larger luminance goes on top, so the order of the two colours does not matter, and
        // the 0.05 keeps the divisor above zero. A mid grey of 128 has a luminance of about 0.216
        // and on white gives 1.05 / 0.266, about 3.9: enough for the limit of 2, too little for
        // 4.5.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Returns a widget without a parent, which the caller hands to a layout or to the popup.
    static QWidget *view(const QString &bubble, const std::shared_ptr<TranslationModel> &model)
    {
        if (bubble == QStringLiteral("french")) {
            model->headword = QStringLiteral("maisons");
            model->context = QStringLiteral("Les maisons de la rue sont anciennes.");
            model->setItems({{"en", "Anglais", {}, {"houses", "homes", "households"}, {"firms"}, std::nullopt},
                             {"zh-Hans", "Chinois", {}, {"房子"}, {}, std::nullopt}});
            model->setSaved(true);
            model->setSeenCount(3);
            model->altLang = QStringLiteral("en");
            DefinitionView::Input in;
            in.word = QStringLiteral("maisons");
            in.lang = QStringLiteral("fr");
            in.header = QStringLiteral("maison, nom féminin (pluriel)");
            in.def = ParsedDef{QStringLiteral("maison n.f."),
                               {"Bâtiment servant d'habitation.", "Les personnes qui vivent ensemble ; la famille.",
                                "Entreprise commerciale.", "Famille noble ou royale.",
                                "Établissement de soins ou d'enseignement."}};
            in.essentials = {"bâtiment d'habitation", "famille", "entreprise"};
            return new DefinitionView(in, model, {});
        }
        if (bubble == QStringLiteral("english")) {
            model->headword = QStringLiteral("library");
            // Candidates enough to go on to a second row.
            model->setItems({{"fr", "Français", {}, {"bibliothèque", "médiathèque", "bibliothèque municipale",
                                                      "bibliothèque logicielle", "collection d'ouvrages"},
                              {"fonds documentaire"}, std::nullopt}});
            DefinitionView::Input in;
            in.word = QStringLiteral("library");
            in.lang = QStringLiteral("en");
            // This input carries a rendered document where the French and Japanese ones carry a
            // parsed definition, so the view is drawn from both kinds.
            in.rich = std::shared_ptr<QTextDocument>(DictHTML::render(
                QStringLiteral("<b>library</b> /ˈlaɪbrəri/ <i>noun</i><ol><li>A building or room containing "
                               "collections of books for people to read or borrow.</li><li>A collection of "
                               "programs or routines for use by other programs.</li></ol>"),
                1.0));
            return new DefinitionView(in, model, {});
        }
        if (bubble == QStringLiteral("japanese")) {
            model->headword = QStringLiteral("食べる");
            model->canGoBack = true; // looked up from another bubble
            model->setItems({{"fr", "Français", {}, {"a mangé", "mangé"}, {}, std::nullopt}});
            DefinitionView::Input in;
            // The word as met in the text differs from the headword set above, which is its
            // dictionary form.
            in.word = QStringLiteral("食べた");
            in.lang = QStringLiteral("ja");
            in.def = ParsedDef{QStringLiteral("食べる (たべる)"), {"to eat", "to live on; to subsist on"}};
            return new DefinitionView(in, model, {});
        }
        if (bubble == QStringLiteral("chinese")) {
            model->headword = QStringLiteral("图书馆");
            model->lang = QStringLiteral("zh");
            model->setItems({{"fr", "Français", {}, {"bibliothèque"}, {"médiathèque"}, std::nullopt}});
            return new LookupView(QStringLiteral("图书馆"), tushuguanWord(), tushuguanCharacters(), std::nullopt, true,
                                  model, {}, {}, {});
        }
        if (bubble == QStringLiteral("segments"))
            return segmentedBar();
        // Reached by any name not handled above, "wordlist" in the rows of render().
        return new LookupView(QStringLiteral("我今天去图书馆看书，然后和朋友一起吃饭，晚上回家写作业。还要复习明天的课。"),
                              sentenceWords(), {}, std::nullopt, false, model, {}, {}, {});
    }

    // A tab bar of four segments, the second on, on a chip, narrow enough
    // to wrap.
    static QWidget *segmentedBar()
    {
        auto *page = new QWidget;
        // The same 460 as in the "segments" rows of render_data(): the two have to change
        // together. The side margins leave 432 for the chip.
        page->setFixedWidth(460);
        auto *v = new QVBoxLayout(page);
        v->setContentsMargins(14, 14, 14, 14);
        auto *bar = new QWidget;
        auto *flow = new FlowBox(FlowBox::Kind::Seg, 0, 0, bar);
        const QColor ink = BubbleColors::current().label;
        const QList<std::pair<QString, BubbleIcons::Symbol>> tabs{{"Conjugaison", BubbleIcons::Symbol::Play},
                                                                  {"Exemples", BubbleIcons::Symbol::Copy},
                                                                  {"Grammaire", BubbleIcons::Symbol::Star},
                                                                  {"Mots de la même famille", BubbleIcons::Symbol::Speaker}};
        for (int i = 0; i < tabs.size(); ++i) {
            // Dividers stand between segments only, so four segments get three.
            if (i > 0)
                flow->addWidget(new SegDivider(1.0));
            flow->addWidget(new SegLabel(tabs[i].first, BubbleIcons::icon(tabs[i].second, ink, 13), i == 1, 1.0));
        }
        // The bar grows taller as its segments wrap, so its policy declares that the height
        // depends on the width.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        bar->setSizePolicy(policy);
        v->addWidget(new ChipFrame(bar));
        // With the margins of 14 above and below, this alone makes 118, past the 100 that render()
        // requires.
        v->addSpacing(90); // the pictures are at least 100 high
        return page;
    }

    std::unique_ptr<TestPlatform> m_platform;
    QPalette m_light;
};

QTEST_MAIN(BubbleRenderingsTest)
#include "tst_bubblerenderings.moc"
