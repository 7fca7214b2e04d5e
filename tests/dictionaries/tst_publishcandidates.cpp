/*
 * Checks how translation candidates are merged into the lines of a bubble. A test prepares the
 * fake model's lines, calls publishCandidates with a getter for that model, then reads back the
 * line's text, its candidates, the overflow in more and the source. Old candidates already on a
 * line take part in the merge, so a second publication builds on the first. The platform and the
 * model are rebuilt before each test or row, while the dictionary is loaded once.
 */
#include "candidatemodel.h"
#include "cedict.h"
#include "publishcandidates.h"
#include "testplatform.h"

#include <QTest>
#include <memory>

namespace {

// A bubble model holding its lines in a list and counting refits.
class FakeModel : public CandidateModel
{
public:
    QList<Line> lines;
    int resizes = 0;

    // Returns a copy of the first line with this id, so changing the result leaves the model as it
    // was until setLine is called.
    std::optional<Line> line(const QString &id) const override
    {
        for (const Line &l : lines)
            if (l.id == id)
                return l;
        return std::nullopt;
    }
    // Replaces the line with the same id; an unknown id changes nothing, and no line is added.
    void setLine(const Line &line) override
    {
        for (Line &l : lines)
            if (l.id == line.id)
                l = line;
    }
    void onResize() override { ++resizes; }
    // Dereferences the result unchecked, so the id must be one that lines holds.
    Line get(const QString &id) const { return *line(id); }
};

} // namespace

class PublishCandidatesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<CEDict> m_dict;
    std::unique_ptr<FakeModel> m_model;

    // Records a chosen translation as a map with this single entry. The key joins the source text
    // and the target language with a bar, as in 房子|fr.
    void choose(const QString &key, const QString &value)
    {
        m_platform->defaults->setObject(QStringLiteral("chosenTranslations"), QVariantMap{{key, value}});
    }
    // Hands out a getter instead of a pointer, which is the form publishCandidates takes. The
    // lambda reads m_model when it is called, and a getter returning null stands for a closed
    // bubble.
    std::function<CandidateModel *()> model()
    {
        return [this] { return m_model.get(); };
    }

