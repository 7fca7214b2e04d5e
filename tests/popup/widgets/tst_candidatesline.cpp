/*
 * Builds CandidatesLine widgets from hand-made TranslationModel items, then checks the texts and
 * stars they hold and what a click on a star reports. The parts are found by object name, such as
 * candidate, marker or candidateStar, so renaming one in the widget breaks these tests even if the
 * line looks the same. Choices come back through the callback given to the constructor and are
 * noted as text|language. Most of this works on a line that is not shown; the wrapping test puts
 * it in Hosted, because positions and heights mean something only after a real layout.
 */
#include "bubbleparts.h"
#include "candidatesline.h"
#include "chosentranslation.h"
#include "itemlabel.h"
#include "testplatform.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Searches the whole tree below the widget, not just its direct children, and keeps the order in
// which the children are found. A widget of that name which is neither a label nor a text edit is
// skipped, so an empty list does not prove that no such widget exists.
QStringList texts(const QWidget &w, const QString &name)
{
    QStringList out;
    for (const QWidget *child : w.findChildren<QWidget *>(name)) {
        if (const auto *l = qobject_cast<const QLabel *>(child))
            out.append(l->text());
        else if (const auto *t = qobject_cast<const QTextEdit *>(child))
            out.append(t->toPlainText());
    }
    return out;
}

// A line laid out in a column of the given width, as a bubble lays it out.
struct Hosted
{
    // Owns the line: adding it to the layout makes it a child of host, so it is deleted with host
    // and must not be deleted by the test.
    QWidget host;
    CandidatesLine *line;

    Hosted(CandidatesLine *l, int width) : line(l)
    {
        auto *v = new QVBoxLayout(&host);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(line);
        // The stretch takes the height left over, so the line is not pulled taller than its rows
        // need and its height can be checked.
        v->addStretch(1);
        host.setFixedWidth(width);
        host.show();
        relayout();
    }
    // Must be called again after a change that adds widgets to the line, such as opening its
    // further area; until then the geometry read from it is the old one.
    void relayout()
    {
        // Widgets added to a shown line show on the next turn of the event loop.
        QCoreApplication::processEvents();
        // The width is fixed, so only the height changes: what the layout asks for at this width,
        // and 50 pixels of slack for the stretch.
        host.resize(host.width(), host.heightForWidth(host.width()) + 50);
        host.layout()->activate();
        // With no receiver named, the layout requests waiting for all objects are delivered now,
        // so nested layouts settle before a test measures them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
};

// The label is the id in capitals, "en" giving "EN". The text "texte" is what markers() expects to
// see when there are no candidates. The source is not set here; a test that needs one sets it on
// the returned item.
TranslationModel::Item item(const QString &id, const QStringList &candidates, const QStringList &more = {},
                            std::optional<QString> phrase = std::nullopt)
{
    return {id, id.toUpper(), QStringLiteral("texte"), candidates, more, phrase};
}
}

class CandidatesLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so settings and choices stored through one
    // platform are not carried on by reusing it. The new platform is constructed before the old
    // one is destroyed, and installed only after that.
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void markers_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<int>("stars");
        QTest::addRow("one candidate: no marker, a star") << QStringList{"house"} << QStringList{} << 1;
        // From the third candidate on the marker stays the same: five candidates give ①, ②, ③, ③,
        // ③.
        QTest::addRow("five candidates") << QStringList{"a", "b", "c", "d", "e"}
                                         << QStringList{"①", "②", "③", "③", "③"} << 5;
        QTest::addRow("no candidates: the text") << QStringList{} << QStringList{} << 0;
    }

    void markers()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, markers);
        QFETCH(int, stars);
        // The callback may be empty because no star is clicked here.
        CandidatesLine line(item("en", candidates), 17, TranslationModel::create(), {});
        QCOMPARE(texts(line, QStringLiteral("marker")), markers);
        QCOMPARE(line.findChildren<QToolButton *>(QStringLiteral("candidateStar")).size(), stars);
        QCOMPARE(texts(line, QStringLiteral("candidate")), candidates);
        QCOMPARE(texts(line, QStringLiteral("text")), candidates.isEmpty() ? QStringList{"texte"} : QStringList{});
    }

    void chosenStarFollowsKeeping()
    {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("maison");
        // The choice is stored before the line is built, and under the same headword and language
        // as the line's, so that only the saved state is left to decide the star.
        ChosenTranslation::set(QStringLiteral("maison"), QStringLiteral("en"), QStringLiteral("house"));
        CandidatesLine line(item("en", {"house", "home"}), 17, model, {});
        // The same buttons are read again after each setSaved(), so the line has to update its
        // stars in place; if it rebuilt them, these pointers would dangle.
        const auto stars = line.findChildren<QToolButton *>(QStringLiteral("candidateStar"));
        QCOMPARE(stars[0]->text(), QStringLiteral("☆")); // not kept yet
        model->setSaved(true);
        QCOMPARE(stars[0]->text(), QStringLiteral("★"));
        QCOMPARE(stars[1]->text(), QStringLiteral("☆"));
        model->setSaved(false); // the stored choice stays, the star empties
        QCOMPARE(stars[0]->text(), QStringLiteral("☆"));
    }

    void choosingAndTheExpandedArea_data()
    {
        QTest::addColumn<QStringList>("more");
        // An empty string stands for no phrase here and is turned into nullopt when the item is
        // built.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("chevron");
        QTest::addRow("neither phrase nor more: no chevron") << QStringList{} << "" << false;
        QTest::addRow("more") << QStringList{"abode", "dwelling"} << "" << true;
        QTest::addRow("phrase") << QStringList{} << "family home" << true;
    }

    void choosingAndTheExpandedArea()
    {
        QFETCH(QStringList, more);
        QFETCH(QString, phrase);
        QFETCH(bool, chevron);
        auto model = TranslationModel::create();
        int resized = 0;
        // Counts the calls, so that one opening of the area can be told from several.
        model->onResize = [&resized] { ++resized; };
        QStringList chosen;
        CandidatesLine line(item("en", {"house", "home"}, more,
                                 phrase.isEmpty() ? std::nullopt : std::optional<QString>(phrase)),
                            17, model, [&chosen](const QString &t, const QString &lang) { chosen << t + u'|' + lang; });
        // The second candidate's star chooses it for the line's language.
        line.findChildren<QToolButton *>(QStringLiteral("candidateStar"))[1]->click();
        QCOMPARE(chosen, QStringList{"home|en"});
        // findChild() gives null when there is no such button, which is what the row without
        // phrase and more expects.
        QToolButton *toggle = line.findChild<QToolButton *>(QStringLiteral("chevron"));
        QCOMPARE(toggle != nullptr, chevron);
        if (!chevron)
            return;
        toggle->click();
        QVERIFY(line.showMore());
        // The call may come on a later turn of the event loop, so the test waits for it. The count
        // must be exactly 1 for the one click.
        QTRY_COMPARE(resized, 1);
        QCOMPARE(texts(line, QStringLiteral("phrase")), phrase.isEmpty() ? QStringList{} : QStringList{phrase});
        QCOMPARE(texts(line, QStringLiteral("more")), more);
        // No row has both a phrase and more words, so the first star belongs to whichever is
        // there: "abode|en" in one row, "family home|en" in the other.
        line.findChildren<QToolButton *>(QStringLiteral("moreStar")).first()->click();
        QCOMPARE(chosen.last(), (phrase.isEmpty() ? more.first() : phrase) + QStringLiteral("|en"));
        QVERIFY(!line.showMore()); // a choice in the area closes it
    }

    void starsShowOnHoverOrWhenChosen()
    {
        CandidatesLine line(item("th", {"บ้าน"}), 17, TranslationModel::create(), {});
        QToolButton *star = line.findChild<QToolButton *>(QStringLiteral("candidateStar"));
        const double idle = star->property("ink").value<QColor>().alphaF();
        // Hover is set by hand, so the test needs neither a shown window nor a pointer.
        line.setRowHover(true);
        const double hovered = star->property("ink").value<QColor>().alphaF();
        // The star must become about three times as opaque: an idle alpha of 0.25 asks for more
        // than 0.74. The 0.01 lets an exact tripling pass despite rounding in the stored colour.
        QVERIFY(hovered > idle * 3 - 0.01);
    }

    // Every word of the line stays whole inside the line's width: the
    // candidates go on to further rows, and one longer than a row wraps
    // inside itself; the line grows to hold them.
    void wrapsWithinItsWidth_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("more");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("severalRows");
        QTest::addRow("short candidates: one row") << QStringList{"maison", "foyer"} << QStringList{} << 400 << false;
        QTest::addRow("five long French candidates")
            << QStringList{"bibliothèque municipale", "établissement de prêt de livres", "salle de lecture publique",
                           "centre de documentation", "médiathèque de quartier"}
            << QStringList{"bibliothèque universitaire", "cabinet de lecture", "fonds documentaire"} << 300 << true;
        QTest::addRow("one candidate longer than the line")
            << QStringList{"établissement public de prêt de livres et de documents sonores"}
            << QStringList{"ensemble des ouvrages rassemblés par une même personne ou une institution"} << 200
            << true;
    }
    void wrapsWithinItsWidth()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, more);
        QFETCH(int, width);
        QFETCH(bool, severalRows);
        const double size = 17;
        Hosted hosted(new CandidatesLine(item("fr", candidates, more), size, TranslationModel::create(), {}), width);
        CandidatesLine *line = hosted.line;
        if (!more.isEmpty()) {
            // Opened before measuring, so the further words are held to the same width rules as
            // the candidates. They are new widgets in a shown line, hence the second relayout().
            line->setShowMore(true);
            hosted.relayout();
        }
        QCOMPARE(line->width(), width);
        // The line is given the height its rows need.
        QVERIFY(line->height() >= line->heightForWidth(width));
        // Gathers the words in the order they are found, candidates first. Compared with the input
        // at the end, it shows that none is lost, doubled, reordered or cut into several labels.
        QStringList seen;
        for (const char *name : {"candidate", "more"}) {
            for (QLabel *word : line->findChildren<QLabel *>(QString::fromLatin1(name))) {
                QVERIFY2(word->isVisible(), qPrintable(word->text()));
                // A word may sit inside nested widgets, so its position is taken relative to the
                // line and not to its own parent.
                const QRect r(word->mapTo(line, QPoint(0, 0)), word->size());
                // QRect::right() is the last pixel inside, left + width - 1, so a word that ends
                // exactly at the line's edge still passes.
                QVERIFY2(r.left() >= 0 && r.right() < width, qPrintable(word->text()));
                QVERIFY2(r.bottom() < line->height(), qPrintable(word->text()));
                // Tall enough for every line of its text at its width.
                QVERIFY2(word->height() >= word->heightForWidth(word->width()), qPrintable(word->text()));
                // Never narrower than its text asks when the text fits on one row.
                const int natural = word->fontMetrics().horizontalAdvance(word->text());
                // Only texts clearly shorter than a row are held to this: at a width of 300, those
                // below 240 pixels. A longer one may have to wrap beside the other parts of its
                // row.
                if (natural < width - 60)
                    QVERIFY2(word->width() >= natural, qPrintable(word->text()));
                seen << word->text();
            }
        }
        QCOMPARE(seen, candidates + more);
        // Measured in the candidates' own font, as the threshold below depends on it.
        const int oneRow = QFontMetrics(BubbleParts::font(size, QFont::DemiBold)).height();
        const int candidatesHeight = line->findChild<QWidget *>(QStringLiteral("candidates"))->height();
        // One and a half rows separates the cases: with a row of 20 pixels the limit is 30, which
        // one row stays under and two rows, 40, pass. Only the candidates' box is measured, so the
        // opened area does not count as further rows.
        QCOMPARE(candidatesHeight > oneRow * 3 / 2, severalRows);
    }

    // English glosses standing in for French ones say so once, before the
    // run, not after every gloss; a star still chooses the marked gloss, so
    // a kept word never takes it for a French translation.
    void englishGlossesTaggedOnce_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("shown");
        // Indexes of the candidates whose group carries the tag. With "personne" before two
        // English glosses it is 1, the place where the English run begins.
        QTest::addColumn<QList<int>>("taggedGroups");
        QTest::addRow("three English glosses: one tag before the first")
            << QStringList{"person (en)", "human (en)", "people (en)"} << QStringList{"person", "human", "people"}
            << QList<int>{0};
        QTest::addRow("one English gloss") << QStringList{"to learn (en)"} << QStringList{"to learn"} << QList<int>{0};
        QTest::addRow("a French translation chosen before them")
            << QStringList{"personne", "person (en)", "human (en)"} << QStringList{"personne", "person", "human"}
            << QList<int>{1};
        QTest::addRow("French translations: no tag") << QStringList{"personne", "humain"}
                                                      << QStringList{"personne", "humain"} << QList<int>{};
    }
    void englishGlossesTaggedOnce()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, taggedGroups);
        QStringList chosen;
        CandidatesLine line(item("fr", candidates), 17, TranslationModel::create(),
                            [&chosen](const QString &t, const QString &lang) { chosen << t + u'|' + lang; });
        QCOMPARE(texts(line, QStringLiteral("candidate")), shown);
        for (const QString &t : texts(line, QStringLiteral("candidate")))
            QVERIFY2(!t.contains(QStringLiteral("(en)")), qPrintable(t));
        const QList<QWidget *> groups = line.findChildren<QWidget *>(QStringLiteral("candidateGroup"));
        // One group for each candidate, tagged or not, so a group's index is its candidate's
        // index.
        QCOMPARE(groups.size(), candidates.size());
        QList<int> tagged;
        for (int i = 0; i < groups.size(); ++i) {
            const QList<QLabel *> tags = groups.at(i)->findChildren<QLabel *>(QStringLiteral("languageTag"));
            if (!tags.isEmpty()) {
                QCOMPARE(tags.size(), 1);
                QCOMPARE(tags.first()->text(), QStringLiteral("en"));
                tagged << i;
            }
        }
        QCOMPARE(tagged, taggedGroups);
        line.findChildren<QToolButton *>(QStringLiteral("candidateStar")).last()->click();
        // The star reports the text as the item held it, with the language of the line and not of
        // the tag: the gloss shown as "people" comes back as "people (en)|fr".
        QCOMPARE(chosen, QStringList{candidates.last() + QStringLiteral("|fr")});
    }

    // A dictionary's translations name it after them, small; a server's
    // name none.
    void sourceNamedAfterTheCandidates_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addRow("dictionary") << "FreeDict eng-fra";
        QTest::addRow("server") << "";
    }
    void sourceNamedAfterTheCandidates()
    {
        QFETCH(QString, source);
        TranslationModel::Item i = item("fr", {"école", "classe"}, {"cours"});
        // Set after building, since item() has no argument for it.
        i.source = source;
        CandidatesLine line(i, 17, TranslationModel::create(), {});
        const QList<QLabel *> labels = line.findChildren<QLabel *>(QStringLiteral("candidateSource"));
        // Without a source there must be no label at all, not one with an empty text.
        QCOMPARE(labels.size(), source.isEmpty() ? 0 : 1);
        if (source.isEmpty())
            return;
        QCOMPARE(labels.first()->text(), source);
    }

    void itemLabelIsCapitalised()
    {
        ItemLabel l(QStringLiteral("anglais"), 2.0);
        // The capitals are in the text itself, not just in the way the font draws it.
        QCOMPARE(l.text(), QStringLiteral("ANGLAIS"));
        QCOMPARE(BubbleParts::pixelSize(l.font()), 21.0);
        QVERIFY(l.font().bold());
    }

private:
    // Made anew by init() and kept until the next one, so it outlives the line built in a test
    // function.
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(CandidatesLineTest)
#include "tst_candidatesline.moc"