private slots:
    void initTestCase()
    {
        m_dict = std::make_unique<CEDict>();
        m_dict->load(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/cedict-lines.txt"), QString());
    }

    void init()
    {
        // The new platform is constructed before the assignment destroys the old one; install()
        // comes after both, so the new platform is the last to act.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_model = std::make_unique<FakeModel>();
        // The fields are id, text, candidates and more; the source is left at its default. The
        // "keep" entry lets a test see whether the more list of zh-Hant survives an update.
        m_model->lines = {{"fr", "…", {}, {}}, {"zh-Hans", "…", {}, {}}, {"zh-Hant", "…", {}, {"keep"}}};
    }

    void publish_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("oldCandidates");
        QTest::addColumn<QStringList>("oldMore");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("main");
        QTest::addColumn<QStringList>("more");

        QTest::addRow("nothing at all") << QStringList{} << QStringList{} << QStringList{} << QString() << "—"
                                        << QStringList{} << QStringList{};
        // The dash and the ellipsis are dropped from the old lists. An unclosed parenthesis is cut
        // for the line, so "foyer (m" appears there as "foyer", while more keeps the entry as it
        // was.
        QTest::addRow("old list fills an empty line")
            << QStringList{} << QStringList{"maison", "—"} << QStringList{"…", "foyer (m", "logis"} << QString()
            << "① maison   ② foyer" << QStringList{"maison", "foyer"} << QStringList{"foyer (m", "logis"};
        // The comparison ignores case and the chosen spelling wins: "Demeure" from the service is
        // dropped in favour of "demeure".
        QTest::addRow("chosen first, service duplicate in other capitals dropped")
            << QStringList{"Demeure", "maison"} << QStringList{} << QStringList{} << "demeure"
            << "① demeure   ② maison" << QStringList{"demeure", "maison"} << QStringList{};
        QTest::addRow("chosen translation the service did not give")
            << QStringList{"maison"} << QStringList{} << QStringList{} << "logis"
            << "① logis   ② maison" << QStringList{"logis", "maison"} << QStringList{};
        // The more list stops at six entries: d and e left over from the new candidates, x from
        // the old ones, then y, z and w; v is cut.
        QTest::addRow("five candidates: three on the line, the rest in more, old after")
            << QStringList{"a", "b", "c", "d", "e"} << QStringList{"x"} << QStringList{"y", "z", "w", "v"} << QString()
            << "① a   ② b   ③ c" << QStringList{"a", "b", "c"} << QStringList{"d", "e", "x", "y", "z", "w"};
        QTest::addRow("dashes never reach the line")
            << QStringList{"—", "", "maison [fam.]"} << QStringList{} << QStringList{} << QString() << "① maison"
            << QStringList{"maison"} << QStringList{};
    }

    void publish()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, oldCandidates);
        QFETCH(QStringList, oldMore);
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(QStringList, main);
        QFETCH(QStringList, more);
        m_model->lines[0].candidates = oldCandidates;
        m_model->lines[0].more = oldMore;
        // A null string means that the row has no stored choice, so nothing is written to the
        // defaults.
        if (!chosen.isNull())
            choose(QStringLiteral("房子|fr"), chosen);
        publishCandidates(candidates, QStringLiteral("房子"), QStringLiteral("fr"), model(), false, *m_dict);
        const auto line = m_model->get("fr");
        QCOMPARE(line.text, text);
        QCOMPARE(line.candidates, main);
        QCOMPARE(line.more, more);
        // One publication asks for exactly one refit, even in the row where nothing was found.
        QCOMPARE(m_model->resizes, 1);
    }

    void traditionalLineFromSimplified()
    {
        // Converted to traditional, 这后 becomes 這後, which equals the second candidate, so the two
        // merge; 后 becomes 後. Three simplified candidates thus leave two on the zh-Hant line.
        publishCandidates({"这后", "這後", "后"}, QStringLiteral("x"), QStringLiteral("zh-Hans"), model(), true, *m_dict);
        QCOMPARE(m_model->get("zh-Hans").candidates, (QStringList{"这后", "這後", "后"}));
        const auto hant = m_model->get("zh-Hant");
        QCOMPARE(hant.candidates, (QStringList{"這後", "後"}));
        QCOMPARE(hant.text, QStringLiteral("① 這後   ② 後"));
        QCOMPARE(hant.more, QStringList{"keep"});
    }

    void traditionalLineOnlyWhenAsked()
    {
        publishCandidates({"这"}, QStringLiteral("x"), QStringLiteral("zh-Hans"), model(), false, *m_dict);
        QCOMPARE(m_model->get("zh-Hant").text, QStringLiteral("…"));
    }

    void closedBubbleIsLeftAlone()
    {
        // The getter returns null, so the call has to return without touching a model.
        publishCandidates(
            {"maison"}, QStringLiteral("房子"), QStringLiteral("fr"), [] { return nullptr; }, false, *m_dict);
        QCOMPARE(m_model->resizes, 0);
    }

    // A dictionary's candidates name it; a server's answer after them leads
    // and names none; nothing found names none either.
    void sourceGoesWithTheCandidates()
    {
        publishCandidates({"école"}, QStringLiteral("school"), QStringLiteral("fr"), model(), false, *m_dict,
                          QStringLiteral("FreeDict eng-fra"));
        QCOMPARE(m_model->get("fr").source, QStringLiteral("FreeDict eng-fra"));
        // The earlier "école" stays behind the new answer, but its source is cleared because the
        // leading candidate did not come from that dictionary.
        publishCandidates({"établissement"}, QStringLiteral("school"), QStringLiteral("fr"), model(), false, *m_dict);
        QCOMPARE(m_model->get("fr").candidates, (QStringList{"établissement", "école"}));
        QCOMPARE(m_model->get("fr").source, QString());
        // The line starts with a source and the call passes one as well; with no candidate to
        // show, the source still ends up empty.
        m_model->lines = {{"fr", "…", {}, {}, QStringLiteral("FreeDict eng-fra")}};
        publishCandidates({}, QStringLiteral("zxqv"), QStringLiteral("fr"), model(), false, *m_dict,
                          QStringLiteral("FreeDict eng-fra"));
        QCOMPARE(m_model->get("fr").text, QStringLiteral("—"));
        QCOMPARE(m_model->get("fr").source, QString());
    }

    void languageWithoutLineChangesNothing()
    {
        // The model has no "en" line, so no refit is requested and the other lines keep their
        // text.
        publishCandidates({"house"}, QStringLiteral("房子"), QStringLiteral("en"), model(), false, *m_dict);
        QCOMPARE(m_model->resizes, 0);
        QCOMPARE(m_model->get("fr").text, QStringLiteral("…"));
    }
};

QTEST_GUILESS_MAIN(PublishCandidatesTest)
#include "tst_publishcandidates.moc"
